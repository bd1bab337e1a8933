// Lines 3724 to 4299: the last twelve herbs, each with its four form counts, then its crushed and powdered slots.
#include "alchemy/reagents.h"
#include "save/save_blocks.h"
#include "save/schema_rows.h"

namespace {

using enum FieldKind;

constexpr int first_herb_here = 16;  // seaspume

// Form `f` of a herb: index herb * herb_form_count + f.
int& form_count_at(int at) {
  return forage_items.herbs[static_cast<std::size_t>(at / herb_form_count)]
      .forms[static_cast<std::size_t>(at % herb_form_count)]
      .count;
}

}  // namespace

void forage_second_block_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 3724);
  for (int herb = first_herb_here; herb < herb_count; ++herb) {
    for (int form = 0; form < herb_form_count; ++form) r.scaled(K04, form_count_at, herb * herb_form_count + form);
    herb_slot_rows(r, herb, herb);
  }
  r.at(4300);
}
