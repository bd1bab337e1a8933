// Tells the rooms whether the character is made.
#include "locations/room_links.h"
#include "character/character_state.h"

namespace {
const bool set = [] {
  room_links().character_created = [] { return character.character_created != 0; };
  return true;
}();
}  // namespace
