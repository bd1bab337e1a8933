// The hooks of the Esu, village and wilds rooms: the exits that searches open and the texts that go with them.
#include "locations/village_hooks.h"

#include <array>

#include "crime/crime.h"
#include "crime/search.h"
#include "locations/fixtures.h"
#include "locations/room_model.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/trade_state.h"

// Supplies the parts of rooms that change with search finds, ownership, light and the hour. The
// search hooks compare a found flag with 2 and otherwise give the closed form; the sarcophagus
// text and the mausoleum exits read the same flag, so they change together. The day hooks take the
// day window from the room's row and test the clock against it. The finds and the ownership are
// only read here, while the pond pair writes swim_state.in_pond.
void sarcophagus_line() {
  if (search_state.mausoleum_lever_found == 2)
    print("The sarcophagus is open, revealing a hidden staircase leading down into darkness.\n");
}

std::string_view mausoleum_exits() {
  return search_state.mausoleum_lever_found == 2 ? "outside, stairs down" : "outside";
}

std::string_view collapsed_chamber_exits() {
  return search_state.rubble_gap_found == 2 ? "northwest, south" : "northwest";
}

void line_break() { print("\n"); }

void repair_help_by_day() {
  const RoomRow* row = find_room(world.location);
  // A location without a row counts as not being day, so no help is offered.
  if (row && in_day_window(row->day, calendar.clock_hours)) repair_help();
}

namespace {

// One farmhouse's texts, two by owner and four by owner and hour, chosen by the room key.
struct Farmhouse {
  std::string_view key;
  // A pointer to a member, not a value: the table stays constant while the owner is read from
  // property_ownership at the time of printing.
  int PropertyOwnership::*owned;
  std::string_view abandoned;
  std::string_view own;
  std::string_view abandoned_day;
  std::string_view abandoned_night;
  std::string_view own_day;
  std::string_view own_night;
};

constexpr std::array<Farmhouse, 2> farmhouses{{
    {"esora outskirts - farmhouse", &PropertyOwnership::esora_farmhouse_owned,
     "A thatched farmhouse of stone stands here, long abandoned. Its door hangs crooked, weeds\n"
     "grow through the yard and the shutters have fallen from the windows.\n",
     "Your farmhouse of thatch and stone stands here, well kept, with a swept yard and smoke\n"
     "curling from the chimney.\n",
     "A warm breeze blows across the yard, and birds sing in the thatch.\n",
     "A cool wind blows at the dark, empty windows.\n", "The farmhouse looks warm and comfortable in the sun.\n",
     "The farmhouse is a welcoming sight in the dark, a lamp glowing at its window.\n"},
    {"yarom outskirts - farmhouse", &PropertyOwnership::yarom_farmhouse_owned,
     "You stand on top of a small rise before a farmhouse of stone and timber. It has been\n"
     "abandoned: cobwebs hang in the windows, empty barrels and rotting vegetables lie about the\n"
     "yard, and rusted tools lean against the wall.\n",
     "You stand on top of a small rise before your own farmhouse of stone and timber. The yard\n"
     "is tended and swept, and an empty flower bed waits beneath the window.\n",
     "A warm breeze stirs the grass, and birds sing in the hedges.\n",
     "A cold night wind moans against the dark windows.\n", "The farmhouse stands warm in the sunlight.\n",
     "The farmhouse is a welcoming sight in the night, its oak door waiting for you.\n"},
}};

}  // namespace

void farmhouse_by_owner() {
  for (const Farmhouse& house : farmhouses) {
    if (house.key != world.location) continue;
    const int owned = property_ownership.*house.owned;
    // 1 is abandoned and 2 is the player's; with another value nothing is printed at all.
    if (owned != 1 && owned != 2) return;
    const RoomRow* row = find_room(house.key);
    // Without a row this is false, and the night line is used.
    const bool day = row && in_day_window(row->day, calendar.clock_hours);
    // The house comes first and the line of the hour second: an owned house by night prints own,
    // then own_night.
    print(owned == 1 ? house.abandoned : house.own);
    if (owned == 1) {
      print(day ? house.abandoned_day : house.abandoned_night);
    } else {
      print(day ? house.own_day : house.own_night);
    }
  }
}

bool tunnels_dark_way_out() {
  const RoomRow* row = find_room(world.location);
  // In the dark just the way out is registered; with light this hook leaves the exit list alone.
  if (row && !room_has_light(*row)) register_exit_list("southwest");
  return false;
}

void into_pond() { swim_state.in_pond = 2; }
void out_of_pond() { swim_state.in_pond = 1; }

void swamp_warning() {
  // The line break is passed outside the dyed piece, so the colour covers the sentence alone.
  print(dye_light_red("Warning: Enter at your own risk! The swamp is home to dangerous creatures!"), "\n");
}
