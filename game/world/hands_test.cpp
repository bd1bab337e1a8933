// Hand clearing and the refusal lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/harness/game_test.h"
#include "world/hands.h"
#include "world/player.h"

namespace {

class HandsTest : public harness::GameTest {};

TEST_F(HandsTest, ClearingKeepsTheLookTextAndAnEmptyHandStaysEmpty) {
  player.main_hand = "dagger";
  player.main_hand_used = 1;
  // Set so that the check after clearing can show that the look text outlives the item's name and
  // flag.
  player.main_hand_text = "a razor-sharp dagger";
  clear_main_hand();
  EXPECT_EQ(player.main_hand, "nothing");
  EXPECT_EQ(player.main_hand_used, 0);
  EXPECT_EQ(player.main_hand_text, "a razor-sharp dagger");
  // Cleared twice in a row to show that the second call, on a hand already empty, leaves the same
  // state.
  clear_off_hand();
  clear_off_hand();
  EXPECT_EQ(player.off_hand, "nothing");
  EXPECT_EQ(player.off_hand_used, 0);
}

TEST_F(HandsTest, RefusalsPrintTheirLineInPlainText) {
  // Pairs each refusal with its exact line. The table is written by hand, so a new refusal is
  // tested only once it has a row here.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {say_storage_box_full, "The storage box is full.\n"},
      {say_pine_chest_full, "The pine chest is full.\n"},
      {say_backpack_full, "Your backpack is full.\n"},
      {say_saddlebag_full, "Your saddlebag is full.\n"},
      {say_caravan_chest_full, "Your caravan chest is full.\n"},
      {say_small_pouch_full, "Your small pouch is full.\n"},
      {say_large_pouch_full, "Your large pouch is full.\n"},
      {say_cannot_drop_here, "You can not drop items here.\n"},
      {say_main_hand_full, "Your main hand is full, drop or put away whatever you are holding.\n"},
      {say_hands_full, "Your hands are full, drop or put away whatever you are holding.\n"},
      {say_dagger_sheath_full, "Your dagger sheath is too full, empty something from it.\n"},
      {say_small_axe_harness_full, "Your small axe harness is too full, empty something from it.\n"},
      {say_polearm_harness_full, "Your polearm harness is too full, empty something from it.\n"},
      {say_large_axe_harness_full, "Your large axe harness  is too full, empty something from it.\n"},
      {say_longsword_sheath_full, "Your longsword sheath is too full, empty something from it.\n"},
  };
  for (const auto& [say, line] : cases) {
    say();
    // Each pass expects its own line alone, so this relies on screen() returning just the text
    // printed since it was last read; with text piling up, the second case would already fail.
    EXPECT_EQ(screen(), line);
  }
  // The hand was never filled in this test, so finding it still at "nothing" shows that no refusal
  // wrote to it.
  EXPECT_EQ(player.main_hand, "nothing");
}

}  // namespace
