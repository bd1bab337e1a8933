// Turning the line that caused a move into the compass word the mapper lays its map out by.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A non-compass exit of a room and the compass point in which the room it reaches lies.
struct SpecialExit {
  std::string_view room;
  std::string_view word;
  std::string_view direction;
};

std::span<const SpecialExit> special_exits();

// The long form of a compass word or its short form ("n" gives "north"), or nothing.
std::optional<std::string_view> compass_long_form(std::string_view line);

// The compass word a line typed in a room stands for, or nothing when neither form nor table knows it.
std::optional<std::string_view> recognised_direction(std::string_view line, std::string_view room_left);

// The direction the room record names for a line typed in a room: a compass word where known, else the line.
std::string normalised_direction(std::string_view line, std::string_view room_left);

// last_move_direction from the move's line and previous_room.
void normalise_move_direction(std::string_view line);
