// The training rule: the mind's capacity and tiers, the bands against a reference, class bonuses, variants and the weapon choice.
#include <gmock/gmock.h>

#include "character/character.h"
#include "character/character_state.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Checks how much progress and learning load one training call gives. A test sets the class, the
// skill's level and the reference value in `training`, calls a train function, then reads the
// skill's progress and load back from `player`. The expected gain is a sum: the mind tier's gain,
// an amount for the level's band against the reference, and the class bonus. The loads of all
// skills together decide the mind tier, so a load left on one skill changes what another one
// gains.
class TrainingTest : public harness::GameTest {
 protected:
  void SetUp() override {
    harness::GameTest::SetUp();
    new_game_base_values();
    update_attribute_bonuses();
    player.class_name = "Fighter";  // weapon +3, general 0
  }
};

// The rows fit 1700 plus 140 for each point of the two bonuses together: 1700 + 5 * 140 = 2400 and
// 1700 - 14 * 140 = -260. A negative capacity is kept, not raised to zero.
TEST_F(TrainingTest, CapacityFromIntelligenceAndWisdom) {
  const struct { int int_bonus, wis_bonus, capacity; } cases[] = {{0, 0, 1700}, {2, 3, 2400}, {-7, -7, -260}};
  for (const auto& c : cases) {
    player.int_bonus = c.int_bonus;
    player.wis_bonus = c.wis_bonus;
    sum_learning_loads();
    EXPECT_EQ(mind.mind_capacity, c.capacity);
  }
  // The loop leaves both bonuses at -7, so the capacity is still -260 here and the mind is locked
  // even with hardly any load.
  update_mind_status();
  EXPECT_EQ(character.mind_status, "Locked");
}

// With a capacity of 1700 the bounds lie at 10, 30, 50, 90 and 100 percent: 170, 510, 850, 1530
// and 1700. A bound belongs to the heavier tier, so 169 is still clear and 170 is not.
TEST_F(TrainingTest, MindTiersAtTheirBounds) {
  const struct {
    int used;
    const char* status;
    int gain, step;
  } cases[] = {{0, "Totally Clear", 4, 0},       {169, "Totally Clear", 4, 0}, {170, "Flowing", 3, 1},
               {510, "Slightly Burdened", 2, 2}, {850, "Cloudy", 1, 3},        {1529, "Overwhelmed", 0, 5},
               {1530, "Near Locked", -1, 6},     {1700, "Locked", -1, 7}};
  for (const auto& c : cases) {
    // One skill carries the whole load. `update_mind_status` has to pick the change up by itself,
    // as no sum is asked for here.
    player.skill_fishing_learning = c.used;
    update_mind_status();
    EXPECT_EQ(character.mind_status, c.status) << c.used;
    EXPECT_EQ(mind.mind_gain, c.gain) << c.used;
    EXPECT_EQ(mind.learning_load_step, c.step) << c.used;
  }
}

// With a reference of 4 the bands change at 4, 8 and 12, one, two and three times the reference. A
// level of 12 trains nothing. Below that the clear mind's gain of 4 grows by 0, 1 or 2 as the
// level falls, and the load is 3, 4 or 5.
TEST_F(TrainingTest, BandsAgainstTheReference) {
  player.class_name = "Fighter";
  const struct {
    int level, load_added, gain;  // gain before the general bonus of 0
  } cases[] = {{12, 0, 0}, {11, 3, 4}, {8, 3, 4}, {7, 4, 5}, {4, 4, 5}, {3, 5, 6}, {0, 5, 6}};
  for (const auto& c : cases) {
    player.skill_climbing = c.level;
    // Both values add up over calls, so they are cleared to make each row show what one call adds.
    player.skill_climbing_progress = 0;
    player.skill_climbing_learning = 0;
    training.climbing_training_value = 4;
    train_climbing();
    EXPECT_EQ(player.skill_climbing_learning, c.load_added) << c.level;
    EXPECT_EQ(player.skill_climbing_progress, c.gain) << c.level;
  }
}

// Level 0 against a reference of 0 is already at three times the reference, the bound where
// training stops. The Fighter's weapon bonus of 3 is not paid either.
TEST_F(TrainingTest, AZeroReferenceNeverTrains) {
  training.weapon_training_value = 0;
  train_unarmed();
  EXPECT_EQ(player.skill_unarmed_progress, 0);
  EXPECT_EQ(player.skill_unarmed_learning, 0);
}

TEST_F(TrainingTest, ClassBonusOnTopOfAWithheldGain) {
  player.class_name = "Traveller";
  player.skill_climbing = 9;
  training.climbing_training_value = 4;
  train_climbing();
  EXPECT_EQ(player.skill_climbing_progress, 2);  // 4 - 2

  player.class_name = "Fighter";
  player.skill_daggers = 1;
  // A load of 222 at level 1 is past the skill's limit, so the 3 progress expected below is the
  // Fighter's weapon bonus alone, while the load still grows by 3.
  player.skill_daggers_learning = 222;
  training.weapon_training_value = 1;
  train_daggers();
  EXPECT_EQ(player.skill_daggers_progress, 3);  // no base gain past the limit, the bonus still counts
  EXPECT_EQ(player.skill_daggers_learning, 225);
}

TEST_F(TrainingTest, NearLockedGainIsRaisedToZero) {
  player.class_name = "Farmer";  // general +2, weapon -2
  player.skill_fishing_learning = 1530;
  player.skill_blunt = 8;
  training.weapon_training_value = 4;
  train_blunt();
  // The tier gives -1, the band at twice the reference 0 and the class -2. The sum of -3 is raised
  // to 0, so progress is never taken away, yet the load is still added.
  EXPECT_EQ(player.skill_blunt_progress, 0);
  EXPECT_EQ(player.skill_blunt_learning, 9);  // step 6 + 3

  player.skill_fishing_learning = 1700;  // locked: nothing moves
  train_blunt();
  EXPECT_EQ(player.skill_blunt_learning, 9);
}

TEST_F(TrainingTest, ProgressCarriesIntoTheLevel) {
  player.skill_swimming = 0;
  player.skill_swimming_progress = 98;
  training.swimming_training_value = 4;
  player.class_name = "Rogue";  // general +2
  train_swimming();
  EXPECT_EQ(player.skill_swimming, 1);
  // The parts are 4 for a clear mind, 2 for a level below the reference and 2 for the class. The
  // total of 106 buys one level and leaves 6.
  EXPECT_EQ(player.skill_swimming_progress, 6);  // 98 + 4 + 2 + 2 - 100
}

TEST_F(TrainingTest, VariantsAndTheSpellbookPenalty) {
  player.class_name = "Fighter";
  training.disarm_training_value = 4;
  train_disarm();
  EXPECT_EQ(player.skill_disarm_progress, 7);  // below R: 4 + 3
  // Disarming and lockpicking pay 3 and 4 below the reference, where climbing pays 2.
  training.lockpick_training_value = 4;
  train_lockpick();
  EXPECT_EQ(player.skill_lockpick_progress, 8);  // 4 + 4

  player.class_name = "Archmage";
  training.spell_difficulty = 4;
  training.spellbook_study_penalty = 2;
  train_fire_magic_spell();
  EXPECT_EQ(player.skill_fire_progress, 6);  // 4 + 2 + 4 - 4
  // Training under the penalty also uses it up, one step for each spell trained.
  EXPECT_EQ(training.spellbook_study_penalty, 1);
}

TEST_F(TrainingTest, TradingOnAPriceByLevelAndPrice) {
  player.class_name = "Trader";  // lore +2
  player.level = 1;
  // A price of 1000 or more adds 2 to the load and 1 to the gain. At skill 0 and price 999 the
  // gain is 4 + 2 + 2 = 8, and at 1000 it is 9. At skill 7 nothing trains, whatever the price
  // adds.
  const struct {
    int trading;
    unsigned price;
    int load, gain;
  } cases[] = {{0, 999, 5, 8}, {0, 1000, 7, 9}, {4, 999, 5, 7}, {4, 1000, 7, 8}, {6, 1000, 7, 8}, {7, 1000, 0, 0}};
  for (const auto& c : cases) {
    player.skill_trading = c.trading;
    player.skill_trading_progress = 0;
    player.skill_trading_learning = 0;
    train_trading_on_buy(c.price);
    EXPECT_EQ(player.skill_trading_learning, c.load) << c.trading << " " << c.price;
    EXPECT_EQ(player.skill_trading_progress, c.gain) << c.trading << " " << c.price;
  }
}

TEST_F(TrainingTest, PaladinRankAddsToTheDefensiveBonus) {
  player.class_name = "Mage";
  guilds.paladin_rank = 5;
  defensive_skill_tier_bonus();
  EXPECT_EQ(training.skill_tier_bonus, 0);  // -1 + 1
  player.class_name = "Bard";
  // Both functions write the same `skill_tier_bonus`, so the 0 expected next is the result of the
  // defensive call above.
  weapon_skill_tier_bonus();
  EXPECT_EQ(training.skill_tier_bonus, 0);  // an unnamed class keeps the last bonus
}

TEST_F(TrainingTest, HitsTrainTheSkillOfTheMainHand) {
  training.weapon_training_value = 4;
  player.main_hand_used = 0;
  player.off_hand_used = 1;
  train_wielded_weapon_skill();
  EXPECT_GT(player.skill_unarmed_progress, 0);

  // A value of 2 makes the next hit return early and drop to 1, and 1 no longer holds training
  // back. The 9 below is therefore the first hit's alone: 4 + 2 + 3.
  training.weapon_training_skip = 2;
  train_wielded_weapon_skill();
  EXPECT_EQ(training.weapon_training_skip, 1);
  EXPECT_EQ(player.skill_unarmed_progress, 9);  // the hit after a cast trained nothing

  player.main_hand_used = 1;
  // The blaster row names the single instance 1a, so 1b matches no row and trains nothing.
  // Longswords match by kind, which is why 1c trains further down.
  weapons[0].id = "blaster 1b";
  weapons[0].location = "in main hand";
  train_wielded_weapon_skill();
  EXPECT_EQ(player.skill_blaster_progress, 0);
  weapons[0].id = "blaster 1a";
  train_wielded_weapon_skill();
  EXPECT_EQ(player.skill_blaster_progress, 9);
  weapons[0].id = "longsword 1c";
  train_wielded_weapon_skill();
  EXPECT_EQ(player.skill_one_handed_edged_progress, 9);
}

TEST_F(TrainingTest, GroupTotalsSumWholeLevels) {
  player.skill_fishing = 3;
  // Progress of 99 must not round the level up: the general total is 3 + 2.
  player.skill_fishing_progress = 99;
  player.skill_climbing = 2;
  player.skill_fire = 5;
  sum_skill_groups();
  EXPECT_EQ(training.general_skills_total, 5);
  EXPECT_EQ(training.magic_skills_total, 5);
  EXPECT_EQ(training.weapon_skills_total, 0);
}

}  // namespace
