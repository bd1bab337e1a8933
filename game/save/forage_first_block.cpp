// Lines 549 to 1348: the counts of every form of the first sixteen herbs, the constant text, and each of their
// crushed and powdered slots' quality and owned flag.
#include "alchemy/reagents.h"
#include "save/save_blocks.h"
#include "save/save_state.h"
#include "save/schema_rows.h"

namespace {

using enum FieldKind;

constexpr int herbs_here = 16;
constexpr int counts_per_herb = 6;  // the four forms, then the crushed and the powdered record

// Count `c` of a herb: index herb * counts_per_herb + c.
int& herb_count_at(int at) {
  HerbMortarSet& herb = forage_items.herbs[static_cast<std::size_t>(at / counts_per_herb)];
  const int c = at % counts_per_herb;
  if (c < herb_form_count) return herb.forms[static_cast<std::size_t>(c)].count;
  return c == herb_form_count ? herb.crushed.count : herb.powdered.count;
}

// Slot `s` of a herb's crushed (first) or powdered slots: index (herb * 2 + powdered) * slots_per_form + s.
ForageItemRecord& herb_slot_at(int at) {
  HerbMortarSet& herb = forage_items.herbs[static_cast<std::size_t>(at / (2 * slots_per_form))];
  const int within = at % (2 * slots_per_form);
  auto& slots = within < slots_per_form ? herb.crushed_slots : herb.powdered_slots;
  return slots[static_cast<std::size_t>(within % slots_per_form)];
}

}  // namespace

// Shared with the second block of herbs, which stores the slots the same way.
void herb_slot_rows(SchemaRows& rows, int first_herb, int last_herb) {
  for (int herb = first_herb; herb <= last_herb; ++herb) {
    for (int slot = 0; slot < 2 * slots_per_form; ++slot) {
      const int at = herb * 2 * slots_per_form + slot;
      rows.scaled(
          K20, [](int i) -> int& { return herb_slot_at(i).quality; }, at);
      rows.scaled(
          K21, [](int i) -> int& { return herb_slot_at(i).owned; }, at);
    }
  }
}

void forage_first_block_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 549);
  for (int at = 0; at < herbs_here * counts_per_herb - 1; ++at) r.scaled(K03, herb_count_at, at);
  r.at(644).text(BRV_TEXT(save_spares.save_constant_text));
  herb_slot_rows(r, 0, herbs_here - 1);
  r.at(1349);
}
