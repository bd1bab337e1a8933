// Lines 1349 to 1998: the 55 potion slots, the first five split around the coatings of fifteen melee weapons.
#include <array>

#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "world/item_pools.h"

namespace {

using enum FieldKind;

constexpr std::array<std::string_view, 15> coated_weapons = {
    "longsword 1a",    "longsword 1b",    "longsword 1c", "dagger 1a",   "dagger 1b",
    "dagger 1c",       "hand axe 1a",     "hand axe 1b",  "hand axe 1c", "rusty dagger 1a",
    "rusty dagger 1b", "rusty dagger 1c", "war axe 1a",   "war axe 1b",  "war axe 1c",
};

// The index is unchecked and must lie within the pool, 0 to 54.
PotionRecord& slot(int at) { return potion_slots[static_cast<std::size_t>(at)]; }

// Six lines of a slot, with the name as the only text on the fifth. The lambdas capture nothing
// and take the slot as an argument, so the same ones serve every slot.
void first_half(SchemaRows& r, int at) {
  r.scaled(
       K22, [](int i) -> int& { return slot(i).slot_state; }, at)
      .scaled(
          K22, [](int i) -> int& { return slot(i).health_restored; }, at)
      .scaled(
          K22, [](int i) -> int& { return slot(i).stamina_restored; }, at)
      .scaled(
          K22, [](int i) -> int& { return slot(i).mana_restored; }, at)
      .text([](int i) -> std::string& { return slot(i).name; }, at)
      .scaled(
          K22, [](int i) -> int& { return slot(i).brewed; }, at);
}

// The other five lines of a slot, kept apart because the first slots store them far from their
// first half.
void second_half(SchemaRows& r, int at) {
  r.scaled(
       K22, [](int i) -> int& { return slot(i).charges; }, at)
      .scaled(
          K22, [](int i) -> int& { return slot(i).duration; }, at)
      .scaled(
          K22, [](int i) -> int& { return slot(i).coating_damage; }, at)
      .scaled(
          K22, [](int i) -> int& { return slot(i).holy_oil; }, at)
      .scaled(
          K22, [](int i) -> int& { return slot(i).value; }, at);
}

// Slots below this have their halves on separate lines: slot 0 uses 1349 to 1354 and 1424 to 1428.
constexpr int split_slots = 5;

}  // namespace

void potion_record_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 1349);
  for (int at = 0; at < split_slots; ++at) first_half(r, at);
  r.at(1379);
  for (std::string_view id : coated_weapons) {
    field_of<weapons, &WeaponRecord::coating_duration>(r, K22, id);
    field_of<weapons, &WeaponRecord::coating_damage>(r, K22, id);
  }
  // The kinds need their own pass, as the file lists them after all the duration and damage pairs.
  for (std::string_view id : coated_weapons) field_of<weapons, &WeaponRecord::coating_kind>(r, K22, id);
  r.at(1424);
  for (int at = 0; at < split_slots; ++at) second_half(r, at);
  r.at(1449);
  // From here a slot is eleven lines in one piece, starting at 1449 + 11 * (at - 5). Slot 54
  // starts at 1988 and ends on 1998, so the block's end depends on the pool having 55 slots.
  for (int at = split_slots; at < static_cast<int>(potion_slots.size()); ++at) {
    first_half(r, at);
    second_half(r, at);
  }
  r.at(1999);
}
