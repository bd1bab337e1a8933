/*
 * Checks the shared guards by setting the global player, world and container records directly,
 * calling a guard, and reading back the printed text and the changed fields. The harness fixture
 * supplies the screen text, the console and the waited time. The hiding tests first call the
 * guards while the player is not hidden, to show that nothing is printed, then set the state to 2
 * and expect the message. The last test covers the farm reset and not a guard, so it reads the
 * farm records instead.
 */
#include "world/guards.h"

#include <gtest/gtest.h>

#include "farming/farm_state.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

class Guards : public harness::GameTest {};

TEST_F(Guards, HiddenRefusal) {
  // Nothing sets the hidden state before this call, so the test relies on a start value other than
  // 2.
  EXPECT_EQ(refuse_while_hidden(), 1);
  EXPECT_EQ(screen(), "");
  world.hidden = 2;
  EXPECT_EQ(refuse_while_hidden(), 2);
  EXPECT_EQ(screen(), "You can't do that whilst hidden.\n");
}

TEST_F(Guards, HandsFullOnlyWhenBothHold) {
  player.main_hand_used = 1;
  player.off_hand_used = 0;
  EXPECT_FALSE(hands_free());
  player.off_hand_used = 1;
  EXPECT_TRUE(hands_free());
}

TEST_F(Guards, LeavingHiding) {
  leave_hiding_in_crowd();
  forced_out_of_hiding();
  EXPECT_EQ(screen(), "");
  world.hidden = 2;
  leave_hiding_in_crowd();
  EXPECT_EQ(screen(), "The area is too well-lit and populated for you to remain hidden. You come out of hiding.\n");
  EXPECT_EQ(world.hidden, 1);
  world.hidden = 2;
  forced_out_of_hiding();
  // This message is printed through dye_grey, so it is read with text_in(8) and not with screen().
  EXPECT_EQ(console.text_in(8),
            "A guard notices you in the shadows and nudges his fellow guard whilst pointing at you.\n"
            "You are forced out of hiding.\n");
  EXPECT_EQ(world.hidden, 1);
}

TEST_F(Guards, MoneyNeverWrapsBelowZero) {
  player.satoshi = 100;
  pay_money(30);
  EXPECT_EQ(player.satoshi, 70u);
  // One more than the 70 left, the smallest payment that would wrap an unsigned subtraction.
  pay_money(71);
  EXPECT_EQ(player.satoshi, 0u);
}

TEST_F(Guards, DottedPauseWaitsTwoSeconds) {
  dotted_pause();
  EXPECT_EQ(screen(), "..\n");
  EXPECT_EQ(waited_ms(), 2000);
}

TEST_F(Guards, NumberChoiceTakesOnlyExactSmallNumbers) {
  // A leading zero, a leading space, one past the top of the range, a word and an empty answer
  // must each give back the kept 4.
  for (const char* ignored : {"07", " 7", "31", "seven", ""}) {
    EXPECT_EQ(read_number_choice(ignored, 4), 4) << ignored;
  }
  // Both ends of the range are accepted, and a typed 0 is a real choice, not a miss.
  EXPECT_EQ(read_number_choice("30", 4), 30);
  EXPECT_EQ(read_number_choice("0", 4), 0);
}

TEST_F(Guards, TeleportSetsTheRoomWithoutDescribingIt) {
  teleport_to("ruined tower top");
  EXPECT_EQ(world.location, "ruined tower top");
  EXPECT_EQ(screen(), "You teleport to ruined tower top.\n");
}

TEST_F(Guards, NegativeLoadsOfTheNineContainersAreClamped) {
  // The last id in the guard's list gets a negative load and the first a positive one, which must
  // come through unchanged.
  find_by_id(containers, "large pouch 1c")->load = -4;
  find_by_id(containers, "backpack 1a")->load = 3;
  clamp_counters_at_zero();
  EXPECT_EQ(find_by_id(containers, "large pouch 1c")->load, 0);
  EXPECT_EQ(find_by_id(containers, "backpack 1a")->load, 3);
}

TEST_F(Guards, FarmTestSetup) {
  reset_farm_settings();
  for (const auto& f : farms.farm_fields) EXPECT_EQ(f.owned, 2);
  // The first two fields expect different areas, so a reset that filled all fields alike would
  // fail here.
  EXPECT_EQ(farms.farm_fields[0].area_used, (std::array<int, 3>{2, 2, 2}));
  EXPECT_EQ(farms.farm_fields[1].area_used, (std::array<int, 3>{1, 1, 1}));
  const CropSlot& wheat6 = crop_slot(wheat, 6);
  EXPECT_EQ(wheat6.area, 3);
  EXPECT_EQ(wheat6.days_grown, 4);
  EXPECT_EQ(wheat6.health, 5);
  EXPECT_EQ(wheat6.planted_on[0], 2);
  EXPECT_EQ(wheat6.in_use, 1);
  EXPECT_EQ(crop_slot(carrot, 1).health, 12);
  const WeedPatch& exoria = farms.weed_patches[0][exoria_weeds];
  EXPECT_EQ(exoria.present, 2);
  EXPECT_EQ(exoria.damage, 1);
  EXPECT_EQ(exoria.age, 12);
  EXPECT_EQ(farms.weed_patches[0][normal_weeds].present, 1);
}

}  // namespace
