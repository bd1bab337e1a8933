// What the rest of the game calls of the rooms: the room functions it names and the current room's description.
#pragma once

void room_airlock();
void room_docking_bay();
void show_current_room();
// The "Also here is" line of everything else present in the current room.
void list_room_contents();

// True when the room last shown is indoors.
bool player_is_indoors();
// True while the "Also here is" line is still open, ended by no line break.
bool room_listing_line_open();
// True once after a move into a direction with no exit; the clock step takes the mark.
bool take_failed_move();
// 1 on foot, 2 driving, 3 riding.
int current_movement_speed();
void set_movement_speed(int speed);
// The vast meadow rolls its state again at the next visit.
void reset_vast_meadow();
// 2 when a creature is in the player's room, else 1.
int any_creature_here();

void room_the_void();
void room_village_square();
void move_player();
void charge_travel_time();
