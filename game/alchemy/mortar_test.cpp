// The mortar: placing a form, crushing to the base quality and past it, the perfect crush, stopping, full slots.
#include "alchemy/mortar.h"

#include <gtest/gtest.h>

#include <string>

#include "alchemy/alchemy_state.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/player.h"

namespace {

// Plays whole mortar sessions from typed answers and fixed dice, then checks the text, the
// thornwick counts and the state of its slots. The fixture stocks two fresh portions and one
// medium dried one before each test. The helper queues the answers, runs use_mortar until it
// returns or the input runs out, and hands back the new output. With skill, station and wisdom at
// zero, a roll adds itself plus one to the batch.
class Mortar : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    thornwick().form(HerbForm::raw).count = 2;
    thornwick().form(HerbForm::medium_dried).count = 1;
  }
  static HerbMortarSet& thornwick() { return herb_set("thornwick herbs"); }
  std::string mortar(std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends(use_mortar);
    return screen();
  }
};

using harness::has;

TEST_F(Mortar, ABatchEqualToTheBaseIsKeptOneMoreIsMushed) {
  rolls({7, 1});  // 8 and 2
  std::string text = mortar({"thornwick herbs", "crush", "crush", "stop"});
  EXPECT_TRUE(has(text, "You place a handful of fresh thornwick herbs into the mortar and grasp the pestle.\n"))
      << text;
  EXPECT_TRUE(has(text, "You grind down on the herbs with the pestle....\n")) << text;
  EXPECT_TRUE(
      has(text, "You empty out the mortar and put the pestle down.\nYou retrieve some crushed thornwick herbs.\n"));
  EXPECT_EQ(thornwick().crushed_slots[0].location, "in satchel");
  EXPECT_EQ(thornwick().crushed_slots[0].owned, 2);
  EXPECT_EQ(thornwick().crushed_slots[0].quality, 10);
  EXPECT_EQ(thornwick().placed_fresh, 1);
  EXPECT_EQ(thornwick().form(HerbForm::raw).count, 1);
  // Two crushes with three pauses of one second each.
  EXPECT_EQ(waited_ms(), 6000);

  // The steps are 8 and 3, and 11 is one above the base of 10. The script needs no "stop", because
  // ruined herbs end the run.
  rolls({7, 2});
  text = mortar({"thornwick herbs", "crush", "crush"});
  EXPECT_TRUE(has(text, "You have mushed the herbs too much, it is useless like this. You discard the herbs.\n"));
  // Slot 0 still holds the first batch, so the ruined one had reserved slot 1 and must have freed
  // it again. Its portion is lost, which brings the count to 0.
  EXPECT_EQ(thornwick().crushed_slots[1].location, "nowhere");
  EXPECT_EQ(thornwick().form(HerbForm::raw).count, 0);
  EXPECT_EQ(alchemy_state.herbs_mushed, 1);
  EXPECT_EQ(thornwick().placed_fresh, 1);
}

TEST_F(Mortar, ASkillElevenAboveTheBaseCrushesPerfectly) {
  // 21 - 10 = 11 lies above the base of 10. The stored quality is then the base plus twice the
  // wisdom bonus, 10 + 4 = 14.
  player.skill_alchemy = 21;
  player.wis_bonus = 2;
  rolls({7});
  const std::string text = mortar({"thornwick herbs", "crush", "stop"});
  EXPECT_TRUE(has(text, "You have crushed the herbs perfectly.\n")) << text;
  EXPECT_EQ(thornwick().crushed_slots[0].quality, 14);
  player.skill_alchemy = 20;
  // At skill 20 the limit equals the base, which isn't enough. The low roll keeps the batch at 0 +
  // 4 + 1 + 1 = 6, so it isn't mushed either.
  rolls({0});
  EXPECT_FALSE(has(mortar({"thornwick herbs", "crush", "stop"}), "perfectly"));
}

// The count goes from 1 to 0 and back to 1, and the powdered slot reserved in between is free
// again.
TEST_F(Mortar, StopAtZeroGivesThePortionBack) {
  const std::string text = mortar({"medium dried thornwick herbs", "stop"});
  EXPECT_TRUE(has(text, "You place some evenly dried thornwick herbs in the mortar and ready the pestle.\n"));
  EXPECT_TRUE(has(text, "You retrieve some medium dried thornwick herbs.\n")) << text;
  EXPECT_EQ(thornwick().form(HerbForm::medium_dried).count, 1);
  EXPECT_EQ(thornwick().powdered_slots[0].location, "nowhere");
  EXPECT_EQ(thornwick().placed_medium_dried, 1);
}

TEST_F(Mortar, ElevenHeldSlotsRefuseBeforeThePortionIsTaken) {
  for (ForageItemRecord& slot : thornwick().crushed_slots) slot.location = "in satchel";
  const std::string text = mortar({"thornwick herbs"});
  EXPECT_TRUE(has(text, "You can't crush anymore herbs of this type at this time, you need to use some up.\n"));
  EXPECT_EQ(thornwick().form(HerbForm::raw).count, 2);
  // The flag must not be left at 2, or a later call would take the herb as still lying in the
  // mortar.
  EXPECT_NE(thornwick().placed_fresh, 2);
}

TEST_F(Mortar, ListingsAndAnswersCostTimeAndUnknownNamesEndSilently) {
  const int before = calendar.clock_seconds;
  // The capital T makes the second answer an unknown name, so the command ends right after its
  // prompt. The time is 36 seconds for the listing and 30 for the name.
  std::string text = mortar({"?dried", "Thornwick herbs"});
  EXPECT_EQ(calendar.clock_seconds - before, 66);
  EXPECT_TRUE(has(text, "Dried Alchemy Items"));
  EXPECT_FALSE(has(text, "?satchel"));
  EXPECT_TRUE(text.ends_with(">"));
  text = mortar({"heavily dried thornwick herbs"});
  EXPECT_TRUE(has(text, "You do not have any heavily dried thornwick herbs.\n"));
}

TEST_F(Mortar, OtherHerbsUseThornwicksLinesWithTheirName) {
  // Neither peakroot nor seaspume has a row of its own, so both go through the name replacement.
  EXPECT_EQ(mortar_placement_line("peakroot", HerbForm::raw),
            "You place a handful of fresh peakroot into the mortar and grasp the pestle.");
  EXPECT_EQ(mortar_placement_line("seaspume", HerbForm::heavily_dried),
            "You load robust, heavily dried seaspume into the mortar, gripping the pestle firmly.");
}

TEST_F(Mortar, ClearHerbsFreesThornwicksFirstThreePowderedSlots) {
  for (ForageItemRecord& slot : thornwick().powdered_slots) slot.location = "in satchel";
  clear_herbs();
  EXPECT_EQ(screen(), "herbs cleared\n");
  // Index 2 is the last slot freed and index 3 the first one kept.
  EXPECT_EQ(thornwick().powdered_slots[2].location, "nowhere");
  EXPECT_EQ(thornwick().powdered_slots[3].location, "in satchel");
}

}  // namespace
