// Creatures set up for a fight test.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "combat/families.h"
#include "combat/fight.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/player.h"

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

// An instance of the kind named, engaged in the player's room as the family's current enemy.
inline CreatureRecord& engaged_kind(std::string_view kind, int letter = 0) {
  CreatureFamily family{};
  int index = 0;
  EXPECT_TRUE(find_kind(kind, family, index)) << kind;
  CreatureRecord& r = kind_pool(family, index)[static_cast<std::size_t>(letter)];
  r.engaged = "yes";
  r.present = 1;
  r.room = world.location;
  current_name(family) = std::string(kind);
  enemy_record(family).engaged = "yes";
  player.engaged_with = std::string(traits(family).word);
  return r;
}

}  // namespace harness
