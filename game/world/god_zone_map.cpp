// The developer console's map of the God Zone: four rooms, the player's one marked X.
#include <array>
#include <string_view>

#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/people.h"

namespace {

// Pairs a room key with the two map lines that change from room to room; the border, title and
// godshore lines are the same for all rooms and sit in the print call.
struct GodZoneRow {
  std::string_view room;
  std::string_view upper;
  std::string_view lower;
};

// The unmarked map must stay the last row, because the print function takes its fallback from the
// back of the array.
constexpr std::array<GodZoneRow, 5> god_zone_rows{{
    {"room4", "      X--O ~~~ ferry ~~~~ O\t\t \n", "      O--O\t\t\t\t\t\t\t \n"},
    {"room3", "      O--X ~~~ ferry ~~~~ O\t\t \n", "      O--O\t\t\t\t\t\t\t \n"},
    {"room1", "      O--O ~~~ ferry ~~~~ O\t\t \n", "      X--O\t\t\t\t\t\t\t \n"},
    {"room2", "      O--O ~~~ ferry ~~~~ O\t\t \n", "      O--X\t\t\t\t\t\t\t \n"},
    {"", "      O--O ~~~ ferry ~~~~ O\t\t \n", "      O--O\t\t\t\t\t\t\t \n"},
}};

}  // namespace

void print_god_zone_map() {
  // Starting on the unmarked row means a location that matches no key still prints a whole map,
  // just without an X.
  const GodZoneRow* row = &god_zone_rows.back();
  for (const GodZoneRow& r : god_zone_rows) {
    if (!r.room.empty() && r.room == world.location) {
      row = &r;
      break;
    }
  }
  print("+------------------------------------+\n", "|>      This is the God Zone map\t<|\n",
        "+------------------------------------+\n", "\t\t\t\t\t\t\t\t\t \n", row->upper,
        "      |  |            (godshore)\t \n", row->lower, "\t\t\t\t\t\t\t\t\t \n");
}
