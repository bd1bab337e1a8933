// Stand-ins for the room routines until the rooms are built.
#include "locations/locations.h"

void room_airlock() {}
void room_docking_bay() {}
void show_current_room() {}
void list_room_contents() {}
