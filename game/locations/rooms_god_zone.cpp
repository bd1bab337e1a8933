// The void a dead player wakes in, and the god zone's test rooms with their wandering space goblins and orks.
#include <array>

#include "locations/ferry.h"
#include "locations/room_model.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/item_pools.h"

namespace {

// Adds ten rooms to the look table, from the row table below and the hooks it points to. Three
// rooms have walk-in hooks that may pull one goblin and one ork into the player's room, so showing
// a room can change where creatures are. The two ferry rooms carry no description: their hooks
// hand over to sail_mystical_ferry and end the showing. The walk-ins compare creature rooms with
// row keys as plain strings, so a renamed key must be changed in the hooks too.
constexpr std::string_view god_zone = "god zone";

// A space goblin or ork placed by a spawner in one of the two neighbouring rooms may wander in.
void walk_in(std::string_view kind, int sides, std::string_view from_a, std::string_view from_b) {
  // Passes one time in `sides`: with 3 the remainders are 0, 1 and 2, and only 1 goes on. `sides`
  // must be at least 2, since 1 never yields a remainder of 1 and 0 divides by zero.
  if (platform::rand() % sides != 1) return;
  for (CreatureRecord& c : kind_instances(kind)) {
    if (c.active == 1 && (c.room == from_a || c.room == from_b)) {
      // The creature goes to the player's location, not to a key passed in, so world.location must
      // already name the room being shown. The return below keeps it to one creature per call; a
      // goblin drawn from room1 to room2 can later be drawn on to room3.
      c.room = world.location;
      print("A ", kind, " just walked into the area.\n");
      return;
    }
  }
}

bool room2_walk_ins() {
  creature_instance(CreatureFamily::cultist, 0, 0).readiness = 1;
  walk_in("space goblin", 3, "room1", "room3");
  walk_in("space ork", 2, "room1", "room3");
  return false;
}

bool room3_walk_ins() {
  walk_in("space goblin", 3, "room2", "room4");
  walk_in("space ork", 2, "room2", "room4");
  return false;
}

bool room4_walk_ins() {
  // The odds are the reverse of room2 and room3: here a goblin passes 1 time in 2 and an ork 1 in
  // 3.
  walk_in("space goblin", 2, "room1", "room3");
  walk_in("space ork", 3, "room1", "room3");
  return false;
}

// The row of room4 has no description, so this hook prints one in its place, adding the lantern
// only while its second_location is "nowhere".
void room4_lantern() {
  print("Northwest corner room. Beside the mist waits ", dye_light_aqua("a gem merchant"),
        ", his wares spread out on a\ncloth.\n");
  for (LightSourceRecord& lantern : light_sources) {
    if (lantern.id != "lantern 1a") continue;
    if (lantern.second_location == "nowhere") {
      print("A", dye_yellow(" lantern "), "floats in the mist in the centre of the floor.\n");
      // Written again at each showing under that condition, so the record agrees with the line
      // just printed.
      lantern.location = "room4";
    }
    return;
  }
}

// True ends the showing before registration and arrivals; the row accordingly registers nothing
// and prints no exits line. The argument alone tells the two crossings apart.
bool ferry_outbound() {
  sail_mystical_ferry(false);
  return true;
}

bool ferry_return() {
  sail_mystical_ferry(true);
  return true;
}

// The rows of room1 and room2 print a whole sentence for their exits, so `registered` lists the
// names separately and the two must be changed together.
constexpr std::array<RoomRow, 10> rows{{
    {.key = "the void",
     .zone = "deaths domain",
     .title = "The Void",
     .flags = "yn---",
     .exits = "respawn, end",
     .description = "Swirling mists surround you. You see almost nothing and feel almost nothing, only a faint\n"
                    "pull and push from every direction at once. Slowly a shimmer of light grows into a vortex\n"
                    "of colours and shapes, and two paths open before you: one leads back to respawn in the\n"
                    "world of the living, the other ends your journey here.\n"},
    {.key = "room1",
     .zone = god_zone,
     .title = "God Room Areas - Room One",
     .flags = "yn---",
     .registered = "east, north, northwest",
     .description = "This is the first of four rooms created for testing. The developer commands are available\n"
                    "from these rooms.\n",
     .exits_sentence = "Exits: east or north or northwest."},
    {.key = "arena of doom",
     .zone = god_zone,
     .title = "Arena of Doom",
     .flags = "yny--",
     .exits = "southeast",
     .description = "A vast arena opens around you. Its walls are carved with monsters and mythical creatures\n"
                    "in a dark material that bends the light, and the smooth black floor swallows every sound.\n"
                    "In the centre stands a dark pedestal, faint runes glowing on its sides. Here warriors are\n"
                    "tested beyond their limits.\n"},
    {.key = "room2",
     .zone = god_zone,
     .title = "God Room Box Area - Room Two",
     .flags = "yn---",
     .registered = "west, north",
     .description = "Walls of mist recede as you approach them. Alone in the centre of the room stands\n"
                    "a {a: box } that looks as though it could be climbed.\n",
     .exits_sentence = "Exits: west or north.",
     .special = room2_walk_ins},
    {.key = "room3",
     .zone = god_zone,
     .title = "God Zone - Room Three",
     .flags = "yy---",
     .exits = "west, south",
     .description = "This is the northeast corner, where a ferry, or something else using the timer function,\n"
                    "belongs.\n",
     .strong_light_only = true,
     .special = room3_walk_ins},
    {.key = "room4",
     .zone = god_zone,
     .title = "God Zone - Room Four",
     .flags = "nn---",
     .exits = "south, east, north",
     .describe = room4_lantern,
     .special = room4_walk_ins},
    {.key = "room5",
     .zone = god_zone,
     .title = "God Zone - Room Five",
     .flags = "nn---",
     .registered = "-",
     .description = "Numbers in every colour flicker in the air around you. Here you can choose your stats and\n"
                    "make your character your own by typing {y:char}. You could also type reset.\n",
     .no_exits_line = true},
    {.key = "god shoreline",
     .zone = god_zone,
     .title = "God Zone - The God Shoreline",
     .flags = "yn---",
     .exits = "ferry, portal",
     .description = "A beach of fine golden sand glitters in the bright sunlight. To the north a sea of mist\n"
                    "rolls against the shore, where a ferry waits at the waterline; in the opposite direction a\n"
                    "portal glows.\n"},
    {.key = "mystical ferry",
     .zone = god_zone,
     .title = "God Zone - Mystical Ferry",
     .flags = "nn---",
     .registered = "-",
     .no_exits_line = true,
     .special = ferry_outbound},
    {.key = "mystical ferry return",
     .zone = god_zone,
     .title = "God Zone - Mystical Ferry Return",
     .flags = "nn---",
     .registered = "-",
     .no_exits_line = true,
     .special = ferry_return},
}};

const RoomRegion region{rows};

}  // namespace
