// The attribute bonus rule as a lookup, and the new game's base values of the player record.
#include "character/attributes.h"

#include <algorithm>
#include <array>
#include <string>

#include "world/player.h"
#include "world/worn_slot_members.h"

namespace {

// Bonus by attribute value 0 to 32; below 0 counts as 0 and above 32 as 32.
constexpr std::array<int, 33> bonus_by_value = {
    -7, -7, -6, -5, -4, -3, -2, -2, -1, -1, 0, 0, 1, 1, 2, 2, 3,
    3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  8, 9, 9, 10, 10, 11,
};
static_assert(bonus_by_value[10] == 0 && bonus_by_value[31] == 10 && bonus_by_value[32] == 11);

}  // namespace

int attribute_bonus(int value) {
  return bonus_by_value[static_cast<size_t>(std::clamp(value, 0, 32))];
}

void update_strength_bonus() { player.str_bonus = attribute_bonus(player.strength); }
void update_dexterity_bonus() { player.dex_bonus = attribute_bonus(player.dexterity); }
void update_constitution_bonus() { player.con_bonus = attribute_bonus(player.constitution); }
void update_intelligence_bonus() { player.int_bonus = attribute_bonus(player.intelligence); }
void update_wisdom_bonus() { player.wis_bonus = attribute_bonus(player.wisdom); }
void update_charisma_bonus() { player.char_bonus = attribute_bonus(player.charisma); }

void update_attribute_bonuses() {
  update_strength_bonus();
  update_dexterity_bonus();
  update_constitution_bonus();
  update_intelligence_bonus();
  update_wisdom_bonus();
  update_charisma_bonus();
}

void new_game_base_values() {
  player.strength = player.dexterity = player.constitution = 10;
  player.intelligence = player.wisdom = player.charisma = 10;
  player.attack = 2;
  player.evasion = 1;
  player.armour = 0;
  player.damage = player.str_bonus + 1;
  player.carryweight = 100;
  player.mana = 0;
  player.mana_max = 0;
  player.experience = 0;
  player.exp_for_next_level = 120;
  player.level = 1;
  player.stat_points = 20;
  player.jab_damage = player.jab_seconds = 1;
  player.slice_damage = player.slice_seconds = 1;
  player.chop_damage = player.chop_seconds = 1;
  player.thrust_damage = player.thrust_seconds = 1;
  player.ranged_damage = player.ranged_seconds = 0;
  player.satoshi = 0;
  for (const auto& slot : worn_slot_members) {
    player.*slot.item = "nothing";
    player.*slot.used = 0;
  }
  player.worn_back_container = "nothing";
}
