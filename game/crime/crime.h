// What the rest of the game calls of crime, stealth and theft: wanted levels, guards, alarms, swimming and stalking.
#pragma once

// How much each jurisdiction wants the player; 1 is not wanted.
struct WantedLevels {
  int wanted_level_global = 1;
  int wanted_tenate = 1;
  int wanted_orlan = 1;
  int wanted_capital = 1;
};
extern WantedLevels wanted_levels;

// Each wanted level above 1 falls by this much, and rests at 1.
void lower_wanted_levels(int amount);
// The daily renewals of the rogues' work and of the found places, in the places the daily refresh runs them.
void advance_rogue_jobs_daily();
void expire_house_jobs_daily();
void reset_crime_finds_daily();

void night_watchman_arrives();
void swim_stamina_cost();
void swim_struggle();
void stalked_npc_name();
// 2 when the player was arrested and jailed.
int guard_check();
void stop_stalk_command();
// Ends a stalk without a word: the stalked creature, if any, is no longer stalked.
void end_stalk();
void init_trade_contract_names();

// The swim through the waterlogged stretch of a caravan route; the outcome is left in `swim_state.swim_result`.
void swim_waterlogged_route();
struct SwimState {
  int swim_result = 1;  // 1 turned back, 2 got through
};
extern SwimState swim_state;

// The pond between the Erstu hills: 2 while the player is in its water.
struct SwimPondState {
  int in_pond = 1;
};
extern SwimPondState swim_pond;
// "swim" and its directions where a room has water to swim.
void swim_command();

// The sneak roll of a move while hidden; a failed roll sets `sneak_failed` to "yes" and ends the hiding.
void sneak_move_check();
// The town alleyway and house entrance words.
void enter_alleyway();
void enter_house();
void burglary_reset_all();
// The climbs of the rooms that have them; the caller ignores the result.
int climb_command();
// The climbing roll of the cliffs, crates and hills: 3 refused, 1 failed, 2 climbed.
int climb_allowed();

// What searches have found until the day changes: the lever that opens the Esu mausoleum's sarcophagus, the gap in
// the rubble of the Esu catacombs. Each is 2 once found.
struct CrimeFindsState {
  int mausoleum_lever_found = 1;
  int rubble_gap_found = 1;
};
extern CrimeFindsState crime_finds;
