// The burglary episode: the street's alleyway, entering the alley and the house, the places' texts, leaving, reset.
#include <array>
#include <string>

#include "crime/burglary.h"
#include "crime/burglary_texts.h"
#include "crime/crime.h"
#include "crime/crime_links.h"
#include "crime/waits.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"
#include "world/room_exits.h"

// Each place keeps its dice here with a count of how many are rolled, so coming back shows the
// same texts until burglary_reset_all zeroes the counts. Flags such as in_burglary, alley_flag and
// stolen use 1 for no and 2 for yes, so they must be compared with a number: both values are true
// as conditions.
BRV_STATE(BurglaryState, burglary)

namespace {

// Gives 0 to n - 1 and takes one die per call, so tests that queue dice depend on the order of the
// calls; n must not be zero.
int roll(int n) { return platform::rand() % n; }

struct AlleyWord {
  std::string_view words;
  std::string_view name;
  int kind;
};
// Rows 0 to 5 are indexed directly by the street's die, so their order matters; the shadowy row is
// reached by its index 6, not by its kind.
constexpr std::array<AlleyWord, 7> alley_words{{{"dark alleyway", "Dark Alleyway", 1},
                                                {"narrow alleyway", "Narrow Alleyway", 2},
                                                {"secluded alleyway", "Secluded Alleyway", 3},
                                                {"quiet alleyway", "Quiet Alleyway", 4},
                                                {"shady alleyway", "Shady Alleyway", 5},
                                                {"hidden alleyway", "Hidden Alleyway", 6},
                                                {"shadowy alleyway", "shadowy alleyway", 15}}};
// Serves as both the die face and the kind of the last row, which is how show_alleyway picks the
// red colour; the 15 in the table must stay equal to it.
constexpr int shadowy_roll = 15;

std::string_view without_go(std::string_view line) { return line.starts_with("go ") ? line.substr(3) : line; }

void show_alleyway(const AlleyWord& row, std::string_view shown) {
  print("You see a ", row.kind == shadowy_roll ? dye_light_red(shown) : dye_green(shown), ".\n");
  burglary.alley_name = std::string(row.name);
  burglary.alley_kind = row.kind;
  burglary.alley_flag = 2;
}

void show_room_by_key(std::string_view key) { crime_links().enter_room(key); }

// The index returned fits both entry_names and burglary.entries; -1 means no such entry and has to
// be checked before indexing.
int entry_of(std::string_view name) {
  for (int i = 0; i < entry_count; ++i)
    if (entry_names[i] == name) return i;
  return -1;
}

// A town's title and zone words for the alley, rooftop and garden titles.
struct TownWords {
  std::string_view street_zone;
  std::string_view town;
  std::string_view zone_prefix;
};
constexpr std::array<TownWords, 2> towns{{{"town of orlan", "Town of Orlan", "town of orlan - "},
                                          {"town of tenate", "Town of Tenate", "town of tenate - "}}};

// Looks up the town by the title alley_state stored; on null the callers leave zone and title
// unchanged.
const TownWords* burglary_town_words() {
  for (const TownWords& t : towns)
    if (t.town == burglary.burglary_town) return &t;
  return nullptr;
}

// Continues from count, so a full place takes no dice and keeps its look; count is also what holds
// the index inside the four rolls.
void roll_place(std::array<int, 4>& rolls, int& count) {
  while (count < 4) rolls[count++] = roll(7);
}

void set_exits(std::string_view names) { burglary.exits_text = std::string(names); }

void register_names(std::initializer_list<std::string_view> names) {
  std::vector<std::string> list;
  for (std::string_view n : names) list.emplace_back(n);
  register_room_exits(list);
}

// Opens exactly one entry and closes the other seven. The dice come in a fixed order: atmosphere,
// entry, trap, then enclosure and sounds, with the trap's difficulty and kind rolled only when
// there is a trap.
void generate_garden() {
  burglary.garden_rolls[0] = roll(7);
  burglary.garden_generation_count = 1;
  for (GardenEntry& e : burglary.entries) e.flag = 1;
  const int r = roll(8);
  // One die picks both the house view and the entry, so the text fits the way in: 6 gives the view
  // with the pine door and the pine door itself.
  burglary.garden_rolls[1] = r;
  burglary.current_entry = r;
  GardenEntry& entry = burglary.entries[r];
  entry.flag = 2;
  entry.locked = 2;
  // One roll in three arms a trap, with a difficulty from 6 to 15.
  if (roll(3) == 0) {
    entry.trap_armed = 2;
    entry.trap_difficulty = 6 + roll(10);
    roll_garden_trap_kind();
  } else {
    entry.trap_armed = 1;
  }
  burglary.garden_generation_count = 2;
  burglary.garden_rolls[2] = roll(7);
  burglary.garden_generation_count = 3;
  burglary.garden_rolls[3] = roll(7);
  burglary.garden_generation_count = 4;
}

void generate_common_house() {
  while (burglary.house_generation_count < 7) {
    const int r = roll(7);
    burglary.house_rolls[burglary.house_generation_count] = r;
    // The second die alone decides on the chest, and it is rolled once per house, so showing the
    // room again does not bring back a chest marked as gone.
    if (burglary.house_generation_count == 1) burglary.house_chest = r == 0 ? 1 : 2;
    ++burglary.house_generation_count;
  }
}

void roll_owner_names() {
  const OwnerName& first = owner_names[roll(20)];
  burglary.owner_first_name = std::string(first.first);
  burglary.names_rolled = 2;
  burglary.owner_surname = std::string(owner_names[roll(20)].surname);
}

bool house_has_door() { return burglary.house_rolls[6] >= 4; }

}  // namespace

std::string_view entry_name(int entry) { return entry_names[entry]; }

int hands_full_text() {
  if (player.main_hand_used != 1 || player.off_hand_used != 1) return 1;
  print("Your hands are full.\n");
  return 2;
}

bool is_alley_word(std::string_view line) {
  for (const AlleyWord& w : alley_words)
    if (without_go(line) == w.words) return true;
  return false;
}

bool is_entry_word(std::string_view line) { return entry_of(without_go(line)) >= 0; }

// Drops any earlier alleyway first, then returns without taking a die for a low rank or by day.
// Otherwise 6 of the 30 faces show an ordinary alleyway, and one more the shadowy one for ranks
// above 15.
void street_alleyway_roll() {
  burglary.alley_flag = 1;
  if (guilds.rogue_rank < 6) return;
  // The hours 21 to 6 count as night, so 6:59 still passes and 20:59 does not.
  if (calendar.clock_hours > 6 && calendar.clock_hours <= 20) return;
  const int r = roll(30);
  if (world.gm_mode == 1) print("Rolln: ", r, "\n");
  if (r >= 0 && r <= 5) show_alleyway(alley_words[r], alley_words[r].words);
  if (r == shadowy_roll && guilds.rogue_rank > 15) show_alleyway(alley_words[6], "shadowy alleyway exuding black mist");
}

void enter_alleyway(std::string_view line) {
  if (world.hidden != 2) {
    print("You need to sneak into alleyways.\n");
    return;
  }
  print("You attempt to sneak into the alleyway.");
  // Lower skill means more dots: a skill of 100 is below 160 and 120 and gives 4, while one below
  // 40 gives 6.
  int count = 2;
  for (int threshold : {160, 120, 80, 40})
    if (player.skill_sneak < threshold) ++count;
  dots(count);
  if (find_street_watcher() == 2 && npc_perception_check() == 2) {
    print("You fail to sneak into the alleyway without being noticed.\n");
    return;
  }
  // Both are set before the word is compared, so naming an alleyway of another kind also begins
  // the episode, and leaving returns to this room.
  burglary.burglary_entry_room = world.location;
  burglary.in_burglary = 2;
  const std::string_view typed = without_go(line);
  for (const AlleyWord& w : alley_words) {
    if (typed != w.words) continue;
    if (burglary.alley_kind == w.kind && burglary.alley_flag == 2) {
      print("You sneak into the ", w.words, ".\n");
      // alley_state needs the street's zone to find the town, and it overwrites world.zone itself.
      burglary.street_zone = world.zone;
      show_room_by_key("alley1");
    } else {
      print("There is no ", w.words, " to go into.\n");
    }
    return;
  }
}

void enter_house(std::string_view line) {
  const std::string_view typed = without_go(line);
  const int entry = entry_of(typed);
  if (entry < 0 || burglary.entries[entry].flag != 2) {
    print("There is no ", typed, " to go into.\n");
    return;
  }
  // The trap is handled before the lock is tested, so trigger_entry_trap runs for a locked entry
  // too.
  burglary.current_entry = entry;
  trigger_entry_trap();
  if (burglary.entries[entry].locked == 2) {
    print("The ", typed, " is locked.\n");
    return;
  }
  print("You climb through the ", typed, ".\n");
  show_room_by_key("common house1");
}

// Puts the player back in the room saved by enter_alleyway before showing it; in_burglary is ended
// here, since burglary_reset_all does not touch it.
void leave_burglary() {
  print("You make your way back to where you started.\n");
  burglary.in_burglary = 1;
  world.location = burglary.burglary_entry_room;
  calendar.clock_minutes += 10;
  burglary_reset_all();
  crime_links().show_current_room();
}

// Zero counts make each place roll anew on the next visit. The lock and trap of an entry are left
// as they are; generate_garden sets them for the entry it picks.
void burglary_reset_all() {
  burglary.house_generation_count = 0;
  burglary.garden_generation_count = 0;
  burglary.roof_generation_count = 0;
  burglary.alley_generation_count = 0;
  burglary.roof_spawn_count = 0;
  burglary.alley_spawn_count = 0;
  burglary.names_rolled = 1;
  burglary.house_chest = 1;
  for (HouseFurniture& f : burglary.furniture) {
    f.found = 1;
    f.stolen = 1;
  }
  for (GardenEntry& e : burglary.entries) e.flag = 1;
  burglary.trap_flags.fill(1);
  burglary.alarm_triggered = 1;
  burglary.trap_found_in_garden = 1;
}

void alley_state() {
  for (const TownWords& t : towns) {
    if (burglary.street_zone != t.street_zone) continue;
    burglary.burglary_town = std::string(t.town);
    burglary.alley_zone = std::string(t.zone_prefix) + burglary.alley_name;
    burglary.alley_title = std::string(t.town) + " - " + burglary.alley_name;
  }
  // Clearing it makes the next showing skip the loop, so town, zone and title stay as first built.
  burglary.street_zone.clear();
  world.zone = burglary.alley_zone;
  roll_place(burglary.alley_rolls, burglary.alley_generation_count);
  const NamedVariant& feature = alley_features[burglary.alley_rolls[3]];
  set_exits("leave, climb " + std::string(feature.name));
}

// Rolls two title dice on each showing, so a rooftop's name may change while its texts, kept by
// roll_place, do not.
void roof_state() {
  const std::string_view prefix = title_prefixes[roll(10)];
  const std::string_view name = roof_names[roll(10)];
  if (const TownWords* t = burglary_town_words()) {
    world.zone = std::string(t->zone_prefix) + std::string(prefix) + std::string(name);
    burglary.roof_title = std::string(t->town) + " - " + std::string(prefix) + std::string(name);
  }
  roll_place(burglary.roof_rolls, burglary.roof_generation_count);
  set_exits("leave, climb " + std::string(roof_gardens[burglary.roof_rolls[3]].name));
}

void garden_state() {
  const std::string_view prefix = title_prefixes[roll(10)];
  const std::string_view name = garden_names[roll(10)];
  if (const TownWords* t = burglary_town_words()) {
    world.zone = std::string(t->zone_prefix) + std::string(prefix) + " " + std::string(name);
    burglary.garden_title = std::string(t->town) + " - " + std::string(prefix) + " " + std::string(name);
  }
  if (burglary.garden_generation_count < 4) generate_garden();
  std::string exits = "leave";
  for (int i = 0; i < entry_count; ++i)
    if (burglary.entries[i].flag == 2) exits += ", " + std::string(entry_names[i]);
  set_exits(exits);
}

// A first visit takes nine dice: two for the owner's names, then seven for the room.
void house_state() {
  burglary.in_burglary = 2;
  if (burglary.names_rolled == 1) roll_owner_names();
  generate_common_house();
  std::string exits = "leave";
  exits += house_has_door() ? ", door" : ", window";
  set_exits(exits);
}

std::string alley_title() { return burglary.alley_title; }
std::string roof_title() { return burglary.roof_title; }
std::string garden_title() { return burglary.garden_title; }
std::string house_title() {
  return "Burglary in the House of " + burglary.owner_first_name + " " + burglary.owner_surname;
}

void alley_texts() {
  const auto& r = burglary.alley_rolls;
  print(alley_surroundings[r[0]], alley_smells[r[1]], alley_walls[r[2]], alley_features[r[3]].text);
}

void roof_texts() {
  const auto& r = burglary.roof_rolls;
  print(roof_surfaces[r[0]], roof_skylines[r[1]], roof_views[r[2]], roof_gardens[r[3]].text);
}

void garden_texts() {
  const auto& r = burglary.garden_rolls;
  print(garden_atmospheres[r[0]], garden_house_views[r[1]], garden_enclosures[r[2]], garden_sounds[r[3]]);
}

void house_texts() {
  const auto& r = burglary.house_rolls;
  const ChestSpot& spot = chest_spots[r[1]];
  print(house_shapes[r[0]], burglary.house_chest == 1 ? spot.empty : spot.with_chest, house_wardrobes[r[2]],
        house_fireplaces[r[3]], house_shelves[r[4]], house_desks[r[5]], house_openings[r[6]]);
}

std::string_view burglary_exits() { return burglary.exits_text; }

// True just once per episode: the count blocks further spawns until the reset.
bool take_alley_spawns() {
  if (burglary.alley_spawn_count >= 1) return false;
  burglary.alley_spawn_count = 1;
  return true;
}

bool take_roof_spawns() {
  if (burglary.roof_spawn_count >= 1) return false;
  burglary.roof_spawn_count = 1;
  return true;
}

void alley_after_exits() { register_names({"outside", alley_features[burglary.alley_rolls[3]].name}); }
void roof_after_exits() { register_names({"outside", roof_gardens[burglary.roof_rolls[3]].name}); }
void garden_after_exits() {
  if (burglary.current_entry >= 0) register_names({"leave", entry_names[burglary.current_entry]});
}
void house_after_exits() { register_names({"leave", house_has_door() ? "door" : "window"}); }
