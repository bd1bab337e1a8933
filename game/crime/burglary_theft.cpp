// The thefts of the burgled house, the house alarm and the street watcher of an alley entry.
#include <array>
#include <string>

#include "commands/command_registry.h"
#include "crime/burglary.h"
#include "crime/crime.h"
#include "crime/crime_links.h"
#include "crime/stealth.h"
#include "crime/waits.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Gives 0 to n - 1 for a non-negative random number, so roll(10) ends at 9; n must not be 0.
int roll(int n) { return platform::rand() % n; }

void set_search_reference(int value) { crime_links().set_perception_reference(value); }

struct FurnitureRow {
  std::string_view piece;
  int base_difficulty;
  BurglaryLootTable table;
  std::string_view roll_label;
  bool repeats_difficulty;  // the fireplace prints its difficulty once more after a success
};
constexpr std::array<FurnitureRow, 3> furniture_rows{{
    {"fireplace", 5, BurglaryLootTable::fireplace, "DEBUG: Stealing roll = ", true},
    {"desk", 10, BurglaryLootTable::desk, "DEBUG: Stealing roll = ", false},
    {"wardrobe", 10, BurglaryLootTable::wardrobe, "DEBUG: rolln = ", false},
}};

void print_difficulty(int difficulty) {
  print(dye_aqua("DEBUG: Stealing difficulty = " + std::to_string(difficulty)), "\n");
}

// Runs once steal_from has found something. The difficulty is the row's base plus 0 to 9 and the
// thief must beat it outright. For the fireplace a roll of 4 gives 9; with stealing skill 12 the
// thief adds 4, so a roll of 5 ties at 9 and fails, and 6 succeeds.
void take_the_item(const FurnitureRow& row, HouseFurniture& piece) {
  print("You attempt to steal the item from the ", row.piece, ".");
  calendar.clock_minutes += 3;
  dots(5);
  int difficulty = row.base_difficulty + roll(10);
  const int r = roll(10) + player.skill_stealing / 3;
  if (world.gm_mode == 1) {
    print_difficulty(difficulty);
    print(dye_aqua(std::string(row.roll_label) + std::to_string(r)), "\n");
  }
  if (difficulty < r) {
    print(dye_green("Success! "), "You successfully steal the item from the ", row.piece, ".\n");
    if (world.gm_mode == 1 && row.repeats_difficulty) print_difficulty(difficulty);
    // The difficulty sits in the shared enemy_perception only while train_stealing runs, and is
    // set to 0 again before the loot is handed out.
    stealth.enemy_perception = difficulty;
    crime_links().train_stealing();
    stealth.enemy_perception = 0;
    run_burglary_loot(row.table);
    // From here on steal_from refuses this piece. A failed attempt leaves the mark alone, so the
    // player may try again.
    piece.stolen = 2;
  } else {
    print(dye_red("Failure! "), "You fail to steal the item from the ", row.piece, ".\n");
  }
}

// Both refusals return before any die is rolled or time passes, so they make no noise. An attempt
// that gets past them ends in exactly one burglary_alarm, whether the search fails, the theft
// fails or both succeed.
void steal_from(const FurnitureRow& row, HouseFurniture& piece) {
  if (piece.stolen == 2) {
    print("You have already successfully stolen from the ", row.piece, ".\n");
    return;
  }
  if (hands_full_text() == 2) return;
  print("You attempt to search the ", row.piece, ".");
  // The player's roll comes before the difficulty, and tests that queue dice depend on this order.
  // The difficulty is 6 to 11: perception 20 adds 5, so a roll of 6 makes 11 and beats a
  // difficulty of 10.
  piece.search_roll = roll(10) + player.skill_perception / 4;
  const int search_difficulty = 6 + roll(6);
  set_search_reference(search_difficulty);
  calendar.clock_minutes += 3;
  dots(4);
  if (search_difficulty < piece.search_roll) {
    print(dye_green("Success! "), "You search the ", row.piece, " and find something of interest.\n");
    // Perception is trained only the first time a piece gives up its find; searching again after a
    // failed theft trains nothing.
    if (piece.found != 2) crime_links().train_perception();
    piece.found = 2;
    set_search_reference(0);
    take_the_item(row, piece);
  } else {
    print("You search the ", row.piece, " but find nothing of interest.\n");
  }
  burglary_alarm();
}

// add_crime takes no argument, so the severity has to be in wanted_levels before the call.
void report(int severity) {
  wanted_levels.crime_severity = severity;
  add_crime();
}

// The crime is reported while the player still stands in the house. The entry room is read before
// burglary_reset_all runs, and the room is shown only after the location has changed.
void run_away() {
  print(dye_red("Failure! "), "You fail to steal the chest and are noticed by the inhabitants of the house.\n",
        "You run away!");
  dots(3);
  report(6);
  print("You make your way back to where you started.\n");
  burglary.in_burglary = 1;
  world.location = burglary.burglary_entry_room;
  calendar.clock_minutes += 15;
  burglary_reset_all();
  crime_links().show_current_room();
  crime_links().record_room_without_move();
}

// The order is a ranking: find_street_watcher tries the kinds from the top, so a castle guard in
// the room is chosen before a baker.
constexpr std::array<std::string_view, 36> watcher_kinds{"castle guard",
                                                         "night watchman",
                                                         "town guard",
                                                         "elderly male villager",
                                                         "elderly female villager",
                                                         "teenage boy",
                                                         "young man",
                                                         "young woman",
                                                         "nobleman",
                                                         "noblewoman",
                                                         "spotty farmer",
                                                         "tired farmer",
                                                         "happy farmer",
                                                         "baker",
                                                         "blacksmith apprentice",
                                                         "excited merchant",
                                                         "old merchant",
                                                         "young merchant",
                                                         "tall fisherman",
                                                         "small fisherman",
                                                         "bard",
                                                         "old beggar",
                                                         "one legged beggar",
                                                         "one armed beggar",
                                                         "elderly priest",
                                                         "young priest",
                                                         "spotty teenage boy",
                                                         "long haired teenage boy",
                                                         "teenage girl",
                                                         "handsome young man",
                                                         "ugly young man",
                                                         "beautiful young woman",
                                                         "plain young woman",
                                                         "old bearded servant",
                                                         "young female servant",
                                                         "middle aged male servant"};

// Returns the first match as a pointer into townsfolk, so changes through it move the real person;
// null when nobody is of that kind.
TownsfolkRecord* townsperson_of_kind(std::string_view kind) {
  for (TownsfolkRecord& t : townsfolk)
    if (t.townsfolk_kind == kind) return &t;
  return nullptr;
}

}  // namespace

void steal_from_fireplace() { steal_from(furniture_rows[0], burglary.furniture[0]); }
void steal_from_desk() { steal_from(furniture_rows[1], burglary.furniture[1]); }
void steal_from_wardrobe() { steal_from(furniture_rows[2], burglary.furniture[2]); }

// The score is 40 plus 0 to 9 plus rank, less the wanted level and one and a half times the
// armour, cut to a whole number. Against a difficulty of 15 to 24 it must be higher to succeed; at
// least half is a quiet failure, at least a quarter a noisy one, and less means flight. The
// divisions round down: for difficulty 15 the limits are 7 and 3.
void steal_chest() {
  if (hands_full_text() == 2) return;
  if (burglary.house_chest == 1) {
    print("There is no chest to steal.\n");
    return;
  }
  print("You attempt to steal the chest.");
  calendar.clock_minutes += 4;
  dots(5);
  int score = 40 + roll(10) + static_cast<int>(guilds.rogue_rank);
  // Must come before the next line, which reads the wanted_zone it looks up.
  lookup_wanted_zone();
  score -= wanted_levels.wanted_zone;
  score -= static_cast<int>(player.armour * 1.5);
  const int difficulty = 15 + roll(10);
  if (score > difficulty) {
    print(dye_green("Success! "), "You steal the chest without being noticed.\n");
    steal_chest_into_hand();
    burglary.house_chest = 1;
    stealth.enemy_perception = difficulty;
    crime_links().train_stealing();
    stealth.enemy_perception = 1;
    burglary_alarm();
  } else if (score >= difficulty / 2) {
    print(dye_yellow("Failure! "), "You fail to steal the chest but do not make too much noise.\n");
    report(1);
    burglary_alarm();
  } else if (score >= difficulty / 4) {
    print(dye_red("Failure! "), "You fail to steal the chest and make a fair bit of noise in the process.\n");
    report(3);
    burglary_alarm();
  } else {
    // No burglary_alarm follows here, because run_away has already left the house and reset the
    // burglary.
    run_away();
  }
}

// Each call adds 1 or 2 unless the night watchman is already in the room, and the alarm fires from
// 10 up. From a count of 1 that takes five calls at the quickest and nine at the slowest. The
// count is not lowered afterwards, so later calls fire again.
void burglary_alarm() {
  TownsfolkRecord* watchman = townsperson_of_kind("night watchman");
  // With the watchman present the roll is skipped too, so the call uses up no die.
  if (!watchman || watchman->townsfolk_room != world.location) burglary.house_alarm += 1 + roll(2);
  if (burglary.house_alarm < 10) return;
  print(dye_red("ALARM! "), "You have triggered the house alarm!\n");
  report(5);
  print("A night watchman has arrived on the scene!\n");
  if (watchman) watchman->townsfolk_room = world.location;
  report(25);
}

// Returns 2 and stores the person in study_target, or returns 1 and leaves study_target as it was,
// so callers must go by the result.
int find_street_watcher() {
  for (std::string_view kind : watcher_kinds) {
    for (TownsfolkRecord& t : townsfolk) {
      if (t.townsfolk_kind != kind || t.townsfolk_room != world.location) continue;
      theft_target.study_target = &t;
      return 2;
    }
  }
  return 1;
}

// Works on the target left in study_target and gives 1 when there is none. A low r gives 2: roll
// 5, sneak 9, rank 2, armour 1 and alertness 4 make 5 + 3 + 2 - 2 - 4 = 4, below half of awareness
// 10. A roll of 6 makes 5 and gives 1.
int npc_perception_check() {
  TownsfolkRecord* target = theft_target.study_target;
  if (!target) return 1;
  int r =
      roll(12) + player.skill_sneak / 3 + static_cast<int>(guilds.rogue_rank) - 2 * player.armour - target->alertness;
  if (world.gm_mode == 1) {
    print("rolln = ", r, "\n", "npc perception = ", target->awareness, "\n");
    // Added after the printout, so the game master sees the real roll while the check itself is
    // lifted well clear of ordinary awareness values.
    r += 100;
  }
  return r < target->awareness / 2 ? 2 : 1;
}

namespace {

bool in_the_house() { return world.location == "common house1"; }

// Wraps a plain function as a command action. It reports done even when the theft was refused,
// since the refusal has already been printed.
template <void (*Action)()>
RowResult run(const ChainMatch&) {
  Action();
  return RowResult::done;
}

// These objects are built during static initialisation; nothing else here calls them, and each
// carries in_the_house as its condition.
const CommandBinding bind_fireplace("steal_from_fireplace", run<steal_from_fireplace>, in_the_house);
const CommandBinding bind_wardrobe("steal_from_wardrobe", run<steal_from_wardrobe>, in_the_house);
const CommandBinding bind_desk("steal_from_desk", run<steal_from_desk>, in_the_house);
const CommandBinding bind_chest("steal_chest", run<steal_chest>, in_the_house);

}  // namespace
