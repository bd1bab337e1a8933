// Start values of the world records, the creature pools and reset_world().
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/creature_families.h"
#include "world/creature_kinds.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

class RecordsTest : public harness::GameTest {};

TEST_F(RecordsTest, CreaturePoolsHoldTheirCountsAndEveryInstanceIsNamed) {
  const int expected[creature_family_count] = {16, 20, 50, 20, 50, 1, 50, 50, 50, 50, 50};
  int total = 0;
  std::set<std::string> ids;
  for (int f = 0; f < creature_family_count; ++f) {
    EXPECT_EQ(creatures.families[f].instance_count, expected[f]) << f;
    total += creatures.families[f].instance_count;
  }
  EXPECT_EQ(total, 407);
  for (const CreatureKindRow& row : creature_kinds()) {
    const int letters = row.name == "boss rat" ? 1 : instances_per_kind;
    for (int l = 0; l < letters; ++l) {
      const std::string id = std::string(row.name) + " " + std::string(instance_letters[l]);
      CreatureRecord* c = find_creature(id);
      ASSERT_NE(c, nullptr) << id;
      EXPECT_EQ(c->name, row.name) << id;
      EXPECT_TRUE(ids.insert(id).second) << id;
    }
  }
  EXPECT_EQ(ids.size(), 406u);
  EXPECT_EQ(find_creature("boss rat 1b"), nullptr);
  EXPECT_EQ(find_creature("corvin slate")->name, "corvin slate");
  EXPECT_EQ(space_rat_engaged, "no");
  EXPECT_EQ(boss_rat_engaged, "no");
  EXPECT_EQ(corvin_slate_engaged, "");
  EXPECT_EQ(kind_engaged("huge spider"), &huge_spider_engaged);
}

TEST_F(RecordsTest, ResetWorldUndoesAChangedState) {
  world.location = "armoury";
  world.gm_mode = 1;
  player.satoshi = 500;
  calendar.day_of_month = 12;
  rat_2.health = 1;
  find_creature("feral rat 1c")->room = "western woods";
  mohrt.npc_room = "elsewhere";
  horse2.name = "Daisy";
  reset_world();
  EXPECT_EQ(world.location, "nowhere");
  EXPECT_EQ(world.gm_mode, 0);
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_EQ(calendar.day_of_month, 1);
  EXPECT_EQ(rat_2.health, 8);
  EXPECT_EQ(find_creature("feral rat 1c")->room, "dead");
  EXPECT_EQ(mohrt.npc_room, "spaceship");
  EXPECT_EQ(horse2.name, "basic horse");
}

}  // namespace
