// The stealth values that hiding, sneaking and the training steps share, and the perception services.
#pragma once

#include <string>
#include <string_view>

struct StealthState {
  int enemy_perception = 0;        // the engaged kind's perception; 0 when none is engaged
  int armour_stealth_penalty = 0;  // int(armour x 1.5), or the area's hide penalty while hiding
  int sneak_armour_penalty = 0;
  int stealth_timer_seconds = 2;
  int hide_roll = 0;
  int hide_difficulty = 0;
  int hide_fail_total = 0;
  int hide_armour_bonus = 0;
  int hide_area_difficulty = 0;
  int sneak_roll = 0;
  int sneak_difficulty = 0;
  int sneak_armour_bonus = 0;
  int sneak_area_difficulty = 0;
  // Whether the room shown allows hiding, and whether the last sneak out of a room failed.
  std::string hide_allowed = "yes";
  std::string sneak_failed = "no";
};
extern StealthState stealth;

// One area's additions to hiding and sneaking; every area not in the table adds nothing.
struct StealthArea {
  int hide_difficulty = 0;
  int hide_penalty = 0;
  int sneak_difficulty = 0;
};
StealthArea stealth_area(std::string_view zone);

// Prints the timer: the seconds, then one dot after each second.
void timer_text();
void armour_hide_penalty();
void armour_sneak_penalty();
// Sets enemy_perception from the first engaged kind in the fixed order and returns it.
int current_enemy_perception();
