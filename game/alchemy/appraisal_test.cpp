// Appraisal of satchel reagents and potions: the thresholds, the tiers and their readouts, and the refusals.
#include "alchemy/appraisal.h"

#include <gtest/gtest.h>

#include <string>

#include "alchemy/alchemy_links.h"
#include "alchemy/reagents.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/item_pools.h"

namespace {

int fixed_roll = 0;
int trained_against = -1;
int timed_tier = 0;
bool failed_once = false;

class Appraisal : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    saved = alchemy_links();
    alchemy_links().appraisal_roll = [](bool) { return fixed_roll; };
    alchemy_links().appraisal_timing = [](int tier) { timed_tier = tier; };
    alchemy_links().appraisal_failed = [] { failed_once = true; };
    alchemy_links().train_appraisal = [](int reference) { trained_against = reference; };
    trained_against = -1;
    timed_tier = 0;
    failed_once = false;
  }
  void TearDown() override {
    alchemy_links() = saved;
    GameTest::TearDown();
  }
  std::string run(void (*command)(), std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends(command);
    return screen();
  }
  AlchemyLinks saved;
};

using harness::has;

TEST_F(Appraisal, AReagentsQualityShowsAboveFourTenthsOfIt) {
  ForageItemRecord& slot = herb_set("fetid root").crushed_slots[0];
  slot.owned = 2;
  slot.location = "nowhere";
  slot.quality = 47;
  fixed_roll = 18;
  run(appraise_herbs, {"crushed fetid root 1"});
  EXPECT_TRUE(failed_once);
  EXPECT_EQ(slot.location, "in satchel");
  fixed_roll = 19;
  const std::string text = run(appraise_herbs, {"crushed fetid root 1"});
  EXPECT_TRUE(has(text, "You appraise the item and discover the following;\nQuality = 47\n")) << text;
  EXPECT_EQ(trained_against, 9);
  EXPECT_EQ(timed_tier, 2);
}

TEST_F(Appraisal, UnknownNamesGiveTheMinuteBackAndEmptySlotsRefuse) {
  calendar.clock_minutes = 10;
  EXPECT_TRUE(has(run(appraise_herbs, {"crushed tidekelp"}), "You did not appraise a herb.\n"));
  EXPECT_EQ(calendar.clock_minutes, 9);
  EXPECT_TRUE(has(run(appraise_herbs, {"powdered saffron moss 11"}),
                  "You do not have this item in your alchemy satchel.\n"));
}

TEST_F(Appraisal, PotionTiersByShareOfTheValue) {
  PotionRecord& p = potion_slots[36];
  p.slot_state = 2;
  p.name = "Oil";
  p.value = 200;
  p.holy_oil = 2;
  p.coating_damage = 4;
  struct Case {
    int roll, tier, training;
  };
  const Case cases[] = {{7, 1, 4}, {10, 1, 4}, {11, 2, 5}, {15, 3, 7}, {19, 4, 7}};
  for (const Case& c : cases) {
    fixed_roll = c.roll;
    const std::string text = run(appraise_potion, {"Oil"});
    EXPECT_EQ(timed_tier, c.tier) << c.roll;
    EXPECT_EQ(trained_against, c.training) << c.roll;
    EXPECT_EQ(has(text, "\nHoly Oil Damage = 4\n"), c.tier >= 2) << text;
    EXPECT_EQ(has(text, "\nValue = 200"), c.tier >= 3) << text;
    EXPECT_EQ(has(text, "wait for a future expansion.\n"), c.tier == 4) << text;
  }
  fixed_roll = 6;
  run(appraise_potion, {"Oil"});
  EXPECT_TRUE(failed_once);
}

TEST_F(Appraisal, PotionNamesFirstSlotDecidesAndCancelEnds) {
  potion_slots[9].name = "Twin";
  potion_slots[20].name = "Twin";
  potion_slots[20].slot_state = 2;
  EXPECT_TRUE(has(run(appraise_potion, {"twin", "Twin"}),
                  "You do not have a potion named that.\n>This item is not in your inventory.\n"));
  EXPECT_TRUE(run(appraise_potion, {"cancel"}).ends_with(">"));
}

}  // namespace
