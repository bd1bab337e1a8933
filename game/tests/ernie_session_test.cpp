// Scripted games of dice with Old Ernie: the loaded second die, bets, the kept stake and its refusal.
#include <gmock/gmock.h>

#include <string>

#include "people/people.h"
#include "tests/people_session.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Runs Ernie's dialogue directly, without the turn loop. A script has to bring the talk to its own
// end and use up its lines: running out of input, or leaving a line unread, fails the test. Money,
// stake and winnings are globals that carry over from one talk to the next within a test.
class ErnieSession : public PeopleSession {
 protected:
  std::string talk(std::initializer_list<std::string_view> lines) {
    world.location = "thornwick inn";
    // Drops earlier output, so the returned text covers this talk alone.
    screen();
    type(lines);
    EXPECT_FALSE(run_until_input_ends([] { talk_ernie(); }));
    EXPECT_EQ(console.lines_left(), 0);
    return screen();
  }
};

TEST_F(ErnieSession, TheLoadedDieNeverShowsOneAndTurnsSevenIntoSix) {
  player.satoshi = 50;
  // Player 1 and 1; Ernie 1 and a loaded 0 + 2: Ernie wins on 3 against 2.
  rolls({0, 0, 0, 0});
  std::string t = talk({"dice", "bet", "5", "roll dice", "no"});
  EXPECT_THAT(t, HasSubstr("Ernie nods at you and matches your 5 coins in the middle of the table.\n"));
  EXPECT_THAT(t, HasSubstr("And his second dice lands on ..\n"));
  EXPECT_THAT(t, HasSubstr("Ernie rolled a total of 3\n"));
  EXPECT_THAT(t, HasSubstr("You lost 5 satoshi.\n"));
  EXPECT_THAT(t, HasSubstr("Old Ernie scoffs at you: maybe another time then.\n"));
  EXPECT_EQ(player.satoshi, 45u);
  // The winnings are counted from the player's side, so a loss of 5 gives -5.
  EXPECT_EQ(dice_state.ernie_winnings, -5);

  // Player 6 and 6; Ernie 6 and a loaded 5 + 2 that stays 6: a draw of twelve, the kept stake of 5 untouched.
  rolls({5, 5, 5, 5});
  // There is no "bet" here: the roll uses the stake left by the first talk.
  t = talk({"dice", "roll dice", "no"});
  EXPECT_THAT(t, HasSubstr("Ernie rolled a total of 12\n"));
  EXPECT_THAT(t, HasSubstr("A draw! Rare, but it happens.\n"));
  EXPECT_EQ(dice_state.dice_stake, 5);
}

// The seed makes the forty rounds repeatable. Raw 0 to 5 plus 2 gives 2 to 7, and 7 becomes 6, so
// a 1 cannot appear.
TEST_F(ErnieSession, SeededRollsOfTheLoadedDieStayFromTwoToSix) {
  platform::srand(7);
  player.satoshi = 10;
  std::string lines;
  for (int round = 0; round < 40; ++round) {
    const std::string t = talk({"dice", "roll dice", "no"});
    const std::size_t at = t.find("And his second dice lands on ..\n");
    const std::size_t total = t.find("Ernie rolled a total of ");
    // If the first marker is missing, find gives npos, the largest value, and the test stops here
    // before substr could throw.
    ASSERT_LT(at, total);
    // Keeps just the stretch showing the second die, since the other dice may fairly show a 1.
    lines += t.substr(at, total - at);
  }
  EXPECT_THAT(lines, Not(HasSubstr("   1\n")));
  EXPECT_THAT(lines, HasSubstr("   6\n"));
}

TEST_F(ErnieSession, ABetAboveTheMoneyIsAskedAgainAndAKeptStakeAboveItIsRefused) {
  player.satoshi = 3;
  // 20 is more than the 3 held, so the prompt reads another line, and 0 is accepted.
  std::string t = talk({"dice", "bet", "20", "0", "quit"});
  EXPECT_THAT(t, HasSubstr(">You do not have that much money.\n>Ernie nods at you and matches your 0 coins"));
  player.satoshi = 30;
  talk({"dice", "bet", "20", "quit"});
  EXPECT_EQ(dice_state.dice_stake, 20);
  // The money falls below the kept stake of 20, so the roll is refused before the dice are picked
  // up.
  player.satoshi = 10;
  t = talk({"dice", "roll dice", "quit"});
  EXPECT_THAT(t, HasSubstr("You do not have that much money.\n"));
  EXPECT_THAT(t, Not(HasSubstr("You pick the dice up")));
  EXPECT_EQ(player.satoshi, 10u);
  dice_state.ernie_winnings = 1001;
  t = talk({"dice", "bet", "quit"});
  EXPECT_THAT(t, HasSubstr("I'm outta coins to bet traveller"));
}

TEST_F(ErnieSession, TalkOffersTheChestServiceAndTheRoguesGuild) {
  std::string t = talk({"pick chest"});
  EXPECT_THAT(t, HasSubstr("Have the chest you want unlocked in one of your hands and say pick my chest.\n"));
  t = talk({"join rogue guild"});
  EXPECT_THAT(t, HasSubstr("Exit this dialogue and type join rogues guild to join the rogues guild.\n"));
  // Goes through the turn loop, because talk() would place the player in the inn.
  t = turns("village square", "thornwick village", {"talk to ernie"});
  EXPECT_THAT(t, HasSubstr("Computer says no."));
}

}  // namespace
