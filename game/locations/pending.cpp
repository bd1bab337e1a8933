// Stand-ins for the room routines until the rooms are built.
#include "locations/locations.h"

void room_airlock() {}
void room_docking_bay() {}
void show_current_room() {}
void list_room_contents() {}
bool player_is_indoors() { return false; }
bool room_listing_line_open() { return false; }
bool take_failed_move() { return false; }
int current_movement_speed() { return 1; }
void set_movement_speed(int) {}
void reset_vast_meadow() {}
int any_creature_here() { return 1; }
void room_the_void() {}
void room_village_square() {}
void move_player() {}
void charge_travel_time() {}
