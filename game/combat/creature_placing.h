// Test support: a creature instance placed in the player's room, ready and present, and one put in its turn.
#pragma once

#include "combat/fight.h"
#include "world/creatures.h"
#include "world/globals.h"

inline CreatureRecord& place_in_room(CreatureFamily family, int kind, int distance, int instance = 0) {
  CreatureRecord& r = creature_instance(family, kind, instance);
  r.room = world.location;
  r.readiness = 10;
  r.distance = distance;
  r.present = 1;
  return r;
}

// As the turn slot leaves it: acting, current, its family's current name set.
inline CreatureRecord& place_acting(CreatureFamily family, int kind, int distance, int instance = 0) {
  CreatureRecord& r = place_in_room(family, kind, distance, instance);
  r.turn_state = 5;
  current_creature = &r;
  current_name(family) = r.name;
  return r;
}
