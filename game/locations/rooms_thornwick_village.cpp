// Thornwick village, where the player arrives from the new dimension.
#include <array>

#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "mapper_link/mapper_link.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/people.h"

namespace {

// Puts together the village square from three hooks that its single table row names: one sets
// location state, one prints the description and one does the work that depends on game state. The
// text has a day and a night form, both picked by the same hour test, which counts the hours 8 to
// 21 inclusive as day, so 21 still gives sunlight and 22 gives moonlight.
bool daytime() { return calendar.clock_hours >= 8 && calendar.clock_hours <= 21; }

void village_square_state() {
  locations_state.on_space_station = 1;
  locations_state.respawn_stable_index = 2;
  locations_state.save_allowed = 1;
}

void village_square_text() {
  print(daytime() ? "Warm sunlight" : "Pale moonlight");
  // This text begins with a space and a lower-case verb because it finishes the sentence that the
  // day or night words opened; those words must therefore stay without a line break.
  print_marked_up(
        " falls on a small green of short-cut grass, ringed by weathered homes. In its centre\n"
        "stands an old, worn stone statue of a tall adventurer, one hand raised to the stars; the hand has only\n"
        "three fingers. Beside it a stone well creaks as its bucket sways in the breeze, and on the statue's\n"
        "other side stands an old, worn stone {b:sundial}.\n");
  print(daytime() ? "Faint voices and footsteps drift to you on the wind.\n"
                  : "The smell of woodsmoke from indoor fireplaces hangs in the cool air.\n");
}

bool village_square_fixtures() {
  // Only the value 1 triggers the reset, and the flag is cleared at the end of the branch. Without
  // that, each run of this hook would reset the room file and print the welcome again.
  if (locations_state.map_reset_pending == 1) {
    reset_room_file();
    print(dye_red("Welcome to Thornwick Village, your map has been reset.\n"));
    locations_state.map_reset_pending = 0;
  }
  // Set on each run, whether or not a map reset was pending.
  npcs[42].npc_room = "village square";
  return false;
}

constexpr std::array<RoomRow, 1> rows{{
    {.key = "village square",
     .zone = "thornwick village",
     .title = "Thornwick Village - Village Square",
     .inside = 1,
     .flags = "ynyyy",
     .exits = "north, east, south, west",
     .state = village_square_state,
     .describe = village_square_text,
     .special = village_square_fixtures},
}};

// The rows are constexpr, so they are ready before any start-up code that builds this object can
// run.
const RoomRegion region{rows};

}  // namespace
