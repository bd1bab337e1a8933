// Waiting: the refusal while bleeding, the answers taken, the hour blocks and their real-time waits.
#include "time/waiting.h"

#include "locations/locations_state.h"
#include "tests/harness/game_test.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/trade_state.h"

namespace {

class WaitTest : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // This is the lowest level that wait_command accepts; the tests below would otherwise stop at
    // the refusal.
    world.bleeding_level = 7;
    // With the value 2 announce_sky returns at once, which keeps a sky line at minute 0 out of the
    // exact screen texts.
    time_state.sky_announced = 2;
  }
};

TEST_F(WaitTest, RefusedWhileBleedingAsAtTheStartOfAGame) {
  // The highest level still refused; that no line was read shows the check comes before the
  // question.
  world.bleeding_level = 6;
  wait_command();
  EXPECT_EQ(screen(), "You can't wait whilst bleeding this much, tend to your wounds first.\n");
  EXPECT_EQ(console.lines_read, 0);
}

TEST_F(WaitTest, OnlyADigitFromOneToEightWaits) {
  // The cases cover a word, an empty line, the digits on either side of the range, and answers
  // longer than one character.
  for (const char* answer : {"three", "", "0", "9", "08", "1 2"}) {
    SCOPED_TRACE(answer);
    type(answer);
    wait_command();
    const std::string text = screen();
    // The refusal is 25 characters long with its newline; only the tail is compared because the
    // question stands before it on the screen.
    EXPECT_EQ(text.substr(text.size() - 25), "You decided not to wait.\n");
    EXPECT_EQ(calendar.clock_hours, 0);
  }
  EXPECT_EQ(waited_ms(), 0);
}

TEST_F(WaitTest, OneHourPrintsTheLastBlockOnly) {
  // The spaces around the digit must be gone before hours_answered sees the answer, as it takes a
  // single character only.
  type("  1 ");
  wait_command();
  EXPECT_EQ(screen(),
            "For how long?\nEnter 1-8, wait time is measured in ingame hours.\n"
            "You can wait for up to 8 hours at a time, each hour takes 15 seconds real time.\n>"
            "You make yourself comfortable and wait.\n"
            "The hours pass by in a slow, steady rhythm as you wait, the world around you quiet and still...\n"
            "After waiting for 1 hours, you feel ready to continue your adventure.\n");
  EXPECT_EQ(waited_ms(), 15000);
  EXPECT_EQ(calendar.clock_hours, 1);
  EXPECT_EQ(calendar.awake_for, 1);
}

TEST_F(WaitTest, EightHoursAtEightInTheEveningEndAtFourNextDayAndClearThePasses) {
  // Hour 20 plus 8 gives 28, which the clock step turns into hour 4 of day 2, while the hours
  // awake go from 2 to 10.
  calendar.clock_hours = 20;
  calendar.awake_for = 2;
  route_passes.orlan_route_pass = 2;
  locations_state.mausoleum_door_open = 2;
  type("8");
  wait_command();
  const std::string text = screen();
  std::size_t blocks = 0;
  // A block's sentence ends in a full stop and gains two dots, so "..\n" is found once per block
  // and not after lines with a single full stop.
  for (std::size_t at = text.find("..\n"); at != std::string::npos; at = text.find("..\n", at + 1)) ++blocks;
  EXPECT_EQ(blocks, 8u);
  EXPECT_LT(text.find("The hours pass slowly"), text.find("Time seems to stretch"));
  EXPECT_EQ(waited_ms(), 8 * 15000);
  EXPECT_EQ(calendar.clock_hours, 4);
  EXPECT_EQ(calendar.day_of_month, 2);
  EXPECT_EQ(calendar.awake_for, 10);
  EXPECT_EQ(route_passes.orlan_route_pass, 1);
  EXPECT_EQ(locations_state.mausoleum_door_open, 1);
}

// The first wait makes one door step and leaves the door open with the countdown at 1; the second
// makes three more, and by then the door is shut.
TEST_F(WaitTest, TheMausoleumStepsRunForAtMostThreeHours) {
  locations_state.mausoleum_door_open = 2;
  type("1");
  wait_command();
  EXPECT_EQ(locations_state.mausoleum_close_countdown, 1);
  EXPECT_EQ(locations_state.mausoleum_door_open, 2);
  world.location = "esu trading post - esu cemetry";
  type("8");
  wait_command();
  EXPECT_EQ(locations_state.mausoleum_door_open, 1);
  EXPECT_NE(screen().find("\nThe mausoleum door creaks closed and you hear an low click from it.\n"),
            std::string::npos);
}

TEST_F(WaitTest, TheQuestionEndsCleanlyOnEndOfInput) {
  // Hours are added only after a valid answer, so input that ends at the question leaves the clock
  // where it was.
  EXPECT_TRUE(run_until_input_ends([] { wait_command(); }));
  EXPECT_EQ(calendar.clock_hours, 0);
}

}  // namespace
