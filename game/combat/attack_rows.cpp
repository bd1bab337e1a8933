// The families' rows of the player's attack, and the undead's own step after the damage additions.
#include <array>

#include "combat/attack.h"
#include "combat/families.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "world/fight.h"
#include "world/globals.h"

namespace {

using F = CreatureFamily;

// attack_row uses the family's enum value as the index here, without a search, so the position of
// a row matters as much as its content. Only the undead row carries a step of its own.
constexpr std::array<AttackRow, creature_family_count> rows{{
    {F::rat, false, 3, nullptr, AttackTrace::rat},
    {F::goblin, true, 2, nullptr, AttackTrace::goblin},
    {F::ork, true, 2, nullptr, AttackTrace::ork},
    {F::troll, true, 2, nullptr, AttackTrace::none},
    {F::undead, true, 2, undead_weapon_bonus, AttackTrace::none},
    {F::corvin_slate, true, 2, nullptr, AttackTrace::corvin_slate},
    {F::cultist, true, 2, nullptr, AttackTrace::none},
    {F::mbeast, true, 2, nullptr, AttackTrace::none},
    {F::demon, true, 2, nullptr, AttackTrace::none},
    {F::humanoid, true, 2, nullptr, AttackTrace::none},
    {F::manimal, true, 2, nullptr, AttackTrace::none},
}};

constexpr bool rows_in_family_order() {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (static_cast<std::size_t>(rows[i].family) != i) return false;
  return true;
}
// Swapping two rows stops the build here; at run time attack_row would silently hand out the other
// family's row.
static_assert(rows_in_family_order(), "one attack row per family, in family order");

bool skeleton_engaged() {
  CreatureFamily family;
  for (std::string_view kind : {"skeleton", "skeleton archer", "skeleton mage"}) {
    int index = 0;
    if (!find_kind(kind, family, index)) continue;
    // One engaged instance of any of the three kinds is enough.
    for (const CreatureRecord& r : kind_pool(family, index))
      if (r.engaged == "yes") return true;
  }
  return false;
}

}  // namespace

const AttackRow& attack_row(CreatureFamily family) { return rows[static_cast<std::size_t>(family)]; }

void undead_weapon_bonus() {
  // The extra point needs both an engaged skeleton kind and the one handed blunt class. The
  // special weapons' step below runs either way, so the two bonuses can add up.
  if (skeleton_engaged() && fight_state.wielded_weapon_class == "one handed blunt") combat_rolls.damage_dealt += 1;
  special_weapon_undead_bonus();
}
