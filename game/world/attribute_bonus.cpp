// The attribute bonus rule as a lookup, and the six bonuses of the player record it sets.
#include "world/attribute_bonus.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "world/player.h"

namespace {

// Bonus by attribute value 0 to 32; below 0 counts as 0 and above 32 as 32.
constexpr std::array<int, 33> bonus_by_value = {
    -7, -7, -6, -5, -4, -3, -2, -2, -1, -1, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11,
};
static_assert(bonus_by_value[10] == 0 && bonus_by_value[31] == 10 && bonus_by_value[32] == 11);

}  // namespace

int attribute_bonus(int value) { return bonus_by_value[static_cast<size_t>(std::clamp(value, 0, 32))]; }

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
