// The one instance of the locations state, and the views of it that the clock, weather and rest take.
#include "locations/locations_state.h"

#include "locations/locations.h"
#include "platform/state.h"
#include "world/listing_state.h"

BRV_STATE(LocationsState, locations_state)

bool player_is_indoors() { return locations_state.inside_building == 2; }
bool room_listing_line_open() { return listing_state.listing_line_open == 2; }

bool take_failed_move() {
  const bool failed = locations_state.failed_move == 2;
  locations_state.failed_move = 1;
  return failed;
}

int current_movement_speed() { return locations_state.movement_speed; }
void set_movement_speed(int speed) { locations_state.movement_speed = speed; }
