// Tiredness by hours awake, the collapse at 78 hours, and drinking and sobering up.
#include "time/sleepiness.h"

#include "character/character_state.h"
#include "locations/locations_state.h"
#include "tests/harness/game_test.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

// Sets the hours awake or the drink counter, runs one step or more and checks stamina, attributes
// and printed lines. SleepinessTest starts at a full stamina of 100 so that losses read off
// directly; a second fixture, DrinkTest, starts the attributes at 20 for the same reason. Two
// tests go through advance_clock to show that a clock step charges the sleepiness, while others
// call the functions themselves.
class SleepinessTest : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.stamina_max = 100;
    player.stamina = 100;
  }
};

TEST_F(SleepinessTest, NothingBeforeFifteenHoursAwake) {
  calendar.awake_for = 14;
  for (int i = 0; i < 20; ++i) update_sleepiness();
  EXPECT_EQ(player.stamina, 100);
  EXPECT_EQ(screen(), "");
}

// Only the 15-hour row is reached, so a step costs 1 stamina and one off the countdown. The
// countdown starts at 12: the twelfth step brings the line and costs 1 + 2 = 3 stamina, from 89 to
// 86, and the next line comes five steps later.
TEST_F(SleepinessTest, FromFifteenHoursEveryStepCostsStaminaAndEveryFifthTiresAfterTheTwelfth) {
  calendar.awake_for = 15;
  for (int i = 0; i < 11; ++i) update_sleepiness();
  EXPECT_EQ(player.stamina, 89);
  EXPECT_EQ(screen(), "");
  update_sleepiness();
  EXPECT_EQ(player.stamina, 86);
  EXPECT_EQ(screen(), "You are feeling tired.\n");
  for (int i = 0; i < 4; ++i) update_sleepiness();
  EXPECT_EQ(screen(), "");
  update_sleepiness();
  EXPECT_EQ(screen(), "You are feeling tired.\n");
}

TEST_F(SleepinessTest, TwentyThreeHoursPassesFourThresholdsInOneStep) {
  calendar.awake_for = 23;
  // Rows 15 and 18 bring 2 down to 0, the line costs 2 stamina and restarts the count at 5, then
  // rows 21 and 23 leave 3.
  time_state.sleep_message_countdown = 2;
  update_sleepiness();
  EXPECT_EQ(player.stamina, 100 - 3 - 2);
  EXPECT_EQ(time_state.sleep_message_countdown, 3);
  EXPECT_EQ(screen(), "You are feeling tired.\n");
}

TEST_F(SleepinessTest, BandMessagesByHoursAwake) {
  struct Case {
    int awake;
    const char* line;
  };
  // Each case is the first hour of its band.
  for (const Case& c : {Case{29, "You are sleepy.\n"}, Case{50, "You are extremely sleepy.\n"},
                        Case{72, "You are bone weary sleepy.\n"}}) {
    calendar.awake_for = c.awake;
    time_state.sleep_message_countdown = 0;
    sleepiness_message();
    EXPECT_EQ(screen(), c.line);
    EXPECT_EQ(time_state.sleep_message_countdown, 5);
  }
}

TEST_F(SleepinessTest, CollapseFallsDueAtSeventyEightHours) {
  calendar.awake_for = 78;
  player.stamina = 5;
  update_sleepiness();
  EXPECT_EQ(player.stamina, 0);
  EXPECT_NE(screen().find("You have collapsed and fallen asleep!\nAchievement Unlocked - Four Days of Doom!\n"),
            std::string::npos);
  EXPECT_EQ(time_state.collapse_pending, 2);
  EXPECT_EQ(time_state.four_days_of_doom_unlocked, 2);
}

TEST_F(SleepinessTest, EveryClockStepTakesTheSleepinessOfTheHoursAwake) {
  calendar.awake_for = 20;
  advance_clock();
  EXPECT_EQ(player.stamina, 99);
}

TEST_F(SleepinessTest, TheStepAfterAMoveIntoAWallTakesNoSleepiness) {
  calendar.awake_for = 20;
  // A 2 here spares one clock step, which sets it back to 1, so the second step is charged again.
  locations_state.failed_move = 2;
  advance_clock();
  EXPECT_EQ(player.stamina, 100);
  EXPECT_EQ(locations_state.failed_move, 1);
  advance_clock();
  EXPECT_EQ(player.stamina, 99);
}

class DrinkTest : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.strength = player.dexterity = player.wisdom = player.intelligence = player.charisma = 20;
  }
  // The counter goes up before drink_effects, which works out the level from it; the roll picks
  // one of the three lines.
  void drink(int roll = 0) {
    player.drunk_counter += 1;
    rolls({roll});
    drink_effects();
  }
};

TEST_F(DrinkTest, TheConstitutionBonusPutsOffTheFirstEffect) {
  player.con_bonus = 2;
  // Four drinks less a bonus of 2 give level 2, which does nothing; the fifth gives level 3 and
  // takes 1 dexterity.
  for (int i = 0; i < 4; ++i) drink();
  EXPECT_EQ(player.dexterity, 20);
  drink(1);
  EXPECT_EQ(screen(), "A sip of honeyed mead sends a pleasant buzz through you, though your steps waver.\n");
  EXPECT_EQ(player.dexterity, 19);

  reset_world();
  player.dexterity = 20;
  // A negative bonus counts as 0 and does not bring the effect forward, so the third drink is
  // still the first to tell.
  player.con_bonus = -3;
  drink();
  drink();
  EXPECT_EQ(player.dexterity, 20);
  drink();
  EXPECT_EQ(player.dexterity, 19);
}

TEST_F(DrinkTest, SleepingGivesBackExactlyWhatTheDrinksTook) {
  for (int i = 0; i < 8; ++i) drink();
  EXPECT_EQ(player.dexterity, 18);
  EXPECT_EQ(player.strength, 19);
  EXPECT_EQ(player.wisdom, 18);
  EXPECT_EQ(player.intelligence, 18);
  EXPECT_EQ(player.charisma, 18);
  // Clears away the drink lines so that the next read holds only the sobering message.
  screen();
  sober_up();
  EXPECT_EQ(screen(), "Your head feels cleared of any alchohol you drank.\n");
  for (int value : {player.strength, player.dexterity, player.wisdom, player.intelligence, player.charisma})
    EXPECT_EQ(value, 20);
  EXPECT_EQ(player.drunk_counter, 0);
  EXPECT_EQ(character.drunk_threshold, 0);
}

TEST_F(DrinkTest, LevelTwelveTakesOneStrengthAndGivesOneBack) {
  for (int i = 0; i < 14; ++i) drink();
  const int strength_drunk = player.strength;
  // Level 4 takes 1, levels 9 to 11 take 3 together and level 12 takes 1; the last two drinks, at
  // 13 and 14, take nothing.
  EXPECT_EQ(strength_drunk, 20 - 1 - 3 - 1);
  sober_up();
  EXPECT_EQ(player.strength, 20);
  EXPECT_EQ(player.dexterity, 20);
}

TEST_F(DrinkTest, ALoadedGameWorksOutTheLevelFromTheCounter) {
  for (int i = 0; i < 6; ++i) drink();
  const int wisdom_drunk = player.wisdom;
  // Wipes the level and the record but keeps the counter and the lowered attributes, which is what
  // derive_drunk_state has to work from.
  character.drunk_threshold = 0;
  time_state.drink_taken = {};
  derive_drunk_state();
  EXPECT_EQ(character.drunk_threshold, 6);
  sober_up();
  EXPECT_EQ(player.wisdom, wisdom_drunk + 1);
  EXPECT_EQ(player.dexterity, 20);
  EXPECT_EQ(player.intelligence, 20);
}

TEST_F(DrinkTest, SoberSleepPrintsNothing) {
  sober_up();
  EXPECT_EQ(screen(), "");
}

}  // namespace
