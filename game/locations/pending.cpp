// Stand-ins for the room navigation and listing routines, until rooms and movement are built.
#include "locations/locations.h"

bool player_is_indoors() { return false; }
bool room_listing_line_open() { return false; }
bool take_failed_move() { return false; }
int current_movement_speed() { return 1; }
void set_movement_speed(int) {}
void reset_vast_meadow() {}
int any_creature_here() { return 1; }
