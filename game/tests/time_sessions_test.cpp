// Whole games through the command chain: a night in camp, a wait, tending, the guards and the notice board.
#include <gtest/gtest.h>

#include <string>

#include "items/items_state.h"
#include "tests/harness/game_test.h"
#include "time/sky_lines.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Fixture for games played from typed lines. Each test sets the world's globals first, then hands
// play() the whole input at once: the name vtrax7, the commands with the answers to their prompts,
// and end with yes to leave. play() returns the transcript and the milliseconds waited, and the
// tests compare these with the globals the game leaves behind.
class TimeSession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Set after the base SetUp so that nothing it does can overwrite them. At 7 the bleeding
    // neither blocks a wait nor calls for tending; at 6 a wait is refused, as a later test shows.
    world.bleeding_level = 7;
    time_state.sky_announced = 2;
    time_state.daily_refresh = 2;
  }
};

// Eight hours from 20 make 28, which is 4 on the next day, with 40 minutes on top. The night also
// uses one of the two camping supplies, resets the hours awake from 14 to 0 and fills the stamina.
TEST_F(TimeSession, ANightInCampIsWaitedNotSleptAndEndsOnTheNextDay) {
  calendar.clock_hours = 20;
  calendar.awake_for = 14;
  items_state.camping_supplies_count = 2;
  route_passes.tenate_route_pass = 2;
  // The answer maybe is neither yes nor no, so the question is put again. The padded, capitalised
  // Yes is then accepted, which shows that spaces and case don't matter to this prompt.
  auto game = play({"vtrax7", "camp", "maybe", " Yes ", "end", "yes"});
  const std::string& t = game.transcript;
  EXPECT_NE(t.find("Do you want to camp here for the next 8 hours?\nRespond with yes or no.\n"
                   "Do you want to camp here for the next 8 hours?\n"),
            std::string::npos);
  EXPECT_NE(
      t.find("You find a nice area to place your camping gear and setup camp.\nPress any key to continue . . . \n"),
      std::string::npos);
  EXPECT_NE(t.find("Today is a Solarday.\n[Your stamina is ok.]\n"), std::string::npos);
  // The wait is added up as a number, 210000 ms or three and a half minutes.
  EXPECT_EQ(game.waited_ms, 3 * 70000);
  EXPECT_EQ(calendar.day_of_month, 2);
  EXPECT_EQ(calendar.weekday_name, "Kyday");
  EXPECT_EQ(calendar.clock_hours, 4);
  EXPECT_EQ(calendar.clock_minutes, 40);
  EXPECT_EQ(calendar.awake_for, 0);
  EXPECT_EQ(player.stamina, player.stamina_max);
  EXPECT_EQ(items_state.camping_supplies_count, 1);
  EXPECT_EQ(route_passes.tenate_route_pass, 1) << "the day change clears the passes";
}

// The padded 3 counts as a number and moves the clock from 10 to 13. The word three does not, so
// the second wait is turned down and adds neither hours nor milliseconds: the 45000 ms belong to
// the first wait alone.
TEST_F(TimeSession, AWaitIsRecordedAsRealWaitingAndMovesTheClockAtTheEnd) {
  calendar.clock_hours = 10;
  calendar.clock_minutes = 20;
  auto game = play({"vtrax7", "wait", " 3 ", "wait", "three", "end", "yes"});
  const std::string& t = game.transcript;
  EXPECT_NE(t.find("After waiting for 3 hours, you feel ready to continue your adventure.\n"), std::string::npos);
  EXPECT_NE(t.find("You decided not to wait.\n"), std::string::npos);
  EXPECT_EQ(game.waited_ms, 3 * 15000);
  EXPECT_EQ(calendar.clock_hours, 13);
  EXPECT_EQ(calendar.awake_for, 3);
}

TEST_F(TimeSession, TheFirstWaitOfAGameIsRefusedUntilTheBleedingIsChecked) {
  // Overrides the fixture's 7, the level at which the other tests can wait. The refusal comes
  // before any time is spent, hence the zero wait below.
  world.bleeding_level = 6;
  auto game = play({"vtrax7", "wait", "end", "yes"});
  EXPECT_NE(game.transcript.find("You can't wait whilst bleeding this much, tend to your wounds first.\n"),
            std::string::npos);
  EXPECT_EQ(game.waited_ms, 0);
}

// Plays the case where tending is not needed: at the fixture's level of 7 the command only prints
// its line, and the minutes stay at 0.
TEST_F(TimeSession, TendingCostsItsMinutesOnlyWhenItIsNeeded) {
  auto game = play({"vtrax7", "tend wounds", "end", "yes"});
  EXPECT_NE(game.transcript.find("Your wounds are not bad enough to require tending.\n"), std::string::npos);
  EXPECT_EQ(calendar.clock_minutes, 0);
}

// All three commands are typed away from the places that answer them. Each has its own refusal, so
// the test can tell which command produced which line.
TEST_F(TimeSession, TheGuardsAnswerOnlyAtTheirPosts) {
  auto game = play({"vtrax7", "talk to guards", "pay guards", "read notice", "end", "yes"});
  const std::string& t = game.transcript;
  EXPECT_NE(t.find("There are no talkative guards here.\n"), std::string::npos);
  EXPECT_NE(t.find("There are no guards to pay here.\n"), std::string::npos);
  EXPECT_NE(t.find("Computer says no.\n"), std::string::npos) << "the notice is read only at the consortium";
}

TEST_F(TimeSession, AMoveOutdoorsStoresTheSkyLineOfItsHour) {
  // Pins the value before the move, so that the change checked below can only come from the game
  // played in between.
  EXPECT_EQ(world.sky_text, "nothing");
  auto game = play({"vtrax7", "n", "end", "yes"});
  // The code and the text are looked up with the same pair of arguments, so the stored number and
  // the stored string must belong to the same sky line.
  EXPECT_EQ(time_state.sky_text_code, sky_line_code(1, 0));
  EXPECT_EQ(world.sky_text, sky_line_for(1, 0)->text);
  EXPECT_EQ(game.transcript.find(std::string(sky_line_for(1, 0)->text)), std::string::npos)
      << "stored, not announced, inside the hour";
}

// The collapse costs eight hours, 9 to 17, and 240000 ms of waiting, and sets the hours awake back
// to 0. It has to happen once: the turns after it must find collapse_pending back at 1.
TEST_F(TimeSession, SeventyEightHoursAwakeCollapsesAtTheHeadOfTheNextTurn) {
  calendar.awake_for = 78;
  calendar.clock_hours = 9;
  auto game = play({"vtrax7", "talk to guards", "end", "yes"});
  const std::string& t = game.transcript;
  const std::size_t lines =
      t.find("You have collapsed and fallen asleep!\nAchievement Unlocked - Four Days of Doom!\n");
  const std::size_t asleep = t.find("You have fallen asleep.\n");
  // Both positions must be real before they are compared. A failed find gives npos, the largest
  // size_t, so a missing second text would otherwise pass the less-than check.
  ASSERT_NE(lines, std::string::npos);
  ASSERT_NE(asleep, std::string::npos);
  EXPECT_LT(lines, asleep);
  // Searching from one past the first match skips that match, so anything found here would be a
  // second collapse.
  EXPECT_EQ(t.find("You have collapsed", lines + 1), std::string::npos);
  EXPECT_EQ(game.waited_ms, 3 * 80000);
  EXPECT_EQ(calendar.clock_hours, 17);
  EXPECT_EQ(calendar.awake_for, 0);
  EXPECT_EQ(time_state.collapse_pending, 1);
  EXPECT_EQ(time_state.four_days_of_doom_unlocked, 2);
}

// Sleep is tried twice, in the inn and again upstairs, and refused both times. In between the room
// is offered twice: the yes fails for lack of satoshi and the no ends the talk, so neither marks
// the room as paid.
TEST_F(TimeSession, TheThornwickInnOffersItsRoomAndTheBedNeedsAPayment) {
  auto game =
      play({"vtrax7", "n", "inn", "sleep", "rent a room", "yes", "rent a room", "no", "up", "sleep", "end", "yes"});
  const std::string& t = game.transcript;
  const std::string refusal =
      "Pay an innkeeper and be in a bedroom before you try to sleep.\nOr sleep in your own house.\n";
  const std::string offer =
      "The innkeeper responds: Sure you can rent a room, we only have the one available, \n"
      "it will be 50 satoshi for the night. Would you like it?\n"
      "Sleeping will take 3 minutes real time, we suggest a nice stretch break, or grab a cuppa tea or coffee.\n"
      "respond with either yes or no.\n";
  // Keeps the place of the refusal given downstairs. The later search starts one character past it
  // and so can only be satisfied by the second refusal, the one given after going up.
  const std::size_t first = t.find(refusal);
  ASSERT_NE(first, std::string::npos);
  // Joining the answer to the offer checks that nothing is printed between the question and the
  // reply, and ties each reply to its own offer.
  EXPECT_NE(t.find(offer + ">You say: yes\nIt looks like you do not have enough satoshi.\n"), std::string::npos);
  EXPECT_NE(t.find(offer + ">You say: no\nThe innkeeper says: Maybe another time.\n"), std::string::npos);
  EXPECT_NE(t.find(refusal, first + 1), std::string::npos) << "the room upstairs is not paid for";
  EXPECT_EQ(time_state.paid_room, 1);
  // The moves are n, inn and up at 500 ms each, 1500 in all. A night's sleep would add far more.
  EXPECT_EQ(game.waited_ms, 3 * 500) << "only the pauses of the three moves: nobody slept";
}

}  // namespace
