// Scripted climbs into the rat den and swims: the rolls, the stamina, the waits and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "crime/crime.h"
#include "mapper_link/room_file.h"
#include "platform/files.h"
#include "tests/crime_session.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using crime_tests::has;

class ClimbSwimSession : public crime_tests::CrimeSession {
 protected:
  void SetUp() override {
    CrimeSession::SetUp();
    world.light = "normal";
  }
};

TEST_F(ClimbSwimSession, TheHoleIntoTheRatDenIsClimbedOnARollOfTwo) {
  // The time die 0 (0 + 2 seconds), the climb die 2 against 2.
  const long long before = waited_ms();
  const std::string text = play_in("rat hollow", {0, 0, 2}, {"climb hole"});
  EXPECT_TRUE(has(text, "2 seconds climbing..\n")) << text;
  EXPECT_EQ(world.location, "rat den entrance") << text;
  EXPECT_EQ(player.stamina, 48);
  EXPECT_GE(waited_ms() - before, 2000);
}

TEST_F(ClimbSwimSession, AFailedClimbSpendsTheStaminaAndStays) {
  const std::string text = play_in("rat hollow", {0, 2, 1}, {"climb hole"});
  EXPECT_TRUE(has(text, "4 seconds climbing..\n")) << text;
  EXPECT_TRUE(has(text, "You fail to climb down and into the hole, try again?\n")) << text;
  EXPECT_EQ(world.location, "rat hollow");
  EXPECT_EQ(player.stamina, 48);
}

TEST_F(ClimbSwimSession, ATiredClimberIsRefusedAtATenthOfHisStamina) {
  player.stamina = 5;
  const std::string text = play_in("rat hollow", {}, {"climb hole"});
  EXPECT_TRUE(has(text, "You are too exhausted and do not have the stamina to climb, you should rest.\n")) << text;
  EXPECT_EQ(world.location, "rat hollow");
}

TEST_F(ClimbSwimSession, SwimmingOutOfTheWaterIsRefusedAndTheRoomFileGetsItsRecord) {
  reset_room_file();
  const std::string text = play_in("rat hollow", {}, {"swim pond", "swim north"});
  EXPECT_TRUE(has(text, "You can't swim there.\n")) << text;
  EXPECT_EQ(world.previous_room, "rat hollow");
  EXPECT_TRUE(has(platform::read_file(std::string(room_file_name)).value_or(""), "rat hollow"));
  swim_state.in_pond = 2;
  world.location = "erstu hills - pond";
  swim_command();
  EXPECT_TRUE(has(screen(), "You can't swim in that direction.\n"));
}

TEST_F(ClimbSwimSession, AMovementClimbRollsAgainstTheRoomsDifficulty) {
  world.location = "erstu hills - erichs camp";
  rolls({7});
  player.str_bonus = 3;  // 7 + 3 + 2 with empty hands: 12 against 12
  EXPECT_EQ(climb_attempt(), 2);
  EXPECT_NE(screen().find("You attempt to climb, it takes you a while..........\n"), std::string::npos);
  EXPECT_EQ(player.stamina, 50 - 24);
  rolls({6});
  EXPECT_EQ(climb_attempt(), 1);
  player.stamina = 10;
  EXPECT_EQ(climb_attempt(), 3);
}

TEST_F(ClimbSwimSession, APondKeepsTakingStaminaThenDrowns) {
  swim_state.in_pond = 2;
  player.stamina = 1;
  swim_stamina_cost();
  swim_struggle();
  const std::string text = screen();
  EXPECT_TRUE(has(text, "Keeping afloat in the water causes you to lose stamina.\n")) << text;
  EXPECT_TRUE(has(text, "You are drowning!\n")) << text;
  EXPECT_EQ(player.stamina, 0);
  EXPECT_EQ(player.health, 15);
}

TEST_F(ClimbSwimSession, ArmourRaisesAPondSwimsDifficulty) {
  world.location = "erstu hills - hilltop";
  world.command_line = "swim pond";
  player.armour = 10;
  rolls({7});
  swim_command();
  EXPECT_EQ(swim_state.swim_result, 1);
  rolls({8});
  swim_command();
  EXPECT_EQ(swim_state.swim_result, 2);
  EXPECT_EQ(player.stamina, 42);
}

}  // namespace
