// What the rest of the game calls of combat: rounds, readiness, death saves, ambushes and the player's conditions.
#pragma once

// The poison turns still to come; 0 when not poisoned.
int player_poison_turns_left();
// All the remaining poison damage at once, after a sleep.
void poison_while_sleeping();

// 1 when a god's blessing saved the player from death.
int eloj_death_save();
void disengage_all_and_reset();
void clear_player_conditions();
void combat_round_by_family();
// One combat round with its own prompt and input.
void uni_com();
void readiness_tick_all();
void clear_player_holds();
void player_poison_tick();
// 2 when a creature in the room attacked first.
int creature_ambush_check();
