// The Orlan rooms' own steps: settings beyond the model's columns, the guildmasters by the hour with their class
// hints, the keepers placed at every showing, the north gate's guards, the dark corridor and the cemetery.
#include "locations/orlan_room_hooks.h"

#include <array>
#include <string_view>

#include "alchemy/alchemy.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// When a guildmaster's room shows its class hint.
enum class Hint { always, while_present };

// Ties a guildmaster's room to the two records that stand for one person, the class that counts as
// a member and the words for joining. Both pointers must be set, since guildmaster_by_the_hour
// writes through them.
struct GuildOffice {
  std::string_view room;
  NpcRecord* person;  // the town's own guildmaster
  NpcRecord* role;    // the guildmaster as the guild commands see it
  std::string_view member_class;
  std::string_view join_words;
  Hint hint;
  bool unhide_after_hint;
};

const std::array<GuildOffice, 5> offices{{
    {"town of orlan - rogues guild guildmaster room", &galak, &rogue_trainer, "Rogue", "join rogues guild",
     Hint::while_present, false},
    {"town of orlan - mages guildmaster office", &areia, &mage_trainer, "Mage", "join mages guild", Hint::always,
     false},
    {"town of orlan - traders guild guildmaster office", &erin, &trader_trainer, "Trader", "join traders guild",
     Hint::always, true},
    {"town of orlan - fighters guild guildmasters office", &sandus, &fighter_trainer, "Fighter", "join fighters guild",
     Hint::while_present, false},
    {"town of orlan - cleric guildmaster quarters", &lara, &cleric_trainer, "Cleric", "join clerics guild",
     Hint::while_present, false},
}};

struct Keeper {
  std::string_view room;
  NpcRecord* person;
};

const auto keepers = std::to_array<Keeper>({
    {"town of orlan - rogues guild training room", &alchemist},
    {"town of orlan - inside alchemist shop", &alchemist},
    {"town of orlan - traders guild contracts room", &trader_clerk},
    {"town of orlan - bank interior", &bank_clerk},
    {"town of orlan - blacksmith interior", &blacksmith},
    {"town of orlan - inside clothes store", &clothes_store_assistant},
    {"town of orlan - inside jewellers shop", &jewellery_store_assistant},
    {"town of orlan - inside armour store", &armour_shop_assistant},
    {"town of orlan - inside weapon store", &weapons_shop_assistant},
});

// Moves a listed keeper to the current room, matched by exact key; in an unlisted room nothing
// changes. The alchemist has two rows but one record, so npc_room names whichever of those rooms
// was shown last. The constant false lets the hooks below return this call directly.
bool place_keeper() {
  for (const Keeper& keeper : keepers)
    if (keeper.room == world.location && keeper.person) keeper.person->npc_room = world.location;
  return false;
}

}  // namespace

void guild_quarters_off() { locations_state.guild_quarters = 1; }
void guild_quarters_on() { locations_state.guild_quarters = 2; }
void alchemy_next_door() { alchemy_station.alchemy_station_level = 0; }
void alchemy_station_12() { alchemy_station.alchemy_station_level = 12; }
void alchemy_station_18() { alchemy_station.alchemy_station_level = 18; }

void north_gate_unhide() {
  if (world.hidden != 2) return;
  print("The area is too well-lit and guarded for you to remain hidden. You come out of hiding.", "\n");
  world.hidden = 1;
}

void leave_hiding_on_its_own_line() {
  // The break is printed only while hidden is 2; without that test a visible player would get a
  // stray line break between the description and the hour's text.
  if (world.hidden == 2) print("\n");
  leave_hiding_in_crowd();
}

// The records change when the room is shown, not when the clock turns: shown at 8, Galak goes to
// "sleeping"; shown at 9, he is in his room again. A room without a row here changes nothing, and
// a missing room row counts as absent.
bool guildmaster_by_the_hour() {
  const RoomRow* row = find_room(world.location);
  for (const GuildOffice& office : offices) {
    if (office.room != world.location) continue;
    const bool present = row && in_day_window(row->day, calendar.clock_hours);
    const std::string_view where = present ? std::string_view(world.location) : std::string_view("sleeping");
    office.person->npc_room = std::string(where);
    office.role->npc_room = std::string(where);
    // At 22 the rogues' office prints no hint, while the mages' office still does. The class must
    // match exactly, so an Assassin is told to join the rogues guild and a Rogue to ask about
    // rank.
    if (present || office.hint == Hint::always) {
      const bool member = player.class_name == office.member_class;
      print(dye_grey("Try "), dye_yellow(member ? "ask about rank" : office.join_words), dye_grey(".\n"));
    }
    // Has to follow the print above: in the traders' office the hint comes first and the crowd's
    // line second.
    if (office.unhide_after_hint) leave_hiding_in_crowd();
  }
  return false;
}

bool alchemist_here() {
  place_keeper();
  workshop_rental.workshop_rent_room = world.location;
  return false;
}
bool trader_clerk_here() { return place_keeper(); }
bool bank_clerk_here() { return place_keeper(); }
bool blacksmith_here() {
  place_keeper();
  repair_help();
  return false;
}
bool clothes_assistant_here() { return place_keeper(); }
bool jewellery_assistant_here() { return place_keeper(); }
bool armour_assistant_here() { return place_keeper(); }
bool weapons_assistant_here() { return place_keeper(); }

constexpr std::string_view dark_corridor_lit =
    "A narrow, damp passage lined with tombs stretches away into the gloom. The air is cold and\n"
    "smells of old stone, and at the end of the passage stands a heavy, weathered iron door.\n";

// In the dark only the way back is printed and registered, catacombs to the south; the return
// keeps the door to the northwest from being named. Printed words and registered directions have
// to change together.
void dark_corridor_view() {
  if (world.light == "none") {
    print("It is too dark to see anything. You might need a light source to navigate this area safely.\n");
    print_exits_line("catacombs");
    register_exit_list("south");
    return;
  }
  print(dark_corridor_lit);
  print_exits_line("catacombs, door");
  register_exit_list("south, northwest");
}

void cemetery_night_rolls() {
  const RoomRow* row = find_room(world.location);
  // Returning early takes both a row and an hour inside its window, so a missing row counts as
  // night. Hours 6 and 22 stop here, 5 and 23 go on.
  if (row && in_day_window(row->day, calendar.clock_hours)) return;
  // The three rolls share one field, so each spawn call must run before the next roll overwrites
  // its number.
  spawn_state.spawn_roll_undead = platform::rand() % 5;
  spawn_zombie();
  spawn_state.spawn_roll_undead = platform::rand() % 7;
  spawn_skeleton();
  spawn_state.spawn_roll_undead = platform::rand() % 25;
  spawn_vampire_spawn();
  ready_vampire_spawn_here();
}

void room_town_of_orlan_cemetery() { run_room("town of orlan - cemetery"); }
