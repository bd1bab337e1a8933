// Typed moves burn a carried lantern's oil; a move into a wall burns nothing.
#include <gtest/gtest.h>

#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

class LightSession : public harness::GameTest {};

// The three moves share one world, so the oil runs 2, 1, 1, 0: east burns one, the refused "up"
// none, and west the last, which also puts the lantern out.
TEST_F(LightSession, ALitLanternBurnsOnlyOnMovesThatHappen) {
  player.health = player.health_max = 20;
  player.stamina = player.stamina_max = 50;
  world.location = "docking bay";
  LightSourceRecord& lantern = *find_by_id(light_sources, "lantern 1a");
  lantern.location = "in main hand";
  lantern.lit = 2;
  lantern.oil = 2;
  // The hand is filled in the player as well as in the lantern's record, since both keep track of
  // it.
  player.main_hand = "lantern";
  player.main_hand_used = 1;
  world.light = "normal";

  type({"east"});
  run_until_input_ends([] { run_turn_loop(); });
  EXPECT_EQ(world.location, "docking corridor");
  EXPECT_EQ(lantern.oil, 1);
  // Discards the first move's output, so the next search sees only the reply to "up".
  screen();

  type({"up"});
  run_until_input_ends([] { run_turn_loop(); });
  EXPECT_NE(screen().find("You can't move in that direction.\n"), std::string::npos);
  EXPECT_EQ(lantern.oil, 1);
  EXPECT_EQ(lantern.lit, 2);

  type({"west"});
  run_until_input_ends([] { run_turn_loop(); });
  EXPECT_EQ(world.location, "docking bay");
  // The light goes out within the same move that burns the last oil, not on the next one.
  EXPECT_EQ(lantern.oil, 0);
  EXPECT_EQ(lantern.lit, 1);
  EXPECT_EQ(world.light, "none");
  EXPECT_NE(screen().find("Your lantern sputters and goes out.\n"), std::string::npos);
}

}  // namespace
