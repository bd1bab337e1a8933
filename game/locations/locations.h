// What the rest of the game calls of the rooms: the room functions it names and the current room's description.
#pragma once

void room_airlock();
void room_docking_bay();
void show_current_room();
// The "Also here is" line of everything else present in the current room.
void list_room_contents();
