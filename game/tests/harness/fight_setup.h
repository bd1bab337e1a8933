// Creatures set up for a fight test.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "combat/families.h"
#include "combat/fight.h"
#include "crime/stalking.h"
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

// The first forest goblin in the player's room, stalked from hiding and close enough to rob.
inline CreatureRecord& stalked_forest_goblin(int perception) {
  CreatureRecord& g = creature_instance(CreatureFamily::goblin, 1, 0);
  g.room = world.location;
  g.family = "goblin";
  g.name = "forest goblin";
  g.perception = perception;
  g.stalk_state = 2;
  g.stalk_distance = 1;
  stalk_state.stalked_creature = &g;
  stalk_state.stalking_creature = 2;
  stalk_state.stalk_target_name = "forest goblin";
  world.hidden = 2;
  return g;
}

}  // namespace harness
