// The appraise command in whole turns: the hand test, failures that train nothing, and the tiers' figures.
#include <string>

#include "alchemy/appraisal_roll.h"
#include "character/training.h"
#include "tests/harness/turn_test.h"
#include "world/calendar.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// The fixture for these tests. Its setup runs after the harness's own, so the values below replace
// whatever the harness put there.
class AppraiseSession : public harness::TurnTest {
 protected:
  void SetUp() override {
    harness::TurnTest::SetUp();
    world.location = "village square";
    // Bonuses of 0, which the rolls below count on: the first turn derives them for the dagger held.
    player.wisdom = player.intelligence = 10;
  }

  // Folds the skill level and the progress within it into one number, so a gain in either changes
  // the result.
  int appraisal_practice() const { return player.skill_appraisal * 1000 + player.skill_appraisal_progress; }
};

// The message comes from the hand test, and the two minutes show that the row charges its cost
// before that test.
TEST_F(AppraiseSession, ADaggerNotHeldIsRefusedAndStillCostsTwoMinutes) {
  const std::string text = play_turns({"appraise dagger"});
  EXPECT_NE(text.find("You do not have this item in either of your hands.\n"), std::string::npos) << text;
  EXPECT_EQ(calendar.clock_minutes, 2);
}

// Plays the same dagger twice, first failing and then succeeding, so the untouched training value
// of the first turn can be set against the second.
TEST_F(AppraiseSession, AFailureTrainsNothingAndASuccessShowsItsTier) {
  WeaponRecord& dagger = harness::hold_in_main_hand("dagger 1a");
  // A chosen figure on the held record, so the durability line can be recognised below.
  dagger.durability = 77;
  // Value 120: a roll of 3 or less fails.
  rolls({3, 0});
  std::string text = play_turns({"appraise my dagger"});
  EXPECT_NE(text.find("You examine the item but can't determine anything about it.\n"), std::string::npos) << text;
  // The reference is written only after a success, so it is still 0 here.
  EXPECT_EQ(training.appraisal_training_value, 0);
  EXPECT_EQ(appraisal_practice(), 0);

  // A roll of 8 reaches tier 2 (above 7 % of 120 is 8.4: tier 3 starts at 9).
  rolls({8, 0});
  text = play_turns({"appraise dagger"});
  EXPECT_NE(text.find("You appraise the item and discover the following;\nUses the skill = weapon\nSize = "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("With your higher appraisal skill you can also determine the following;\nAttack = "),
            std::string::npos);
  EXPECT_NE(text.find("Durability = 77\n"), std::string::npos);
  EXPECT_EQ(text.find("Value = "), std::string::npos) << "the value shows from tier 3";
  // 7 % of 120 is 8.4, cut to a reference of 8; divided by 2.5 that is 3.2, cut to 3.
  EXPECT_EQ(training.appraisal_training_value, 3) << "trunc(trunc(120 x 0.07) / 2.5)";
  EXPECT_EQ(appraisal.appraisal_tier, 0) << "the command clears its result";
}

// Uses two instances on purpose: 1b is in the hand while 1a supplies armour, size and weight.
TEST_F(AppraiseSession, ArmourFiguresComeFromTheFirstInstanceAndTheDurabilityFromTheHeldOne) {
  ArmourRecord& first = *find_by_id(armour_pieces, "light body suit 1a");
  ArmourRecord& held = *find_by_id(armour_pieces, "light body suit 1b");
  held.location = "in off hand";
  // Set on 1b alone; reading the durability from the wrong instance would miss the 42 expected
  // below.
  held.durability = 42;
  player.off_hand = "light body suit";
  rolls({11, 0});
  player.skill_appraisal = 200;
  const std::string text = play_turns({"appraise light body suit"});
  // One unbroken string, so it checks the order of the lines and their line breaks along with the
  // figures.
  const std::string expected =
      "You appraise the item and discover the following;\nArmour = " + std::to_string(first.armour) +
      "\nSize = " + std::to_string(first.size) +
      "\nWith your higher appraisal skill you can also determine the following;\nWeight = " +
      std::to_string(first.weight) + "\nDurability = 42\n";
  EXPECT_NE(text.find(expected), std::string::npos) << text;
  EXPECT_NE(text.find("You can not determine enchantments yet, wait for a future expansion.\n"), std::string::npos)
      << "a skill of 200 reaches the top tier";
}

TEST_F(AppraiseSession, KnownNamesWithoutAnAppraisalAndUnknownOnes) {
  // Both hands are filled because each name must pass the hand test before the family search is
  // reached.
  player.main_hand = "lantern";
  player.off_hand = "nothing";
  std::string text = play_turns({"appraise lantern", "appraise nothing"});
  // Equal first and last positions mean the phrase occurs at most once in the two turns. They
  // would also be equal if it were absent, so the next check is needed to prove that it occurs.
  EXPECT_EQ(text.find("appraise that"), text.rfind("appraise that")) << "the lantern says nothing";
  EXPECT_NE(text.find("You don't know how to appraise that.\n"), std::string::npos) << text;
  // Two commands at two minutes each; the silent lantern costs as much as the unknown name.
  EXPECT_EQ(calendar.clock_minutes, 4);
}

}  // namespace

namespace {

TEST_F(AppraiseSession, AGeneralItemShowsAtMostItsValue) {
  GemstoneRecord* ruby = nullptr;
  // Takes the first gem of that name in pool order, the same choice first_named() makes.
  for (GemstoneRecord& gem : gemstones)
    if (gem.name == "small ruby" && ruby == nullptr) ruby = &gem;
  ASSERT_NE(ruby, nullptr);
  ruby->location = "in off hand";
  player.off_hand = "small ruby";
  player.skill_appraisal = 400;
  rolls({0, 0});
  const std::string text = play_turns({"appraise small ruby"});
  EXPECT_NE(text.find("You appraise the small ruby and discover the following;\nSize: " + std::to_string(ruby->size) +
                      "\nWeight: " + std::to_string(ruby->weight) +
                      "\nWith your higher appraisal skill you can also determine the following;\nValue: " +
                      std::to_string(ruby->value) + "\n"),
            std::string::npos)
      << text;
  // General items stop at tier 2, so even this high skill must not bring up the enchantment line.
  EXPECT_EQ(text.find("enchantments"), std::string::npos);
  EXPECT_EQ(appraisal.appraised_value, 0) << "the command clears its result";
}

}  // namespace

namespace {

TEST_F(AppraiseSession, ContainersShowTheFirstRecordAndLockpicksTheHeldOne) {
  ContainerRecord& held = *find_by_id(containers, "small pouch 1b");
  held.location = "in main hand";
  // The held pouch has load 3 and the 1a pouch load 0, so the 0 expected below can only come from
  // the first record.
  held.load = 3;
  find_by_id(containers, "small pouch 1a")->load = 0;
  player.main_hand = "small pouch";
  player.skill_appraisal = 400;
  rolls({0, 0});
  std::string text = play_turns({"appraise small pouch"});
  EXPECT_NE(text.find("Container capacity: 0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Container max: "), std::string::npos);
  // Clears the pouch out of the hand before the lockpick takes its place.
  held.location = "nowhere";

  // Here the held 1b is the source, the reverse of the pouch: its durability of 77 and its quality
  // must both appear.
  LockpickRecord& pick = *find_by_id(lockpicks, "master lockpick 1b");
  pick.location = "in main hand";
  pick.durability = 77;
  player.main_hand = "master lockpick";
  rolls({0, 0});
  text = play_turns({"appraise master lockpick"});
  EXPECT_NE(text.find("Durability: 77\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Quality: " + std::to_string(pick.quality) + "\n"), std::string::npos);
  // The pouch raised the container flag one command earlier; this holds only because the state is
  // reset in between.
  EXPECT_EQ(text.find("Container"), std::string::npos) << "one class's lines only";
}

// No rolls are set up and no wait passes, since this name is answered before the roll. The command
// still costs its two minutes.
TEST_F(AppraiseSession, TheForagingPouchNeedsNoRoll) {
  player.main_hand = "foraging pouch";
  const std::string text = play_turns({"appraise foraging pouch"});
  EXPECT_NE(text.find("You appraise the foraging pouch and discover the following;\nSize: This is a magical item, its "
                      "size is small and its capacity limit is unlimited.\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(waited_ms(), 0);
  EXPECT_EQ(calendar.clock_minutes, 2);
}

}  // namespace
