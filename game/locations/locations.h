// What the rest of the game calls of the rooms: the room functions it names, moving, and the movement flags.
#pragma once

struct LocationsState {
  int movement_speed = 1;  // 1 on foot, 2 driving a caravan or wagon, 3 riding
  int failed_move = 1;     // 2 after a move that found no exit, until the next clock step
};
extern LocationsState locations_state;

void room_airlock();
void room_docking_bay();
void room_the_void();
void room_village_square();
void show_current_room();
// The "Also here is" line of everything else present in the current room.
void list_room_contents();
void move_player();
void charge_travel_time();
