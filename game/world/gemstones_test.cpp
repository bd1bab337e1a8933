// Picking up and dropping the small gems: letter order, hand choice and the refusals.
#include <gtest/gtest.h>

#include "tests/harness/game_test.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Exercises the pick-up and drop of small rubies and diamonds through their public calls, checking
// the gem record, the player's hand fields and the printed line together, since all three must
// agree. Each screen() call is expected to give only the text printed since the one before.
class GemstonesTest : public harness::GameTest {};

TEST_F(GemstonesTest, TheEarlierLetterIsPickedUpFirstIntoTheMainHand) {
  world.location = "western woods";
  // 1d is placed before 1b to show that pool order decides, not the order of placing.
  find_by_id(gemstones, "small ruby 1d")->location = "western woods";
  find_by_id(gemstones, "small ruby 1b")->location = "western woods";
  EXPECT_EQ(pick_up_small_ruby("small ruby"), 2);
  EXPECT_EQ(gemstone1, find_by_id(gemstones, "small ruby 1b"));
  EXPECT_EQ(screen(), "You pick up the small ruby.\n");
  EXPECT_EQ(gemstone1->location, "in main hand");
  EXPECT_EQ(gemstone1->second_location, "in main hand");
  EXPECT_EQ(player.main_hand, "small ruby");
  EXPECT_EQ(player.main_hand_used, 1);

  // 1b is now "in main hand" and no longer matches the room, so the search goes on to 1d, and the
  // used main hand sends it to the off hand.
  EXPECT_EQ(pick_up_small_ruby("small ruby"), 2);
  EXPECT_EQ(find_by_id(gemstones, "small ruby 1d")->location, "in off hand");
  EXPECT_EQ(player.off_hand, "small ruby");
  EXPECT_EQ(player.off_hand_used, 1);
}

TEST_F(GemstonesTest, NothingHereAndNothingInHand) {
  world.location = "western woods";
  find_by_id(gemstones, "small ruby 1a")->location = "eastern woods";
  EXPECT_EQ(pick_up_small_ruby("small ruby"), 1);
  // A failed search leaves the shared reference null rather than at an older gem.
  EXPECT_EQ(gemstone1, nullptr);
  EXPECT_EQ(screen(), "There is no small ruby here.\n");
  drop_small_ruby();
  EXPECT_EQ(screen(), "You do not have a small ruby in your hand to drop.\n");
  EXPECT_EQ(player.main_hand, "nothing");
}

TEST_F(GemstonesTest, DropTakesTheEarlierLetterWhicheverHandAndKeepsTheThirdLocation) {
  world.location = "rat den";
  GemstoneRecord& a = *find_by_id(gemstones, "small diamond 1a");
  GemstoneRecord& c = *find_by_id(gemstones, "small diamond 1c");
  c.location = c.second_location = "in main hand";
  // The earlier letter sits in the off hand, so a drop that preferred the main hand would pick 1c
  // and fail below.
  a.location = a.second_location = "in off hand";
  a.third_location = "old place";
  player.main_hand = player.off_hand = "small diamond";
  player.main_hand_used = player.off_hand_used = 1;
  drop_small_diamond();
  EXPECT_EQ(screen(), "You drop your small diamond.\n");
  EXPECT_EQ(a.location, "rat den");
  EXPECT_EQ(a.second_location, "rat den");
  // Dropping rewrites the first two locations only.
  EXPECT_EQ(a.third_location, "old place");
  EXPECT_EQ(player.off_hand, "nothing");
  EXPECT_EQ(player.off_hand_used, 0);
  EXPECT_EQ(player.main_hand, "small diamond");
}

}  // namespace
