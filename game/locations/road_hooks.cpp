// What the road rooms do beyond their rows: the gates and the guard tower by the hour, the meadow, the lighthouse.
#include "locations/road_hooks.h"
#include "locations/locations_state.h"

#include <array>
#include <string_view>

#include "locations/fixtures.h"
#include "locations/locations.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/trade_state.h"

namespace {

// Prints and updates what changes in the road rooms with the hour, the player's hiding and the
// state of the meadow. The gate passage finds its row by world.location, asks the clock whether
// the gate is barred and prints the matching text. It also records the guards' post in
// guard_post_room, which the guard tower sets as well. The meadow functions share
// vast_meadow_waterlogged: the reset makes it 1, the roll can raise it to 2, and the title and
// text read it. The lighthouse depends on the clock alone.
struct GateRoom {
  // Compared whole with world.location, so it must match the room's key letter for letter.
  std::string_view key;
  bool barred_from_22;  // the gate outside Tenate's south gate shuts two hours before the others
  bool esu;             // the passenger caravan and the caravan sign
  // Goes through plain print, so colour marks do not belong in this text.
  std::string_view shut;
  std::string_view open;  // marked up: the guards are coloured
};

// The size must equal the number of rows, because a spare entry would have an empty key. The order
// of the rows does not matter, as the keys are distinct.
constexpr std::array<GateRoom, 9> gate_rooms{{
    {"thornwick caravan route - esu west gate", false, true,
     "A guardhouse stands nearby beside the gate, its door shut tight for the night. You will have to try \n"
     "again in the morning if you want entrance to Esu.\n",
     "A guardhouse stands nearby beside the gate, its door open. A couple of {a:guards} stand by the main wooden \n"
     "gate waving people through.\n"},
    {"tenate caravan route - esu north gate", false, true,
     "To the south a guardhouse stands beside the gate to Esu, its door shut tight for the night. You will \n"
     "have to try again in the morning if you want entrance to Esu.\n",
     "A guardhouse stands nearby beside the gate, its door open. A couple of {a:guards} stand by the main\n"
     "wooden gate waving people through.\n"},
    {"tenate caravan route - outside tenate south gate", true, false,
     "The gate is barred for the night, portcullis lowered and torches flickering in iron brackets\n"
     "on the towers. A few guards stand watch, their lanterns casting long shadows across the quiet\n"
     "road outside.\n",
     "The gate stands open and busy. Carts rumble through, merchants shout greetings, and {lb:guards} \n"
     "wave familiar traders onward while checking the occasional newcomer. The steady clatter of\n"
     "hooves and voices fills the warm stone passage.\n"},
    {"orlan caravan route - esu south gate", false, true,
     "A guardhouse stands beside the gate to Esu, its door shut tight for the night. You will \n"
     "have to try again in the morning if you want entrance to Esu.\n",
     "A guardhouse stands nearby beside the gate, its door open. A couple of {a:guards} stand by the main \n"
     "gate waving people through.\n"},
    {"orlan caravan route - outside orlan north gate", false, false,
     "A stone guardhouse is built into the side of the wall, its door is shut and no \n"
     "lights shine from its windows.Maybe in the morning the guards will be around if you want to \n"
     "enter Orlan.\n",
     "A stone guardhouse built into the side of the wall has its door open. Noise comes \n"
     "from within, and a few guards lounge outside it.There are also two {a:guards} by the main gate waving \n"
     "people through.\n"},
    {"orlan-dengin caravan route - outside orlan west gate", false, false,
     "A stone guardhouse is built into the side of \n"
     "the wall, its door is shut and no lights shine from its windows.Maybe in the morning the guards will be\n"
     "around if you want to enter Orlan.\n",
     "A stone guardhouse built into the side of \n"
     "the wall has its door open. Noise comes from within, and a few guards lounge outside it. There are also\n"
     "two {a:guards} by the main gate waving people through.\n"},
    {"orlan-yarom caravan route - outside orlan east gate", false, false,
     "A stone guardhouse is built into the side of the wall, its door \n"
     "is shut and no lights shine from its windows.Maybe in the morning the guards will be around if you \n"
     "want to enter Orlan.\n",
     "A stone guardhouse built into the side of the wall has its door \n"
     "open. Noise comes from within, and a few guards lounge outside it.There are also two {a:guards} by the \n"
     "main gate waving people through.\n"},
    {"tenate-esora caravan route - outside tenate east gate", false, false,
     "A stone guardhouse with a slate roof is \n"
     "built against the side of the wall near the main gate. Its door is shut and no lights shine from \n"
     "its windows. Maybe in the morning the guards will be around.\n",
     "A stone guardhouse with a slate roof \n"
     "resides against the side of the wall. Its door is wide open. A few guards lounge outside it and \n"
     "there are also two {a:guards} by the main gate waving people through.\n"},
    {"tenate-alysi caravan route - outside tenate west gate", false, false,
     "A guardhouse stands against the town wall, its door shut and its windows \n"
     "dark. Maybe in the morning the guards will be around.\n",
     "A guardhouse stands against the town wall, its door \n"
     "open. A few guards lounge outside it, and two {a:guards} by the main gate wave people through.\n"},
}};

// Returns a pointer into the static table, or null when the player is not in one of the gate
// rooms.
const GateRoom* gate_room_here() {
  for (const GateRoom& gate : gate_rooms)
    if (gate.key == world.location) return &gate;
  return nullptr;
}

// Works on whole hours. At 23 only the gate outside Tenate's south gate is barred; from 0 to 6 all
// of them are; at 7 all of them open. The late hours need their own test because the night runs
// over midnight, where the hour falls back to 0.
bool gate_barred(const GateRoom& gate) {
  const int hour = calendar.clock_hours;
  return (hour >= 0 && hour < 7) || (gate.barred_from_22 && hour >= 22);
}

}  // namespace

void gate_room_passage() {
  const GateRoom* gate = gate_room_here();
  // In any other room nothing is printed and guard_post_room keeps its value.
  if (gate == nullptr) return;
  if (gate_barred(*gate)) {
    print(gate->shut);
    // No gate room has this key, so a post left from an earlier visit by day does not linger at a
    // shut gate.
    locations_state.guard_post_room = "nowhere";
  } else {
    // The open texts hold marks such as {a:guards}, which plain print would not be told to colour.
    print_marked_up(gate->open);
    locations_state.guard_post_room = world.location;
    // The caravan is shown only while the gate is open, but the sign below is mentioned at any
    // hour. Both come after the gate's own text.
    if (gate->esu) show_passenger_caravan();
  }
  if (gate->esu) mention_caravan_sign();
}

bool guard_tower_watch() {
  // Unlike at the gates, the clock is not asked: the tower is a guard post day and night.
  locations_state.guard_post_room = world.location;
  // Only the value 2 counts as hidden here. Setting it to 1 also means that the message is not
  // repeated on the next call, unless the player hides again.
  if (world.hidden == 2) {
    print(
        dye_grey("A guard notices you in the shadows and nudges his fellow guard whilst pointing at you. \n"
                 "You are forced out of hiding.\n"));
    world.hidden = 1;
  }
  // The result is the same whether or not the player was found.
  return false;
}

// An even number floods the meadow and an odd one leaves it at 1, to be rolled again on the next
// call. Once it is 2 the first test returns at once, so the flood lasts until reset_vast_meadow.
// Roll before asking for the title and the text, since a roll between the two could put a dry
// title over the flooded description.
void vast_meadow_roll() {
  if (locations_state.vast_meadow_waterlogged != 1) return;
  if (platform::rand() % 2 == 0) locations_state.vast_meadow_waterlogged = 2;
}

// Tests for 2 just as vast_meadow_text does, so that title and description agree; any other value
// reads as dry.
std::string vast_meadow_title() {
  return locations_state.vast_meadow_waterlogged == 2 ? "Thornwick Caravan Route - Waterlogged Vast Meadow"
                                                      : "Thornwick Caravan Route - Vast Meadow";
}

void vast_meadow_text() {
  // The flooded text tells the player to swim southeast, so it has to follow the same state as the
  // title.
  if (locations_state.vast_meadow_waterlogged == 2) {
    print(
        "The road presses on southeast through the endless grassland, but here the land lies low\n"
        "and wet. To the north the gentle river has overflown its banks, and its water has spread\n"
        "across the meadow in a wide, still sheet that mirrors the sky. The grass stands half\n"
        "drowned, and the summer scents are heavy with mud.\n"
        "The meadow is waterlogged, you will have to swim to continue to the southeast. Beneath the\n"
        "water you can still make out old hoofprints and the ruts of wagon wheels, running on to\n"
        "the southeast where the road rises out of the flood. The way back northwest is dry.\n");
    return;
  }
  print(
      "The road presses on southeast through endless grassland that rolls away under a wide sky.\n"
      "To the north a gentle river winds from east to west, its water glinting between the reeds\n"
      "on its banks. The air is full of the scents of summer: warm grass, clover and wildflowers,\n"
      "and the hum of bees. Old hoofprints are pressed into the ground beside the road, and the\n"
      "ruts of countless wagon wheels run deep along it, worn by the caravans that have passed\n"
      "this way for many years. The road leads back northwest and on to the southeast.\n");
}

// Makes the meadow dry and opens it to the roll again, which acts on the value 1 alone.
void reset_vast_meadow() { locations_state.vast_meadow_waterlogged = 1; }

// Prints one of two views, chosen by the hour without regard to the minutes.
void lighthouse_by_the_hour() {
  const int hour = calendar.clock_hours;
  // The light burns from 21:00 until 8:59 and is off from 9:00 until 20:59, twelve hours each. The
  // two tests are joined by "or" because the lit span crosses midnight; with "and" no hour could
  // satisfy both.
  if (hour <= 8 || hour >= 21) {
    print(
        "To the southeast, over the darkness of\n"
        "the sea you the bright light of a lighthouse, illuminating the surface of the sea and surrounding rocks \n"
        "all the way to the nearby shore to the south.\n");
  } else {
    print(
        "To the southeast you can see a \n"
        "lighthouse on a small rocky outcropping from the sea, its light off for now as the sunlight gazes \n"
        "across the sea.\n");
  }
}
