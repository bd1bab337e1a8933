// Turning, banishing and destroying undead: the three fight actions, the round's resolution and the day's uses.
#pragma once

struct UndeadState {
  int undead_difficulty = 0;
  int destroy_undead_resist = 1;  // 2: the destroy attempt partly failed, its damage is halved
  int undead_destroy_tag = 1;     // 2: the destroy attempt has just destroyed the undead; the fight resets it
};
extern UndeadState undead_state;

void turn_undead_command();
void banish_undead_command();
void destroy_undead_command();
void resolve_prepared_undead_abilities();
