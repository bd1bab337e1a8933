// The house's thefts with fixed dice: the alarm count and its watchman, and the chest's four outcomes.
#include <gmock/gmock.h>

#include <string>

#include "crime/crime.h"
#include "tests/burglary_session.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class HouseTheft : public BurglaryTest {
 protected:
  // The base set-up must run first. A house_chest of 2 lets steal_chest go ahead, where 1 would
  // end it with the no-chest text.
  void SetUp() override {
    BurglaryTest::SetUp();
    in_episode("common house1");
    burglary.house_chest = 2;
  }
  // Returns a reference to the live record, so a test sees the room burglary_alarm moved him to.
  // It throws when he is missing, which ends the test with a clear reason.
  TownsfolkRecord& watchman() {
    for (TownsfolkRecord& t : townsfolk)
      if (t.townsfolk_kind == "night watchman") return t;
    throw std::logic_error("no night watchman");
  }
};

TEST_F(HouseTheft, TheAlarmCountRisesOneOrTwoAnAttemptAndFiresAtTen) {
  // A failed search each time: the search roll 0 against difficulty 6, then the count's roll.
  rolls({0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1});
  // Each failed search takes three dice: search, difficulty, count. The count dice 1, 0, 1, 0 add
  // 2, 1, 2, 1 to the starting 1, making 7.
  for (int attempt = 0; attempt < 4; ++attempt) steal_from_wardrobe();
  EXPECT_EQ(burglary.house_alarm, 1 + 2 + 1 + 2 + 1);
  screen();
  const int global_before = wanted_levels.wanted_level_global;
  // The fifth attempt uses the last three dice and adds 2, stopping at 9, one short of the alarm.
  steal_from_fireplace();
  const std::string t = screen();
  EXPECT_EQ(burglary.house_alarm, 9);
  EXPECT_THAT(t, Not(HasSubstr("ALARM!")));
  rolls({0, 0, 0});
  steal_from_fireplace();
  EXPECT_EQ(burglary.house_alarm, 10);
  EXPECT_THAT(screen(),
              HasSubstr("ALARM! You have triggered the house alarm!\nA night watchman has arrived on the scene!\n"));
  EXPECT_EQ(watchman().townsfolk_room, "common house1");
  // One alarm reports severity 5 for the burglary and 25 once the watchman arrives.
  EXPECT_EQ(wanted_levels.wanted_level_global - global_before, 30);
  // With the watchman here the count stays, but every attempt raises the alarm again.
  rolls({0, 0});
  // Two dice are enough now, because the count's die is not rolled while the watchman is in the
  // room.
  steal_from_desk();
  EXPECT_EQ(burglary.house_alarm, 10);
  EXPECT_THAT(screen(), HasSubstr("ALARM!"));
  EXPECT_EQ(wanted_levels.wanted_level_global - global_before, 60);
}

TEST_F(HouseTheft, ARobbedPieceAndFullHandsAreRefusedWithoutNoise) {
  burglary.furniture[0].stolen = 2;
  steal_from_fireplace();
  EXPECT_EQ(screen(), "You have already successfully stolen from the fireplace.\n");
  player.main_hand_used = 1;
  player.off_hand_used = 1;
  steal_from_desk();
  steal_chest();
  EXPECT_EQ(screen(), "Your hands are full.\nYour hands are full.\n");
  // 1 is the starting count, so none of the three refusals reached burglary_alarm.
  EXPECT_EQ(burglary.house_alarm, 1);
}

TEST_F(HouseTheft, TheChestScoreDecidesAmongFourOutcomes) {
  // Score 40 + r + rank 6 less the wanted level (1) and armour; difficulty 15 + d.
  struct Case {
    int armour;
    int score_roll;
    int difficulty_roll;
    std::string_view line;
  };
  // Difficulty 24 puts the limits at 12 and 6. Armour 23 costs 34.5, cut to 34, so 45 - 34 = 11
  // falls just under half; armour 27 costs 40, and 5 falls just under a quarter.
  const Case cases[] = {
      {0, 0, 0, "You steal the chest without being noticed.\n"},
      {20, 0, 9, "You fail to steal the chest but do not make too much noise.\n"},  // 15 against 24: above half
      {22, 0, 9, "You fail to steal the chest but do not make too much noise.\n"},  // 12: exactly half of 24
      {23, 0, 9, "You fail to steal the chest and make a fair bit of noise in the process.\n"},      // 11
      {27, 0, 9, "You fail to steal the chest and are noticed by the inhabitants of the house.\n"},  // 5
  };
  for (const Case& c : cases) {
    // The state is rebuilt on each pass because the one before changes it: a success removes the
    // chest and a failure raises the wanted level.
    burglary.house_chest = 2;
    burglary.in_burglary = 2;
    world.location = "common house1";
    player.armour = c.armour;
    wanted_levels.wanted_tenate = 1;
    // The third die is for the alarm count. The flight case leaves it unused, hence the
    // clear_rolls at the end of the pass.
    rolls({c.score_roll, c.difficulty_roll, 0});
    screen();
    steal_chest();
    EXPECT_THAT(screen(), HasSubstr(c.line)) << c.armour;
    platform::clear_rolls();
  }
  // These checks rely on the flight case being last in the table.
  EXPECT_EQ(world.location, "town of tenate - south street");
  EXPECT_EQ(burglary.in_burglary, 1);
}

TEST_F(HouseTheft, AHouseWithoutAChestHasNoneToSteal) {
  burglary.house_chest = 1;
  steal_chest();
  EXPECT_EQ(screen(), "There is no chest to steal.\n");
}

TEST_F(HouseTheft, AStolenChestLandsInTheFreeHand) {
  player.armour = 0;
  wanted_levels.wanted_tenate = 1;
  // The first two zeros give score 46 - 1 = 45 against difficulty 15, a sure success; the others
  // serve the rolls that follow it.
  rolls({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  steal_chest();
  platform::clear_rolls();
  const std::string shown = screen();
  EXPECT_THAT(shown, HasSubstr("You steal the chest without being noticed.\nIt is a "));
  EXPECT_THAT(player.main_hand, HasSubstr("chest"));
  EXPECT_EQ(player.main_hand_used, 1);
}

}  // namespace
