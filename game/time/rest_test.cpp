// The stamina bands, moving with no stamina, and the short and long rests with their refusals.
#include "time/rest.h"

#include "locations/locations_state.h"
#include "tests/harness/game_test.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/player.h"

namespace {

// Checks the rests, the status line and the cost of moving without stamina by setting the player's
// numbers, calling the function and reading back the screen, the waited time and the clock. SetUp
// gives round maximums, so that shares read as plain numbers, and a health of 80, which is over
// half and lets a rest go ahead. screen hands over the text printed since it was last read, so
// each check sees new lines only.
class RestTest : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.stamina_max = 100;
    player.health_max = 100;
    player.mana_max = 50;
    player.health = 80;
  }
};

TEST_F(RestTest, StaminaBandsAndTheirCombatPenalties) {
  struct Case {
    int stamina, max;
    const char* standalone;
    const char* combat;
    int penalty;
  };
  // Several rows sit on band edges, such as 60 and 59. Others cover a stamina below zero, which is
  // raised to 0 first, and a maximum of 0, where 0 of 0 still counts as the first band.
  const Case cases[] = {
      {60, 100, "[Your stamina is ok.]\n", "your stamina is ok.]\n", 0},
      {59, 100, "[You are tired.]\n", "you are tired.]\n", 1},
      {30, 100, "[You are very tired.]\n", "you are very tired.]\n", 2},
      {29, 100, "[You are exhausted.]\n", "you are exhausted.]\n", 3},
      {10, 100, "[You are very exhausted.]\n", "you are very exhausted.]\n", 4},
      {1, 100, "[You are bone tired.]\n", "you are bone tired.]\n", 6},
      {0, 100, "[You are out of stamina.]\n", "you are out of stamina.]\n", 10},
      {-5, 100, "[You are out of stamina.]\n", "you are out of stamina.]\n", 10},
      {0, 0, "[Your stamina is ok.]\n", "your stamina is ok.]\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamina);
    player.stamina_max = c.max;
    player.stamina = c.stamina;
    // No band has a penalty of 99, so the value shows whether a call wrote one.
    player.stamina_penalty = 99;
    time_state.stamina_line_standalone = 2;
    stamina_status();
    EXPECT_EQ(screen(), c.standalone);
    EXPECT_EQ(player.stamina_penalty, 99) << "the standalone line leaves the penalty";
    EXPECT_EQ(time_state.stamina_line_standalone, 1);
    EXPECT_GE(player.stamina, 0);
    // The first call set the flag back to 1, so this one gives the combat form and stores the
    // penalty.
    stamina_status();
    EXPECT_EQ(screen(), c.combat);
    EXPECT_EQ(player.stamina_penalty, c.penalty);
  }
}

TEST_F(RestTest, MovingWithNoStaminaCostsMoreAndMore) {
  player.health = 200;
  int before = player.health;
  std::vector<int> costs;
  for (int move = 0; move < 9; ++move) {
    warn_no_stamina();
    costs.push_back(before - player.health);
    before = player.health;
  }
  // The third, fifth and seventh moves cross a step and pay two prices: 2 + 4, 4 + 6 and 6 + 8.
  EXPECT_EQ(costs, (std::vector<int>{2, 2, 6, 4, 10, 6, 14, 8, 8}));
}

TEST_F(RestTest, RefusalsInTheirOrder) {
  locations_state.rest_allowed = "no";
  player.health = 10;
  short_rest();
  EXPECT_EQ(screen(), "You can not rest here, it is too dangerous.\n");
  locations_state.rest_allowed = "yes";
  player.health_max = 51;
  player.health = 24;
  long_rest();
  EXPECT_EQ(screen(), "You can't rest whilst bleeding, tend to your wounds first.\n");
  EXPECT_EQ(waited_ms(), 0);
  EXPECT_EQ(calendar.clock_minutes, 0);
  // Half of 51 is 25 in whole numbers, so 25 passes. The wait is 13 + 13 + 14 seconds.
  player.health = 25;
  long_rest();
  EXPECT_EQ(waited_ms(), 40000);
}

TEST_F(RestTest, ShortRestRestoresWaitsAndPassesTwentyMinutes) {
  player.stamina = 10;
  player.health = 98;
  player.mana = 0;
  player.class_name = "Mage";
  horses[0].stamina = 100;
  horses[1].stamina = 130;
  rolls({2});
  short_rest();
  EXPECT_EQ(screen(),
            "You sit down and rest your legs and arms, taking a moment to relax and have a short rest.\n"
            "You stretch out your legs and flex your feet, feeling the tension drain away.\n"
            "After a nice short rest you stretch your arms and stand back up, ready to get back at it.\n"
            "[You are exhausted.]\n");
  // 10 + 15 gives 25, inside the band from 20 up to 30, hence the exhausted line. For health, 98 +
  // 5 is cut to the maximum of 100.
  EXPECT_EQ(player.stamina, 25);
  EXPECT_EQ(player.health, 100);
  EXPECT_EQ(player.mana, 5 + 6);
  EXPECT_EQ(calendar.clock_minutes, 20);
  EXPECT_EQ(waited_ms(), 20000);
  // 100 + 30 stops at 120, while the horse at 130 keeps what it had.
  EXPECT_EQ(horses[0].stamina, 120);
  EXPECT_EQ(horses[1].stamina, 130);
  EXPECT_EQ(calendar.awake_for, 0);
}

TEST_F(RestTest, LongRestRollsTwoLinesAndPassesFortyMinutes) {
  player.stamina = 0;
  player.mana = 49;
  player.class_name = "Archmage";
  rolls({0, 4});
  long_rest();
  const std::string text = screen();
  EXPECT_NE(text.find("You sit down, roll your shoulders, and take a moment to fully relax your neck and back.\n"),
            std::string::npos);
  EXPECT_NE(text.find("You let your worries settle one by one until your mind is quiet.\n"), std::string::npos);
  EXPECT_EQ(player.stamina, 30);
  EXPECT_EQ(player.mana, 50);
  EXPECT_EQ(calendar.clock_minutes, 40);
  EXPECT_EQ(horses[0].stamina, 120);
}

TEST_F(RestTest, DangerIsToldBeforeTheMonstersAndMonstersStopARest) {
  world.location = "rat den";
  // Both the ban and the rat now stand in the way, and only the ban is told; lifting it brings out
  // the second message.
  family_records(CreatureFamily::rat).instances()[0].room = "rat den";
  locations_state.rest_allowed = "no";
  short_rest();
  EXPECT_EQ(screen(), "You can not rest here, it is too dangerous.\n");
  locations_state.rest_allowed = "yes";
  long_rest();
  EXPECT_EQ(screen(), "There are monsters nearby, you can not rest.\n");
  EXPECT_EQ(waited_ms(), 0);
  EXPECT_EQ(calendar.clock_minutes, 0);
}

}  // namespace
