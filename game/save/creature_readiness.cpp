// Lines 6295 to 6404: the readiness of every record of the last two giant kinds, the demons and the animals.
#include <array>

#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "world/creatures.h"

namespace {

using enum FieldKind;

constexpr std::array<std::string_view, 22> ready_kinds = {
    "hill giant",       "mountain giant", "imp",          "flame sprite", "hell hound",     "fiend",
    "infernal warrior", "hell stalker",   "inferno mage", "demon knight", "abyss sorcerer", "demon noble",
    "angry boar",       "raging bear",    "drop bear",    "wild tiger",   "bloodeye wolf",  "ael crocodile",
    "venom serpent",    "giant crab",     "giant toad",   "huge spider",
};
constexpr int records_per_kind = 5;

// Splits a flat index into kind and record: 12 gives 12 / 5 = 2, "imp", and 12 % 5 = 2, its third
// record.
int& readiness(int at) {
  return kind_instances(ready_kinds[static_cast<std::size_t>(at / records_per_kind)])[static_cast<std::size_t>(
                                                                                          at % records_per_kind)]
      .readiness;
}

}  // namespace

void creature_readiness_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 6295);
  for (std::string_view kind : ready_kinds) {
    // Checked before any row is added, because readiness assumes five records for each kind and
    // does not test its index.
    if (kind_instances(kind).size() != records_per_kind)
      throw std::logic_error("save schema: a kind without five records");
  }
  for (int at = 0; at < static_cast<int>(ready_kinds.size()) * records_per_kind; ++at) r.scaled(K34, readiness, at);
  r.at(6405);
}
