// Appraisal of satchel reagents and potions: the thresholds, the tiers and their readouts, and the refusals.
#include "alchemy/appraisal.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "alchemy/alchemy_links.h"
#include "alchemy/appraisal_roll.h"
#include "alchemy/reagents.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Types names into the two appraisal commands and checks the text, the tier and the training they
// lead to. The fixture swaps the training link for one that records its reference here, where a
// lambda without captures can reach it; -1 means nothing was trained. The roll is forced to an
// exact number, so cases can sit right on either side of a threshold. The saved links go back
// after each test.
int trained_against = -1;
constexpr std::string_view failure_text = "You examine the item but can't determine anything about it.\n";

class Appraisal : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The links are one static instance shared by the whole process, so they are saved before the
    // swap.
    saved = alchemy_links();
    alchemy_links().train_appraisal = [](int reference) { trained_against = reference; };
    trained_against = -1;
  }
  void TearDown() override {
    alchemy_links() = saved;
    GameTest::TearDown();
  }
  // The appraisal roll comes out at `roll`: the die shows 0 and the wisdom bonus carries the rest.
  void fix_roll(int roll) {
    // Wisdom enters the roll undivided. This gives the exact number as long as the skills and
    // other bonuses are 0.
    player.wis_bonus = roll;
    rolls({0});
  }
  std::string run(void (*command)(), std::initializer_list<std::string_view> lines) {
    // Cleared so that a tier left by an earlier run can't satisfy a check.
    appraisal.appraisal_tier = 0;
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
  // The location disagrees with the owned mark on purpose: the command has to correct it, even
  // when the roll then fails.
  slot.location = "nowhere";
  slot.quality = 47;
  // Four tenths of 47 is 18.8, so 18 is the last failing roll and 19 the first success.
  fix_roll(18);
  EXPECT_TRUE(has(run(appraise_herbs, {"crushed fetid root 1"}), failure_text));
  EXPECT_EQ(slot.location, "in satchel");
  fix_roll(19);
  const std::string text = run(appraise_herbs, {"crushed fetid root 1"});
  EXPECT_TRUE(has(text, "You appraise the item and discover the following;\nQuality = 47\n")) << text;
  // A fifth of 47 is 9.4, cut to 9.
  EXPECT_EQ(trained_against, 9);
  EXPECT_FALSE(has(text, failure_text)) << text;
  EXPECT_EQ(appraisal.appraisal_tier, 2);
}

TEST_F(Appraisal, UnknownNamesGiveTheMinuteBackAndEmptySlotsRefuse) {
  calendar.clock_minutes = 10;
  // The name lacks its number and so matches no slot, which is the case that takes a minute off
  // the clock.
  EXPECT_TRUE(has(run(appraise_herbs, {"crushed tidekelp"}), "You did not appraise a herb.\n"));
  EXPECT_EQ(calendar.clock_minutes, 9);
  EXPECT_TRUE(
      has(run(appraise_herbs, {"powdered saffron moss 11"}), "You do not have this item in your alchemy satchel.\n"));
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
  // The bounds for 200 are 6, 10, 14 and 18. Training is 10, 14 or 18 divided by 2.5 and cut, so
  // tiers 3 and 4 both give 7.
  const Case cases[] = {{7, 1, 4}, {10, 1, 4}, {11, 2, 5}, {15, 3, 7}, {19, 4, 7}};
  for (const Case& c : cases) {
    fix_roll(c.roll);
    const std::string text = run(appraise_potion, {"Oil"});
    EXPECT_EQ(appraisal.appraisal_tier, c.tier) << c.roll;
    EXPECT_EQ(trained_against, c.training) << c.roll;
    // A higher tier keeps the lower readouts, hence at least tier 2 and not exactly 2.
    EXPECT_EQ(has(text, "\nHoly Oil Damage = 4\n"), c.tier >= 2) << text;
    EXPECT_EQ(has(text, "\nValue = 200"), c.tier >= 3) << text;
    EXPECT_EQ(has(text, "wait for a future expansion.\n"), c.tier == 4) << text;
  }
  // 6 is exactly 3 % of 200, and a roll equal to that bound still fails.
  fix_roll(6);
  EXPECT_TRUE(has(run(appraise_potion, {"Oil"}), failure_text));
}

TEST_F(Appraisal, PotionNamesFirstSlotDecidesAndCancelEnds) {
  potion_slots[9].name = "Twin";
  potion_slots[20].name = "Twin";
  potion_slots[20].slot_state = 2;
  // Case counts, so "twin" is unknown and the prompt returns. "Twin" then finds empty slot 9
  // before the held slot 20.
  EXPECT_TRUE(has(run(appraise_potion, {"twin", "Twin"}),
                  "You do not have a potion named that.\n>This item is not in your inventory.\n"));
  EXPECT_TRUE(run(appraise_potion, {"cancel"}).ends_with(">"));
}

}  // namespace
