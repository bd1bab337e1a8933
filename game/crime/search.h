// Searching: the found places' flags, the satoshi finds and the search command's steps.
#pragma once

#include <span>
#include <string_view>

// Flags 1 not yet, 2 found.
struct SearchState {
  int perception_roll = 0;
  int search_time_seconds = 2;
  int satoshi_finds = 1;
  int satoshi_found = 1;
  int medipack_found = 1;
  int station_footprints_found = 1;
  int human_footprints_found = 1;
  int research_note_found = 1;
  int menhirs_found = 1;
  int rat_boss_lair_searched = 1;
  int ghostfen_searched = 1;
  int barrel_passage_found = 1;
  int giant_lair_searched = 1;
  int mausoleum_lever_found = 1;
  int rubble_gap_found = 1;
  int black_grave_searched = 1;
  int hallway_trap_found = 1;
  int paradox_trap_found = 1;
  int temporal_trap_found = 1;
  int security_trap_found = 1;
  int mill_trap_found = 1;
};
extern SearchState search_state;

// A search flag by its name, whether crime keeps it or the rooms do; none for an unknown name.
int* search_flag(std::string_view name);

// One searched place: the room, the flag that must still be 1 (none: every time), the roll and the find.
enum class Tone { plain, yellow, grey };
struct FindPiece {
  std::string_view text;
  Tone tone = Tone::plain;
};
struct SearchPlace {
  std::string_view room;
  std::string_view tested_flag;  // "" when the place can be found again on every search
  int sides;                     // the die: 0..sides-1
  int difficulty;
  FindPiece find[6];
  std::string_view set_flag;   // set to 2 on a find; "" sets nothing
  bool (*change)() = nullptr;  // what the find puts into the world, after its text; false when it stays
};
std::span<const SearchPlace> search_places();
// The first place row of a room whose flag is still 1, or none.
const SearchPlace* search_place(std::string_view room);

// The finds that put items into the world; false when the find stays where it was, to be found again.
bool find_medipack();
bool find_hammer();
bool find_rat_boss_hoard();
bool find_ghostfen_chest();
// The hill giant's lair: its skull and longsword once; the search goes on after it.
void search_giant_lair();

void spot_hidden_in_combat();
void spot_hidden_creature();
void search_mausoleum();
void search_graves();
void search_find_pause();
void search_satoshi_find();
