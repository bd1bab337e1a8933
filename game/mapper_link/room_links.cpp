// Passes down the room file's records of a room the player was put in by no move, and of one a word took him to.
#include "locations/room_links.h"
#include "mapper_link/room_file.h"

namespace {
const bool set = [] {
  room_links().record_room_without_move = record_room_without_move;
  room_links().update_mapper_room = update_mapper_room;
  return true;
}();
}  // namespace
