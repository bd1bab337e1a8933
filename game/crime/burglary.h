// The burglary episode: the street alleyways, the alley, rooftop, garden and house, their thefts, traps and locks.
#pragma once

#include <array>
#include <string>
#include <string_view>

// The garden's way into the house: flag 2 for the one entry it has; trap_armed 2 armed, 1 none, 0 spent.
struct GardenEntry {
  int flag = 1;
  int locked = 1;
  int lock_difficulty = 1;
  int trap_armed = 1;
  int trap_difficulty = 1;
  int trap_kind_roll = 1;
};

// One piece of furniture that can be robbed in the house.
struct HouseFurniture {
  int found = 1;
  int search_roll = 1;
  int stolen = 1;
};

inline constexpr int entry_count = 8;
inline constexpr int trap_kind_count = 8;

// The episode lives for the run only; the place rolls hold the variant of each text slot.
struct BurglaryState {
  int in_burglary = 1;
  std::string burglary_entry_room;
  std::string burglary_town;
  std::string street_zone;  // the zone of the street the alley was entered from

  std::string alley_name;
  int alley_kind = 0;
  int alley_flag = 1;

  int alley_generation_count = 0;
  int alley_spawn_count = 0;
  std::array<int, 4> alley_rolls{};
  std::string alley_title;
  std::string alley_zone;

  int roof_generation_count = 0;
  int roof_spawn_count = 0;
  std::array<int, 4> roof_rolls{};
  std::string roof_title;

  int garden_generation_count = 0;
  std::array<int, 4> garden_rolls{};
  std::string garden_title;
  int current_entry = -1;
  std::array<GardenEntry, entry_count> entries{};
  std::array<int, trap_kind_count> trap_flags{1, 1, 1, 1, 1, 1, 1, 1};
  int trap_found_in_garden = 1;
  int net_turns_left = 0;
  int alarm_turns_left = 0;
  int alarm_triggered = 1;  // the alarm trap's `alarm_raised`: 2 while it rings

  int house_generation_count = 0;
  std::array<int, 7> house_rolls{};
  int names_rolled = 1;
  std::string owner_first_name;
  std::string owner_surname;
  int house_chest = 1;
  std::array<HouseFurniture, 3> furniture{};
  int house_alarm = 1;  // the house alarm count; never cleared in a run

  std::string exits_text;  // the exits line of the place being shown
};
extern BurglaryState burglary;

std::string_view entry_name(int entry);
// Prints "Your hands are full." and gives 2 when both hands are used, else 1.
int hands_full_text();

// The four places: state, title, texts, exits, and the steps after the exits line.
void alley_state();
void roof_state();
void garden_state();
void house_state();
std::string alley_title();
std::string roof_title();
std::string garden_title();
std::string house_title();
void alley_texts();
void roof_texts();
void garden_texts();
void house_texts();
std::string_view burglary_exits();
void alley_after_exits();
void roof_after_exits();
void garden_after_exits();
void house_after_exits();

// The one-time spawn rolls of the alley and the rooftop; true when they are still to be taken.
bool take_alley_spawns();
bool take_roof_spawns();

// "leave" while a burglary runs.
void leave_burglary();
// The alley entry's watcher: 2 when a townsperson in the street notices the player.
int find_street_watcher();
int npc_perception_check();

// The thefts of the house and the alarm.
void steal_from_fireplace();
void steal_from_desk();
void steal_from_wardrobe();
void steal_chest();
void burglary_alarm();

// Climbing between the alley, the rooftop and the garden; the mapper records the climb by the whole line.
void burglary_climb_command(std::string_view name, std::string_view line);

// Garden traps and the entry lock.
void roll_garden_trap_kind();
void trigger_entry_trap();
void search_garden_trap();
void disarm_garden_trap();
void pick_entry_command(std::string_view name);
// True while a garden net holds the player; the turn then starts over without a prompt.
bool garden_net_holds();
void escape_net();

// Rogue jobs at the guildmasters.
void any_jobs_command();
void complete_job_command();
void house_jobs_command();
void ask_galak_crossing();
void found_trade_contract();

// The furniture loot tables; the items they place come through the loot placement steps.
enum class BurglaryLootTable { fireplace, wardrobe, desk };
enum class BurglaryLoot {
  nothing_extra,
  elven_arrow,
  trade_contract,
  random_junk,
  rusty_dagger,
  broken_wiring,
  dwarven_quarrel,
  forest_herbs,
  random_clothes,
  random_jewellery
};
void run_burglary_loot(BurglaryLootTable table);
// One placement outcome of a furniture table, in steal mode.
void place_burglary_loot(BurglaryLoot outcome);
// A stolen chest into the free hand.
void steal_chest_into_hand();

bool is_alley_word(std::string_view line);
bool is_entry_word(std::string_view line);
