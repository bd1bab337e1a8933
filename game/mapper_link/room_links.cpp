// Passes down the room file's record of a room the player was put in by no move.
#include "locations/room_links.h"
#include "mapper_link/room_file.h"

namespace {
const bool set = [] {
  room_links().record_room_without_move = record_room_without_move;
  return true;
}();
}  // namespace
