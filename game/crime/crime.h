// What the rest of the game calls of crime, stealth and theft: wanted levels, guards, alarms, swimming and stalking.
#pragma once

#include <string>

// How much each jurisdiction wants the player; 1 is not wanted.
struct WantedLevels {
  int wanted_level_global = 1;
  int magistrate_flag = 1;  // set to 1 when a magistrate's fine or jail term is settled
  int wanted_tenate = 1;
  int wanted_orlan = 1;
  int wanted_capital = 1;
  int wanted_zone = 1;     // the current jurisdiction's level, as last looked up
  int crime_severity = 1;  // set by the reporter before add_crime
  int jail_fine = 0;
  std::string arrest_zone;   // the area of the last arrest, whose bank is the local one
  std::string jurisdiction;  // the law's area the player stands in, set by the rooms
};
extern WantedLevels wanted_levels;

// Reports a crime of `crime_severity` to the jurisdiction and to the global level.
void add_crime();
void lookup_wanted_zone();
// The current jurisdiction's level and the global level to 0.
void clear_wanted();
// The two modifier steps of a guard roll, applied to `roll`.
void guard_modifier_person(int& roll);
void guard_modifier_place(int& roll);
// The steps of an arrest: the cell of the town, the fine, and the days of a fine not paid.
void move_to_dungeon_cell();
void jail_sentence();
void jail_days();

// Each wanted level above 1 falls by this much, and rests at 1.
void lower_wanted_levels(int amount);
// The daily renewals of the rogues' work and of the found places, in the places the daily refresh runs them.
void advance_rogue_jobs_daily();
void expire_house_jobs_daily();
void reset_crime_finds_daily();

// The alarm trap's ringing, then the night watchman each turn.
void night_watchman_arrives();
void swim_stamina_cost();
void swim_struggle();
// Ends the stalk of a townsperson with the kind's words.
void stop_stalking_command();
// Ends the stalk of a townsperson who has left the room.
void check_stalked_townsperson();
// Whether the guards recognise a wanted player: 2 when the player was arrested, sentenced and released, else 1.
int guard_check();
void stop_stalk_command();
// Ends a stalk without a word: the stalked creature, if any, is no longer stalked.
void end_stalk();

// The swim through the waterlogged stretch of a caravan route; the outcome is left in `swim_state.swim_result`.
void swim_waterlogged_route();
struct SwimState {
  int swim_result = 1;  // 1 turned back, 2 got through
  int in_pond = 1;      // 2 while in the water of the hills' ponds; the pond rooms set it
  int climb_seconds = 0;
  int place_climb_roll = 0;
  int swim_difficulty = 0;  // stands in for the training reference when none is linked
};
extern SwimState swim_state;

// The sneak roll of a move while hidden; a failed roll sets `sneak_failed` to "yes" and ends the hiding.
void sneak_move_check();
// The town alleyway and house entrance words, by the whole line (a "go " in front is dropped).
void enter_alleyway(std::string_view line);
void enter_house(std::string_view line);
// A rogue of rank 6 or more may spot an alleyway in a town lane at night.
void street_alleyway_roll();
void burglary_reset_all();
// The climbs of the rooms that have them ("climb boxes", "climb hole" ...), by the room and the whole line.
int climb_command(std::string_view line);
// The climbing roll of the cliffs, crates and hills of the current room: 3 refused, 1 failed, 2 climbed.
int climb_attempt();
// The pond swims by the whole line and the room: the swim, then the destination on success.
void swim_command(std::string_view line);

// What a fight calls of hiding and searching.
void hide_command();
void unhide_command();
// 3 when it refused (too dark, hidden), else 0.
int search_command();
struct TownsfolkRecord;
// The townsperson or pet that the study, stalking and theft commands work on; none at start.
struct TheftTarget {
  TownsfolkRecord* study_target = nullptr;
};
extern TheftTarget theft_target;
