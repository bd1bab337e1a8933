// What every subsystem shares outside the records: the position, the turn's line, the room's light, the player's
// hiding and kneeling, the switches, and the forage areas.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The game version built into the program; the title shows it and a save file's marker line is scaled by it.
inline constexpr int game_version = 1003;

struct WorldState {
  // Position and movement.
  std::string location = "nowhere";
  std::string zone;
  std::string previous_room = "nowhere";

  // The line the player typed this turn; the turn hands it to the chain and its rows as a parameter. It stays
  // here for one reader the turn cannot reach: a fight's backpack look, whose rounds also run before the next
  // turn reads its line, tells a rummage by the turn's line. The turn loop alone writes it.
  std::string command_line;

  // Room properties, set by the room functions.
  std::string dark_room = "no";
  std::string light = "none";
  std::string sky_text = "nothing";

  // Combat.
  // The creature that last started a fight or took the ork shaman's heal, and the rest of a "steal" line; the
  // shaman's line reads it on a later round when the cast flag was left set. Crime, below combat, writes it.
  std::string initiator_type_name;
  int shield_class = 1;  // 1 no shield in the off hand, 2 a buckler, 3 a kite shield
  int armour_type = 1;   // 1 no body armour, 2 light, 3 medium, 4 heavy, 5 massive

  // Character.
  int hidden = 1;    // 2 while the player hides in the shadows
  int kneeling = 1;  // 2 while kneeling: the shrine prayer needs it

  // Switches read by every subsystem.
  int gm_mode = 0;  // 0 off, 1 game-master mode, 3 no ambush check and no peer words
  int help_text = 2;
  int bleeding_level = 6;

  // The developer console's switches and counters; the save, below the shell, reads them.
  int console_time_display = 1;  // 2: each developer console visit shows the time line first; the load keeps it
  // The developer console's own barrel counters: "giv milk", "giv wool" and "giv wheat" add 2, the checks print them.
  int unsigned_barrels_milk_to_sell = 1;
  int unsigned_barrels_wool_to_sell = 1;
  int unsigned_barrels_wheat_to_sell = 1;
};
extern WorldState world;

// One forage area: forages left today and the level the daily refresh restores.
struct ForageAreaRecord {
  std::string forage_area_name;
  int forage_left = 0;
  int forage_max = 0;
};

inline constexpr int forage_area_count = 27;
using ForageAreaPool = std::array<ForageAreaRecord, forage_area_count>;
extern ForageAreaPool forage_areas;

// The area record whose label is `name`, or none.
ForageAreaRecord* find_forage_area(std::string_view name);
