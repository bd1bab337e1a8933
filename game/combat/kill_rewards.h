// The rewards of a kill: one row per creature kind, with the hooks of the kinds that do more.
#pragma once

#include <span>
#include <string_view>

using RewardHook = void (*)();

struct RewardRow {
  std::string_view kind;
  int experience;
  int drop_die;  // the drop is rand() % drop_die + drop_base
  int drop_base;
  int charges;  // the spell charges the killed instance gets back; -1 keeps them
  int potions;  // the healing potions it gets back; -1 keeps them
  RewardHook before_experience;
  RewardHook before_take_out;
  RewardHook take_out;  // replaces the plain take-out
};

// Every kind in the order a family's handler tests them, family after family.
std::span<const RewardRow> reward_rows();
// The first row of a kind, or none.
const RewardRow* reward_row(std::string_view kind);

// The kinds' own steps.
void dengin_cave_troll_count();
void dengin_slime_count();
void space_ork_reputation();
void ork_scout_note();
void boss_rat_vengeance();
void ghoul_take_out();
void thief_take_out();
void swamp_troll_take_out();
