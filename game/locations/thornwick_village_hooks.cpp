// What the Thornwick village rooms do beyond their rows: the hours of their texts and people, hints and fixtures.
#include "alchemy/alchemy.h"
#include "locations/fixtures.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "locations/thornwick_hooks.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/room_exits.h"
#include "world/trade_state.h"

namespace {

// Both ends count and minutes do not: 8 to 21 holds from 8:00 to 21:59. A span across midnight
// such as 22 to 6 would never hold, so the night texts are reached through the else branch of a
// daytime test.
bool hours_between(int first, int last) { return calendar.clock_hours >= first && calendar.clock_hours <= last; }

// Places a person at this hour, or sends them to bed.
void place_by_hours(NpcRecord& person, bool here) { person.npc_room = here ? world.location : "sleeping"; }

// Members of the class are pointed to their rank, everyone else to the given command for joining.
// The class name must match the player's exactly.
void class_hint(std::string_view class_name, std::string_view join_words) {
  if (player.class_name == class_name) {
    print(dye_grey("Try "), dye_yellow("ask about rank"), dye_grey(".\n"));
  } else {
    print(dye_grey("Try "), dye_yellow(join_words), dye_grey(".\n"));
  }
}

}  // namespace

void village_square_state() {
  // These settings last until another room changes them, so the square writes them afresh on each
  // call and does not rely on where the player came from.
  locations_state.on_space_station = 1;
  locations_state.respawn_stable_index = 2;
  locations_state.save_allowed = 1;
}

void village_square_text() {
  // Decided once, so that the opening words and the closing line agree on the time of day.
  const bool day = hours_between(8, 21);
  print(day ? "Warm sunlight" : "Pale moonlight");
  // The text starts with a space because it continues the sentence begun by the sunlight or
  // moonlight above.
  print_marked_up(
      " falls on a small green of short-cut grass, ringed by weathered homes. In\n"
      "its centre stands an old, worn stone statue of a tall adventurer, one hand raised to the\n"
      "stars; the hand has only three fingers. Beside it a stone well creaks as its bucket sways\n"
      "in the breeze, and on the statue's other side stands an old, worn stone {b:sundial}.\n");
  print(day ? "Faint voices and footsteps drift to you on the wind.\n"
            : "The smell of woodsmoke from indoor fireplaces hangs in the cool night air.\n");
}

bool village_square_fixtures() {
  // The pending flag makes the reset happen once: it is set to 0 after the message, so later
  // visits skip this block until something sets it to 1 again.
  if (locations_state.map_reset_pending == 1) {
    reset_map();
    print(dye_red("Welcome to Thornwick Village, your map has been reset.\n"));
    locations_state.map_reset_pending = 0;
  }
  // The sundial is placed through npc_room, the same way as a person.
  sundial.npc_room = world.location;
  return false;
}

// Undoes the 2 set by the inn, whose way out leads here.
void inn_front_state() { locations_state.save_allowed = 1; }

// The night text runs from ten in the evening until seven in the morning.
void inn_front_text() {
  if (hours_between(7, 21)) {
    print("Warm laughter and the murmur of people talking echo out from within, a welcome sound.\n");
  } else {
    print(
        "The light from within is dimmed at this time of the night; perhaps in the morning it will\n"
        "be livelier.\n");
  }
}

void thornwick_inn_state() { locations_state.save_allowed = 2; }

// Ernie and the trainer are placed at any hour, in keeping with the inn doors, which have no
// hours. Only a Rogue gets a hint; other classes are told nothing, unlike with class_hint.
bool thornwick_inn_people() {
  if (player.class_name == "Rogue") print(dye_grey("You can "), dye_yellow("ask about rank"), dye_grey(".\n"));
  ernie.npc_room = world.location;
  rogue_trainer.npc_room = world.location;
  return false;
}

void outside_blacksmith_text() {
  if (hours_between(10, 18)) {
    print(
        "Warm light and the steady rhythm of hammer on steel spill out through the half-open doors;\n"
        "a good place to have your gear mended or to look for a new blade.\n");
  } else {
    print("The forge is quiet and dark, and the smith has retired for the night.\n");
  }
}

// No hour is tested here, because the door outside keeps them. A player who is already inside at
// closing time still finds everyone present.
bool blacksmith_interior_people() {
  class_hint("Fighter", "join fighters guild");
  blacksmith.npc_room = world.location;
  mara.npc_room = world.location;
  fighter_trainer.npc_room = world.location;
  return false;
}

// Sets the station level back to 0 after the workshop, whose only door leads here. It also notes
// this room as the one the workshop rental belongs to.
void alchemists_interior_state() {
  alchemy_station.alchemy_station_level = 0;
  workshop_rental.workshop_rent_room = world.location;
}

bool alchemists_interior_people() {
  alchemist.npc_room = world.location;
  return false;
}

// Level 5 holds until alchemists_interior_state sets it to 0 again on the way out.
void alchemists_workshop_state() { alchemy_station.alchemy_station_level = 5; }

void outside_house_state() { locations_state.save_allowed = 1; }

// Uses the same ownership test as the text below and the door check, so the title changes as soon
// as the house is owned.
std::string outside_house_title() {
  if (property_ownership.thornwick_house_owned == 2) return "Thornwick Village - Outside House of " + player.first_name;
  return "Thornwick Village - Outside Abandoned House";
}

void outside_house_text() {
  if (property_ownership.thornwick_house_owned == 2) {
    print("The door looks welcoming.\n");
  } else {
    print_marked_up("A small {b:signpost} stands at the front of the house.\n");
  }
}

// The hours match the store's door rule, 9 to 18, so the lit windows mean the door will open.
// Change both together.
void outside_general_store_text() {
  if (hours_between(9, 18)) {
    print(
        "Light shines from the ground-floor windows, and from an upper window someone could\n"
        "overlook the whole village.\n");
  } else {
    print("Only a dim light shows in a lone upper window against the night sky.\n");
  }
}

// Besides printing, this places the storekeeper, the mage trainer and Drogan, using the same
// `open` as the text. general_store_people reads that placement, so this has to run before it.
void general_store_text() {
  const bool open = hours_between(9, 18);
  if (open) {
    print_marked_up(
        "Behind a sturdy counter the {a:storekeeper}, a wiry man, tallies goods on a ledger and\n"
        "gives you a nod. A trader {a:clerk} lounges behind a small desk in the corner.\n");
  } else {
    print("The night sky shines through the windows, the store is quiet, no one is here.\n");
  }
  place_by_hours(general_store_assistant, open);
  place_by_hours(mage_trainer, open);
  place_by_hours(drogan, open);
}

bool general_store_people() {
  // Tests where the storekeeper was placed, not the hour, so the hints follow whatever
  // general_store_text decided.
  if (general_store_assistant.npc_room == world.location) {
    print(dye_grey("Try the command "), dye_yellow("talk to storekeeper"), dye_grey(".\n"));
    // Written out here instead of calling class_hint, which ends its line, while this sentence
    // goes on with the clerk and the goods.
    const bool mage = player.class_name == "Mage";
    print(dye_grey("Try "), dye_yellow(mage ? "ask about rank" : "join mages guild"), dye_grey(". "));
    print(dye_grey("Or try "), dye_yellow("talk to clerk"), dye_grey(" or try "), dye_yellow("buy items"),
          dye_grey(".\n"));
  }
  trader_clerk.npc_room = world.location;
  return false;
}

void stables_text() {
  mention_stable_map();
  print("\n");
  mention_stable_notice();
}

void outside_chapel_state() { locations_state.holy_place = 1; }

// The chapel's only way out leads to the room that sets this back to 1.
void inside_chapel_state() { locations_state.holy_place = 2; }

void inside_chapel_text() {
  // The book is put here at any hour; only the priestess and the cleric trainer depend on the
  // time.
  book_of_gods.location = world.location;
  const bool open = hours_between(8, 18);
  if (open) {
    print(dye_aqua("Priestess Zenna"),
          " tends the altar with a\n"
          "gentle smile, a calm and comforting aura about her.\n");
  } else {
    print(
        "The chapel is empty at this\n"
        "hour. The pews stand silent in the gloom and the candles on the altar have burned low;\n"
        "only the faint smell of incense tells of the day's prayers.\n");
  }
  place_by_hours(priestess, open);
  place_by_hours(cleric_trainer, open);
}

bool inside_chapel_people() {
  // Relies on inside_chapel_text having placed the priestess for this hour. When she is asleep,
  // neither the healing hint nor the guild hint is shown.
  if (priestess.npc_room == world.location) {
    print(dye_grey("Try the command "), dye_yellow("talk to priestess"), dye_grey(" or "), dye_yellow("heal wounds"),
          dye_grey(".\n"));
    class_hint("Cleric", "join clerics guild");
  }
  return false;
}

void eastern_woods_edge_text() {
  mention_caravan_sign();
  show_passenger_caravan();
}

// The gnome is away from midnight through 8:59 and present from 9:00 until midnight. Both branches
// set his room, so an earlier placement never lingers.
void northern_woods_edge_text() {
  if (calendar.clock_hours < 9) {
    print("The woods are quiet at this time, the gnome who usually stands by the signpost is not here.\n");
    gnome.npc_room = "sleeping";
    return;
  }
  print("A ", dye_light_blue("small bearded man"),
        " in a green cloak stands by the signpost, scanning the woods as if\n"
        "waiting for someone. He glances at you as you pass.\n");
  gnome.npc_room = world.location;
}

bool northern_woods_edge_hint() {
  // The counterpart of the test in northern_woods_edge_text: at hour 8 he is asleep and no hint
  // appears, at hour 9 he is there and it does. Change both together.
  if (calendar.clock_hours > 8) print(dye_grey("Try the command "), dye_yellow("talk to gnome"), dye_grey(".\n"));
  return false;
}
