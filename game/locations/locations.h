// What the rest of the game calls of room navigation and the rooms: moving, showing the room, the movement flags.
#pragma once

struct LocationsState {
  int movement_speed = 1;  // 1 on foot, 2 driving a caravan or wagon, 3 riding
  int failed_move = 1;     // 2 after a move that found no exit, until the next clock step
};
extern LocationsState locations_state;

void move_player();
void charge_travel_time();
void show_current_room();
void room_the_void();
void room_village_square();
