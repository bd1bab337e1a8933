// Scripted climbs into the rat den and swims: the rolls, the stamina, the waits and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "crime/crime.h"
#include "mapper_link/room_file.h"
#include "platform/files.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

class ClimbSwimSession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 20;
    player.stamina = player.stamina_max = 50;
    calendar.clock_hours = 12;
    calendar.clock_minutes = 5;
    world.light = "normal";
  }

  std::string play_lines(std::string_view room, std::initializer_list<int> dice,
                         std::initializer_list<std::string_view> lines) {
    world.location = std::string(room);
    type({"look"});
    run_until_input_ends([] { run_turn_loop(); });
    screen();
    rolls({0});  // the turn's own draw before the line is read
    rolls(dice);
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }
};

bool has(const std::string& text, std::string_view piece) { return text.find(piece) != std::string::npos; }

TEST_F(ClimbSwimSession, TheHoleIntoTheRatDenIsClimbedOnARollOfTwo) {
  // The time die 0 (0 + 2 seconds), the climb die 2 against 2.
  const long long before = waited_ms();
  const std::string text = play_lines("rat hollow", {0, 2}, {"climb hole"});
  EXPECT_TRUE(has(text, "2 seconds climbing..\n")) << text;
  EXPECT_EQ(world.location, "rat den entrance") << text;
  EXPECT_EQ(player.stamina, 48);
  EXPECT_GE(waited_ms() - before, 2000);
}

TEST_F(ClimbSwimSession, AFailedClimbSpendsTheStaminaAndStays) {
  const std::string text = play_lines("rat hollow", {2, 1}, {"climb hole"});
  EXPECT_TRUE(has(text, "4 seconds climbing..\n")) << text;
  EXPECT_TRUE(has(text, "You fail to climb down and into the hole, try again?\n")) << text;
  EXPECT_EQ(world.location, "rat hollow");
  EXPECT_EQ(player.stamina, 48);
}

TEST_F(ClimbSwimSession, ATiredClimberIsRefusedAtATenthOfHisStamina) {
  player.stamina = 5;
  const std::string text = play_lines("rat hollow", {}, {"climb hole"});
  EXPECT_TRUE(has(text, "You are too exhausted and do not have the stamina to climb, you should rest.\n")) << text;
  EXPECT_EQ(world.location, "rat hollow");
}

TEST_F(ClimbSwimSession, SwimmingOutOfTheWaterIsRefusedAndTheRoomFileGetsItsRecord) {
  reset_room_file();
  const std::string text = play_lines("rat hollow", {}, {"swim pond", "swim north"});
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
