// Routines and state of room navigation that other subsystems use before it is built.
#include "locations/locations.h"
#include "world/state.h"

BRV_STATE(LocationsState, locations_state)

void move_player() {}
void charge_travel_time() {}
void show_current_room() {}
void room_the_void() {}
void room_village_square() {}
