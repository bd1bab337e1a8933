// What the rooms hand on to the mapper link: the exits of the room shown last, and the word that the map starts afresh.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct MapperLinkState {
  std::vector<std::string> registered_exits;  // the exits of the room shown last; never cleared otherwise
};

extern MapperLinkState mapper_link;

void register_room_exits(const std::vector<std::string>& names);
void register_room_exits(std::span<const std::string_view> names);
const std::vector<std::string>& get_registered_exits();

// The mapper link sets this once at start-up; a room that puts the player on a fresh map calls reset_map().
extern void (*reset_map_hook)();
void reset_map();
