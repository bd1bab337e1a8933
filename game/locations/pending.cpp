// Stand-ins for the room routines and state until the rooms are built.
#include "locations/locations.h"
#include "world/state.h"

BRV_STATE(LocationsState, locations_state)

void room_airlock() {}
void room_docking_bay() {}
void room_the_void() {}
void room_village_square() {}
void show_current_room() {}
void list_room_contents() {}
void move_player() {}
void charge_travel_time() {}
