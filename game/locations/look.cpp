// The look dispatcher and the start area's commands that the main loop answers in their rooms.
#include "locations/locations.h"
#include "locations/room_model.h"
#include "text/coloured_text.h"
#include "world/globals.h"

void show_current_room() {
  const RoomRow* row = find_room(world.location);
  if (!row) return;
  show_room(*row);
  list_room_contents();
}

void skip_command() {
  print("Skipping the starter stage...\n");
  locations_state.skipped_starter_area = 2;
  through_portal_1();
}

void go_ferry_command() {
  if (world.location == "room3") {
    room_mystical_ferry();
  } else if (world.location == "god shoreline") {
    room_mystical_ferry_return();
  }
}

void stay_command() {
  if (world.location == "mystical ferry") {
    locations_state.ferry_stay = 1;
    room_mystical_ferry_return();
  } else if (world.location == "mystical ferry return") {
    locations_state.ferry_stay = 1;
    room_mystical_ferry();
  }
}

void reset_command() {
  print("The reset technology is currently out of order, you will have to start a new game to reset your stats.\n");
}
