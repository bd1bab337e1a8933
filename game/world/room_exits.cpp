// The exits the room shown last registered, and the hand-on point for a fresh map.
#include "world/room_exits.h"

#include "platform/state.h"

BRV_STATE(MapperLinkState, mapper_link)

void register_room_exits(const std::vector<std::string>& names) { mapper_link.registered_exits = names; }

void register_room_exits(std::span<const std::string_view> names) {
  mapper_link.registered_exits.assign(names.begin(), names.end());
}

const std::vector<std::string>& get_registered_exits() { return mapper_link.registered_exits; }

// Constant-initialised, so a registration from any file may fill it before main.
void (*reset_map_hook)() = nullptr;

void reset_map() { reset_map_hook(); }
