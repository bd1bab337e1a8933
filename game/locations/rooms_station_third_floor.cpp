// The space station's dark third floor: the lift car, the wrecked time-research rooms, the trolls and the portal.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/lights.h"

namespace {

// The lift car does not use this zone but spells out its own, and that text must match the second
// floor's lift constant for the cars to share one zone.
constexpr std::string_view third_floor = "space station 3rd floor";

// Returns a reference, so assigning through it changes the shared creature record. letter is a
// zero-based number here, as the loops below count from 0.
CreatureRecord& troll(int letter) { return creature_instance(CreatureFamily::troll, 0, letter); }
CreatureRecord& space_ork(int letter) { return creature_instance(CreatureFamily::ork, 0, letter); }

void set_space_ork_readiness(int readiness) {
  for (int i = 0; i < instances_per_kind; ++i) space_ork(i).readiness = readiness;
}

// The lift car sets the orks to 0 and the landing sets them to 8, so the value follows which side
// of the lift door the player reached last. Trolls are not reset here.
bool lift_car_readiness() {
  set_space_ork_readiness(0);
  return false;
}

void landing_troll_readiness() {
  // Letters 0 to 2 are set, one more than troll_walks_in considers: the third troll gets the
  // readiness but is not moved by that function.
  for (int i = 0; i < 3; ++i) troll(i).readiness = 8;
}

bool landing_ork_readiness() {
  set_space_ork_readiness(8);
  return false;
}

// One of the two roaming trolls may walk in from a neighbouring room; true when one did.
bool troll_walks_in(std::initializer_list<std::string_view> sources) {
  // About half the calls stop here. The draw comes before the trolls are looked at, so a call uses
  // up a random number even when no troll is near.
  if (platform::rand() % 2 != 1) return false;
  for (int letter = 0; letter < 2; ++letter) {
    CreatureRecord& t = troll(letter);
    // A troll already in the room is passed over, which gives the other one a chance. Take the
    // intersection, with troll 0 in the temporal corridor and troll 1 in the temporal control room
    // entry: a draw of 1 brings in troll 0 and returns; on a later call that draws 1, troll 0 is
    // skipped and troll 1 comes in.
    if (t.active != 1 || t.room == world.location) continue;
    bool from_source = false;
    // Room names are compared as exact text, so a misspelt source would match nothing and raise no
    // error.
    for (std::string_view s : sources) from_source = from_source || t.room == s;
    if (!from_source) continue;
    // The move happens before the light test, so a troll is just as present in the dark; the
    // player gets footsteps instead of its name.
    t.room = world.location;
    if (glow_orb_lit() == 2) {
      print("A ", dye_light_green("btc troll"), " just walked into the area.\n");
    } else {
      print("You hear some loud thumping footsteps, as if something heavy just walked into the area.\n");
    }
    return true;
  }
  return false;
}

// Orks get their arrival call just when no troll came in. No spawn is made here, and false also
// covers the case where an ork arrived.
bool intersection_walk_in() {
  if (troll_walks_in({"temporal corridor", "temporal control room entry"})) return true;
  space_ork_arrives();
  return false;
}

bool control_room_entry_walk_in() { return troll_walks_in({"intersection of time", "temporal control heart"}); }

// Source lists are written by hand, not taken from the exits in the table, so a changed passage
// must be repeated here. The time dilation chambers are a source but have no walk-in of their own,
// so these functions can take a troll out of them but not put one back.
bool control_heart_walk_in() {
  return troll_walks_in({"temporal control room entry", "time dilation chambers", "chronal containment entry"});
}

bool containment_entry_walk_in() { return troll_walks_in({"temporal control room entry", "temporal control heart"}); }

// The newline outside the test closes the portal room's description, which ends without one,
// whether or not Corvin is there.
void corvin_slate_notice() {
  if (corvin_slate_records.pool[0].room == world.location) {
    print(" You see someone here, maybe you can ", dye_yellow("talk to corvin"), ".");
  }
  print("\n");
}

constexpr ArrivalStep space_orks(int sides) {
  return {SpawnFamily::orks, sides, spawn_space_ork, space_ork_arrives, 0, nullptr};
}

// The landing uses two hooks, state for the trolls and special for the orks. Rooms with a walk-in
// function have no arrivals entry, so that function does all their arrival work. The size must
// equal the number of rows, or the table fails to compile or ends in a blank row.
constexpr std::array<RoomRow, 13> rows{{
    {.key = "lift nexus 3rd floor",
     .zone = "space station - lift",
     .title = "Lift Nexus 3rd Floor",
     .flags = "yn--n",
     .exits = "exit, up",
     .registered = "north, up",
     .description = "Inside the lift car the floor indicators still glow, but the time-travel interface is\n"
                    "dead; the lift now only travels up and down.\n",
     .special = lift_car_readiness},
    {.key = "outside lift nexus 3rd floor",
     .zone = third_floor,
     .title = "Outside Lift Nexus 3rd Floor",
     .flags = "yy--y",
     .exits = "north, lift",
     .registered = "north, south",
     .description = "The lift's landing lies among broken temporal flux regulators and scorched, dark panels.\n"
                    "Only the glow of the orb lights the way; a barely visible path leads north.\n",
     .state = landing_troll_readiness,
     .special = landing_ork_readiness},
    {.key = "temporal corridor",
     .zone = third_floor,
     .title = "Temporal Corridor",
     .flags = "yy--y",
     .exits = "north, south",
     .arrivals = {space_orks(4)},
     .description = "A corridor leads north from the lift into parts unexplored. Dead temporal stabilisers line\n"
                    "the walls, monitoring screens lie smashed, and loose cables spark above the steady hum of\n"
                    "the orb.\n"},
    {.key = "intersection of time",
     .zone = third_floor,
     .title = "Intersection of Time",
     .flags = "yy--y",
     .exits = "northeast, south",
     .description = "A junction strewn with temporal phase shifters. A few dead control panels still blink\n"
                    "weakly.\n",
     .special = intersection_walk_in},
    {.key = "temporal control room entry",
     .zone = third_floor,
     .title = "Temporal Control Room Entry",
     .flags = "yy--y",
     .exits = "north, southwest",
     .description = "Control interfaces lie smashed among residues of temporal energy. Debris, crude markings\n"
                    "and the discarded weapons of BTC trolls are everywhere.\n",
     .special = control_room_entry_walk_in},
    {.key = "temporal control heart",
     .zone = third_floor,
     .title = "Temporal Control Heart",
     .flags = "yy--y",
     .exits = "northwest, west, south",
     .description = "The central console lies wrecked, its wires sparking. Timeline screens are smashed, and\n"
                    "troll graffiti and scorch marks cover what is left.\n",
     .special = control_heart_walk_in},
    {.key = "time dilation chambers",
     .zone = third_floor,
     .title = "Time Dilation Chambers",
     .flags = "yy--y",
     .exits = "southeast",
     .description = "The chambers have been broken open and chaotic temporal fields ripple through them. Debris\n"
                    "half blocks the way southeast; troll footprints and a forgotten troll gadget lie in the\n"
                    "dust.\n"},
    {.key = "chronal containment entry",
     .zone = third_floor,
     .title = "Chronal Containment Entry",
     .flags = "yy--y",
     .exits = "east, west",
     .description = "The aftermath of a battle: containment units broken open, troll-sized footprints\n"
                    "everywhere and the safety protocols disabled.\n",
     .special = containment_entry_walk_in},
    {.key = "chronal safety depths",
     .zone = third_floor,
     .title = "Chronal Safety Depths",
     .flags = "yy--y",
     .exits = "east, southwest",
     .description = "The safety systems here have been destroyed, and the remains of troll tools lie among the\n"
                    "wreckage.\n"},
    {.key = "security junction",
     .zone = third_floor,
     .title = "Security Junction",
     .flags = "yy--y",
     .exits = "east, northeast",
     .description = "A partly damaged junction under emergency lighting. A tampered but intact security door\n"
                    "leads east, and beyond a protection screen to the south lies the dark time portal room.\n"},
    {.key = "portal preparation chamber",
     .zone = third_floor,
     .title = "Portal Preparation Chamber",
     .flags = "yy--y",
     .exits = "east, west, southwest",
     .description = "Idle consoles for calibrating time jumps line the walls. A broken forcefield that once\n"
                    "barred the way east flickers feebly, a warning sign about temporal hazards blinks beside\n"
                    "it, and the air smells of ozone.\n"},
    {.key = "time portal room",
     .zone = third_floor,
     .title = "Time Portal Room",
     .flags = "yy--y",
     .exits = "northeast",
     .description = "Dark, dead portals stand here, largely intact among knocked-over consoles and troll\n"
                    "graffiti.\n"},
    {.key = "dimensional time portal room",
     .zone = third_floor,
     .title = "Dimensional Time Portal Room",
     .flags = "yy--y",
     .exits = "west, portal",
     .description = "Untouched by the trolls, the dimensional time-travelling {lp:portal} still flickers in the\n"
                    "middle of the room, its power wavering as it struggles to hold its shape.\n"
                    "If only the power could stabilize.",
     .describe = corvin_slate_notice},
}};

// Built at start-up from the finished constexpr table, so a room added to rows needs no further
// step here.
const RoomRegion region{rows};

}  // namespace
