// Wear and breakage of the wielded weapon, the shield and the worn armour, which fights and farm work call.
#pragma once

#include <string_view>

// One use of the weapon in the main hand: a landed hit or a parried attack.
void weapon_wear_by_name();
// One piece of farm work with the farming tools in the main hand.
void farming_tools_wear();
// A tick names the kind in its damage lines.
void weapon_wear_tick(std::string_view kind);
void farming_tools_extra_wear();
void reset_weapon_stats();
void shield_damage();
// The class's term added to the shield skill's share of a block.
int class_shield_block_chance();
void shield_block_bonus();

enum class ShieldSize { small, large };
enum class ArmourSlot { body, head, hands };
void shield_wear_tick(std::string_view kind, ShieldSize size);
void armour_wear_tick(std::string_view kind, ArmourSlot slot);
