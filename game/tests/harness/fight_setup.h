// Creatures set up for a fight test.
#pragma once

#include <string>
#include <string_view>

#include "world/creatures.h"
#include "world/globals.h"

namespace harness {

// The first instance of a kind, ready to start a fight at melee range in the player's room, which becomes this
// room of this zone.
inline CreatureRecord& ready_to_fight(CreatureFamily family, int kind, std::string_view room, std::string_view zone) {
  world.location = std::string(room);
  world.zone = std::string(zone);
  CreatureRecord& r = creature_instance(family, kind, 0);
  r.room = world.location;
  r.readiness = 10;
  r.distance = 1;
  return r;
}

}  // namespace harness
