// Light burn-down after moves: lantern oil, silent lanterns elsewhere, magical light, failed moves.
#include <gtest/gtest.h>

#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/lights.h"

namespace {

// Checks the burn-down by setting up lights, making moves and comparing records, world light and
// screen text. The helper puts a lantern in a known place, lit and with chosen oil, so that one
// move can be the one that empties it. Each screen read is expected to hold only what was printed
// since the last.
class LightsTest : public harness::GameTest {
 protected:
  // Returns a reference to the pool record itself, so later checks see what the burn-down changed.
  // The id must exist, as the lookup result is dereferenced directly.
  LightSourceRecord& lantern(const char* id, const char* where, int oil) {
    LightSourceRecord& l = *find_by_id(light_sources, id);
    l.location = where;
    l.oil = oil;
    l.lit = 2;
    return l;
  }
};

TEST_F(LightsTest, ALanternRunsDryAfterAMoveButNotAfterAFailedOne) {
  world.location = "western woods";
  world.light = "normal";
  LightSourceRecord& held = lantern("lantern 1b", "in main hand", 1);
  // The failed move comes first, with oil at 1, so any loss would already put the lantern out.
  burn_light_sources(false);
  EXPECT_EQ(held.oil, 1);
  EXPECT_EQ(held.lit, 2);
  EXPECT_EQ(screen(), "");
  burn_light_sources(true);
  EXPECT_EQ(held.oil, 0);
  EXPECT_EQ(held.lit, 1);
  EXPECT_EQ(world.light, "none");
  EXPECT_EQ(screen(), "Your lantern sputters and goes out.\n");
  EXPECT_EQ(console.text_in(12), "Your lantern sputters and goes out.\n");
  EXPECT_EQ(light_source1, &held);
}

TEST_F(LightsTest, TwoLanternsBurnAndOneElsewhereGoesOutSilently) {
  world.location = "western woods";
  world.light = "normal";
  LightSourceRecord& here = lantern("lantern 1a", "western woods", 1);
  LightSourceRecord& away = lantern("lantern 1c", "eastern woods", 1);
  // Starts at 50 to show that a lantern with oil left drops to 49 and stays lit.
  LightSourceRecord& full = lantern("lantern 1b", "in off hand", 50);
  burn_light_sources(true);
  EXPECT_EQ(screen(), "Your lantern sputters and goes out.\n");
  EXPECT_EQ(here.lit, 1);
  EXPECT_EQ(away.lit, 1);
  EXPECT_EQ(full.oil, 49);
  EXPECT_EQ(full.lit, 2);
  EXPECT_EQ(world.light, "none");
}

TEST_F(LightsTest, MagicalLightCountsDownAndGoesOut) {
  world.light = "magical";
  magic_light_moves = 2;
  burn_light_sources(true);
  EXPECT_EQ(magic_light_moves, 1);
  EXPECT_EQ(world.light, "magical");
  burn_light_sources(true);
  EXPECT_EQ(screen(), "Your magical light goes out.\n");
  EXPECT_EQ(magic_light_moves, 0);
  EXPECT_EQ(world.light, "none");
  // A third move at zero must print nothing and must not take the counter below zero.
  burn_light_sources(true);
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(magic_light_moves, 0);
  // Glow orbs have no oil to burn.
  LightSourceRecord& orb = *find_by_id(light_sources, "glow orb 1a");
  // A lit orb with zero oil would go out at once if the loop reached past the lanterns.
  orb.lit = 2;
  burn_light_sources(true);
  EXPECT_EQ(orb.lit, 2);
  EXPECT_EQ(orb.oil, 0);
}

}  // namespace
