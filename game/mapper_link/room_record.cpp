// Gathering the current room's record after a move: its direction, its exits and the shop person present.
#include <array>

#include "locations/locations_state.h"
#include "mapper_link/locations_reader.h"
#include "mapper_link/move_direction.h"
#include "mapper_link/room_file.h"
#include "platform/state.h"
#include "world/globals.h"
#include "world/people.h"

namespace {

struct ShopPerson {
  int npc;
  std::string_view name;
};

// In this order; when several stand in the room the last one named wins.
constexpr std::array shop_people = std::to_array<ShopPerson>({
    {8, "blacksmith"},
    {13, "general store assistant"},
    {14, "clothes store assistant"},
    {15, "weapons shop assistant"},
    {19, "jewellery store assistant"},
    {16, "armour shop assistant"},
    {1, "mohrt"},
});

// The current room's record, with its exits and the shop person present, after the move word set last.
void append_current_room() {
  std::vector<std::string> exits = mapper_link.registered_exits;
  if (exits.empty()) exits = exits_from_locations_header(world.location);
  room_record_state.room_file_npc = "";
  for (const auto& person : shop_people) {
    if (npcs[person.npc].npc_room == world.location) room_record_state.room_file_npc = person.name;
  }
  append_room_record(room_record_state.last_move_direction, world.zone, world.location,
                     std::string(no_description_text), room_record_state.room_file_npc, exits);
}

// A dark room seen without a light shows no exits, and its record would carry the last room's: none is written.
bool dark_without_light() { return world.dark_room == "yes" && world.light == "none"; }

}  // namespace

BRV_STATE(RoomRecordState, room_record_state)

void normalise_move_direction(std::string_view line) {
  if (auto direction = recognised_direction(line, world.previous_room)) {
    room_record_state.last_move_direction = std::string(*direction);
  }
}

void update_room_record(std::string_view line) {
  room_record_state.last_move_direction = line;
  normalise_move_direction(line);
  append_current_room();
}

void record_room_without_move() {
  if (dark_without_light()) return;
  room_record_state.last_move_direction = "";
  append_current_room();
}

void update_mapper_room(std::string_view line) {
  if (locations_state.failed_move == 2) return;
  if (dark_without_light()) return;
  update_room_record(line);
}
