// The routines of higher folders that the rooms run, passed in by their owners so that rooms never include them.
#pragma once

#include <string_view>

#include "platform/links.h"

struct RoomLinks {
  void (*show_weather_of_day)() = nullptr;  // the sky's look draws the day's weather when none is shown yet
  bool (*character_created)() = nullptr;    // the airlock opens only once the character is made
  // The mapper's room file names a room the player was put in by no move.
  void (*record_room_without_move)() = nullptr;
  // The mapper's room file names a room a command word other than a move took the player to, as a move does.
  void (*update_mapper_room)(std::string_view line) = nullptr;
};

RoomLinks& room_links();
// Appends the name of each link no owner has passed in; start-up stops on any.
void note_unset_room_links(UnsetLinks& unset);
