// Titles and their skill bonuses, what a change of class takes from the player, and the start-of-fight class bonuses.
#pragma once

// The value of no title: one backspace, so that "You see " and the name show no double space.
inline constexpr char no_title[] = "\b";

void title_command();
void apply_title_bonus();
void remove_title_bonus();
void leave_current_guild();
void guild_leave_skill_loss();
void fighter_resistance_boost();
void remove_fighter_resistance_boost();
void remove_fighter_second_resistance_boost();
// Adds the fighter's rank bonus to the balance a fight starts with.
void fighter_balance_bonus(int& balance);
void mage_shield_bonus();
