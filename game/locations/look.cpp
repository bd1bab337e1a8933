// The look dispatcher and the start area's commands that the main loop answers in their rooms.
#include <string_view>

#include "locations/locations.h"
#include "locations/room_links.h"
#include "locations/room_model.h"
#include "text/coloured_text.h"
#include "world/globals.h"

void show_current_room() {
  const RoomRow* row = find_room(world.location);
  if (!row) return;
  show_room(*row);
  list_room_contents();
}

namespace {

// A word of the start area that takes the player to another room without the move block: the room it shows
// goes into the mapper's room file as a move's does, led to by the word.
void carried_by(std::string_view line, void (*show_room)()) {
  world.previous_room = world.location;
  show_room();
  room_links().update_mapper_room(line);
}

void through_portal_unasked() { through_portal_1(); }

}  // namespace

void skip_command() {
  print("Skipping the starter stage...\n");
  locations_state.skipped_starter_area = 2;
  carried_by("skip", through_portal_unasked);
}

void go_ferry_command() {
  if (world.location == "room3") {
    carried_by("go ferry", room_mystical_ferry);
  } else if (world.location == "god shoreline") {
    carried_by("go ferry", room_mystical_ferry_return);
  }
}

void stay_command() {
  if (world.location == "mystical ferry") {
    locations_state.ferry_stay = 1;
    carried_by("stay", room_mystical_ferry_return);
  } else if (world.location == "mystical ferry return") {
    locations_state.ferry_stay = 1;
    carried_by("stay", room_mystical_ferry);
  }
}

void reset_command() {
  print("The reset technology is currently out of order, you will have to start a new game to reset your stats.\n");
}
