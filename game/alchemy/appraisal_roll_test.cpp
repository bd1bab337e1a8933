// The shared appraisal: the roll's terms, the ladder's rungs, and the waits of failure and success.
#include "alchemy/appraisal_roll.h"

#include "alchemy/alchemy.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Checks the shared appraisal routines with scripted dice, so that each sum and each wait can be
// worked out by hand. The tests set skills, bonuses, class, ring and workshop on the global state,
// run one routine, then compare the stored roll, the printed text or the time waited. Reading the
// screen also empties it, which lets one test look at two runs in turn.
class AppraisalRollTest : public harness::GameTest {};

TEST_F(AppraisalRollTest, TheLadderOfAnItemOfValue150) {
  struct Case {
    int roll;
    int tier;
    int reference;
  };
  // The rungs for 150 lie at 4.5, 7.5, 10.5 and 13.5, and the rolls are the whole numbers on
  // either side of them. Tiers 3 and 4 share the reference 13, since both use 9 %.
  const Case cases[] = {{4, 0, 0},   {5, 1, 7},   {7, 1, 7},   {8, 2, 10},
                        {10, 2, 10}, {11, 3, 13}, {13, 3, 13}, {14, 4, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    const AppraisalTier t = appraisal_tier_ladder(c.roll, 150);
    EXPECT_EQ(t.tier, c.tier);
    if (c.tier > 0) {
      EXPECT_EQ(t.training_reference, c.reference);
    }
  }
  // A value of 0 pulls every rung down to 0: a roll of 0 or less fails, and 1 clears them all.
  EXPECT_EQ(appraisal_tier_ladder(0, 0).tier, 0);
  EXPECT_EQ(appraisal_tier_ladder(1, 0).tier, 4);
  EXPECT_EQ(appraisal_tier_ladder(-3, 0).tier, 0);
  EXPECT_EQ(appraisal_tier_ladder(8, 150, 2).tier, 2) << "a shorter ladder's top tier takes the rest";
  EXPECT_EQ(appraisal_tier_ladder(8, 150, 2).training_reference, 10);
}

TEST_F(AppraisalRollTest, TheRollAddsSkillsBonusesRingAndRank) {
  player.skill_appraisal = 10;
  player.skill_trading = 16;
  player.wis_bonus = 1;
  player.int_bonus = -7;
  player.class_name = "Trader";
  guilds.trader_rank = 6;
  rolls({5});
  appraisal_roll_calc();
  // Die 5, appraisal 10 / 2, trading 16 / 8, wisdom 1, intelligence -7 / 2 cut to -3, and rank 6 /
  // 2 for a Trader.
  EXPECT_EQ(appraisal.appraisal_roll, 5 + 5 + 2 + 1 - 3 + 3);

  find_by_id(jewellery, "gold diamond solitaire ring 1b")->location = "finger";
  player.class_name = "Shadow Broker";
  rolls({5});
  appraisal_roll_calc();
  EXPECT_EQ(appraisal.appraisal_roll, 5 + 5 + 2 + 1 - 3) << "only the first ring counts, and no rank";
  find_by_id(jewellery, "gold diamond solitaire ring 1a")->location = "finger";
  player.class_name = "Master Trader";
  rolls({5});
  appraisal_roll_calc();
  // Ring 1a now adds 1 and a Master Trader's rank counts in full, so the sum is 17.
  EXPECT_EQ(appraisal.appraisal_roll, 5 + 5 + 2 + 1 - 3 + 1 + 6);
}

TEST_F(AppraisalRollTest, TheAlchemyTermsServeOneRollOnly) {
  player.skill_alchemy = 20;
  alchemy_station.alchemy_station_level = 5;
  appraisal.alchemy_appraisal = 2;
  rolls({0});
  appraisal_roll_calc();
  // Alchemy 20 / 4 gives 5 and workshop level 5 / 2 gives 2; the other terms are 0.
  EXPECT_EQ(appraisal.appraisal_roll, 5 + 2);
  EXPECT_EQ(screen(), "You use the alchemy workshop tools to help your appraisal.\n");
  EXPECT_EQ(appraisal.alchemy_appraisal, 1);
  // The workshop is still there, but the flag was not raised again, so neither bonus nor text may
  // appear.
  rolls({0});
  appraisal_roll_calc();
  EXPECT_EQ(appraisal.appraisal_roll, 0);
  EXPECT_EQ(screen(), "");
}

TEST_F(AppraisalRollTest, TheFailureWaitsItsSecondsAndTrainsNothing) {
  world.gm_mode = 0;
  // 4 % 7 + 2 makes 6 seconds. Seven dots show, as the first belongs to the sentence and costs no
  // time.
  rolls({4});
  appraisal_failed();
  EXPECT_EQ(screen(),
            "6 seconds appraisal.......\nYou examine the item but can't determine anything about it.\n"
            "You need more appraisal skill to learn about this item.\n");
  EXPECT_EQ(waited_ms(), 6000);
  EXPECT_EQ(player.skill_appraisal, 0);
}

TEST_F(AppraisalRollTest, TheSuccessWaitsOneSecondMoreThanItSays) {
  appraisal.appraisal_tier = 4;
  rolls({3});
  appraisal_timing();
  EXPECT_EQ(screen(), "3 seconds appraisal....\n");
  EXPECT_EQ(waited_ms(), 4000);

  appraisal.appraisal_tier = 1;
  player.skill_appraisal = 130;
  world.gm_mode = 1;
  // 9 % 10 leaves 9, and a skill of 130 passes all five thresholds, which brings it down to 4 and
  // shows five dots.
  rolls({9});
  appraisal_timing();
  EXPECT_EQ(screen(), "rolln: 4\n4 seconds appraisal.....\n");
}

TEST_F(AppraisalRollTest, TheResetClearsTheResultButKeepsTheRoll) {
  appraisal.appraisal_roll = 9;
  appraisal.appraisal_tier = 3;
  appraisal.appraised_value = 150;
  appraisal.appraised_is_lockpick = 2;
  appraisal_reset();
  EXPECT_EQ(appraisal.appraisal_tier, 0);
  EXPECT_EQ(appraisal.appraised_value, 0);
  EXPECT_EQ(appraisal.appraised_is_lockpick, 0);
  // The roll is outside the reset, so it must still be 9.
  EXPECT_EQ(appraisal.appraisal_roll, 9);
}

}  // namespace
