// Whole games from the title menu: the title screen, quitting, the prompt, the end question, help and the manual.
#include <gtest/gtest.h>

#include <string>

#include "crime/stalking.h"
#include "locations/locations_state.h"
#include "shell/shell_state.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// The hidden start word leaves the player with no health of his own; these tests play a living one.
class ShellSession : public harness::GameTest {
 protected:
  // The base SetUp runs first, so the 20 stands whatever that call sets.
  void SetUp() override {
    GameTest::SetUp();
    player.health = 20;
  }
};

// Stops before the key prompt on purpose. A game that is ended by choice goes on with "Press any
// key", whereas one whose input has closed ends right here, and the tests tell the two apart by
// this.
constexpr std::string_view thanks = "Thank you for playing. \nCome back soon!\n";

TEST_F(ShellSession, TheTitleScreenShowsTheBoxTheVersionAndTheChoices) {
  auto game = play({"3"});
  EXPECT_EQ(console.clears, 1);
  const std::string& t = game.transcript;
  // The top edge is 88 tildes between two brackets, which makes 90 columns.
  EXPECT_TRUE(t.starts_with("[" + std::string(88, '~') + "]\n]" + std::string(30, ' ') + "The Brisvane Chronicles"));
  EXPECT_NE(t.find("[ A single-player MUD style game with multi-player/echo elements." + std::string(24, ' ') + "]\n"),
            std::string::npos);
  EXPECT_NE(t.find("] 1 New Game." + std::string(68, ' ') + "[\n"), std::string::npos);
  EXPECT_NE(t.find("] Website - https://brisvane.example/"), std::string::npos);
  EXPECT_NE(t.find("]" + std::string(76, '~') + "[\nGame version = 1003\n>"), std::string::npos);
  EXPECT_TRUE(t.ends_with(std::string(">") + std::string(thanks) + "Press any key to continue . . . \n"));
  EXPECT_EQ(game.key_waits, 1);
  // Leaving from the title menu asks no question, unlike "end" during play.
  EXPECT_EQ(t.find("Do you wish"), std::string::npos);
  EXPECT_NE(console.text_in(11).find("The Brisvane Chronicles"), std::string::npos);
}

TEST_F(ShellSession, WrongChoicesAreRefusedUntilOneLeadsOn) {
  auto game = play({"Exit Game", "exit", " 3", "New game", "probez91", "3"});
  // The first four lines are the refused ones. " 3" is among them, so the menu does not trim its
  // input, although commands in play are trimmed. The debug word is accepted and leaves the menu
  // waiting for another choice.
  EXPECT_EQ(harness::occurrences(game.transcript, "Please enter 1, 2 or 3.\n"), 4);
  EXPECT_NE(game.transcript.find("DEBUG MODE ACTIVATED\n"), std::string::npos);
  EXPECT_EQ(world.gm_mode, 1);
  EXPECT_EQ(shell_state.quit_flag, 2);
  EXPECT_EQ(game.lines_left, 0);
}

TEST_F(ShellSession, AnUnmatchedLineAndAnEmptyLineGetTheFallback) {
  auto game = play({"vtrax7", "dance wildly", "   ", "end", "yes"});
  // One fallback for the unmatched words and one for the line of spaces.
  EXPECT_EQ(harness::occurrences(game.transcript, "Computer says no.\n"), 2);
  EXPECT_NE(console.text_in(4).find("Computer says no."), std::string::npos);
}

TEST_F(ShellSession, EndAsksUntilYesOrNoAndNoGoesBackToPlay) {
  // The question is asked four times: for "end", again after "Yes" and after "yes ", and for the
  // second "end". The answer has to match exactly, in case and in spaces, so neither of the first
  // two replies counts.
  auto game = play({"vtrax7", "end", "Yes", "yes ", "no", "?money", "end", "yes", "never read"});
  const std::string& t = game.transcript;
  EXPECT_EQ(harness::occurrences(t, "Do you wish to end the game? yes or no?\n>"), 4);
  // The two prompts stand side by side because the transcript does not contain the player's Enter:
  // the first belongs to the question, the second to the next turn.
  EXPECT_NE(t.find("no?\n>>You have 0 satoshi.\n"), std::string::npos);
  EXPECT_TRUE(t.ends_with(std::string(thanks) + "Press any key to continue . . . \n"));
  // The line left over shows that nothing is read once the game has ended.
  EXPECT_EQ(game.lines_left, 1);
}

// The help tells the player to type "endgame": it asks what "end" asks, in play and in the void.
TEST_F(ShellSession, EndgameAsTheHelpNamesItAsksWhatEndAsks) {
  // The second time the command is given with capitals and spaces around it, and it must still
  // match; only the answers to the question are taken literally.
  auto game = play({"vtrax7", "endgame", "no", "mgvwl7 the void", " EndGame ", "yes", "never read"});
  const std::string& t = game.transcript;
  EXPECT_EQ(harness::occurrences(t, "Do you wish to end the game? yes or no?\n>"), 2);
  EXPECT_EQ(harness::occurrences(t, "Computer says no."), 0);
  EXPECT_TRUE(t.ends_with(std::string(thanks) + "Press any key to continue . . . \n"));
  EXPECT_EQ(game.lines_left, 1);
}

TEST_F(ShellSession, EndOfInputEndsTheGameFromEveryKindOfPrompt) {
  const std::vector<std::vector<std::string>> scripts = {
      {},                           // the title menu
      {"vtrax7"},                   // the turn prompt
      {"vtrax7", "end"},            // the end question
      {"vtrax7", "?manual"},        // the manual's main page
      {"vtrax7", "?manual", "1"},   // the manual's stats page
      {"vtrax7", "END ", "maybe"},  // after an unmatched line and a refused answer
  };
  for (const auto& lines : scripts) {
    auto game = harness::run_session(lines);
    SCOPED_TRACE(testing::PrintToString(lines));
    EXPECT_EQ(game.exit_code, 0);
    EXPECT_TRUE(game.input_closed);
    // With the input closed there is no key to wait for, so the text ends with the thanks alone.
    EXPECT_TRUE(game.transcript.ends_with(thanks));
    // Running out of lines must not be taken for a stream of empty commands, which would print the
    // fallback over and over.
    EXPECT_LE(harness::occurrences(game.transcript, "Computer says no."), 1);
  }
}

TEST_F(ShellSession, HelpShowsSevenPagesEachWithAKeyWait) {
  auto game = play({"vtrax7", "  ?HELP ", "end", "yes"});
  const std::string& t = game.transcript;
  // Seven for the help pages and one for the wait after the closing thanks.
  EXPECT_EQ(game.key_waits, 7 + 1);
  EXPECT_NE(t.find("Most things(not all) are colour coded"), std::string::npos);
  EXPECT_NE(t.find("se for southeast.\ns for south, "), std::string::npos);
  EXPECT_NE(t.find("Type endgame to end your game.\n"), std::string::npos);
  EXPECT_NE(t.find("a lot easier.\nPress any key to continue . . . \nYou have exited the help section.\n"),
            std::string::npos);
  EXPECT_NE(console.text_in(5).find(">"), std::string::npos);
}

TEST_F(ShellSession, TheManualReadsItsOwnAnswersExactly) {
  // On the main page "5", "exit " and "back" are refused, then "1" opens the stats page, where "x"
  // is the fourth refusal. The next "1" shows a text with a key wait. The stats heading appears on
  // opening, after the refusal and after that wait, while a refusal on the main page does not
  // print its heading again.
  auto game = play({"vtrax7", "?manual", "5", "exit ", "back", "1", "x", "1", "back", "exit", "end", "yes"});
  const std::string& t = game.transcript;
  EXPECT_EQ(harness::occurrences(t, "[Manual - Main Page]\n"), 2);
  EXPECT_EQ(harness::occurrences(t, "Please use numbers to navigate the manual.\n"), 4);
  EXPECT_EQ(harness::occurrences(t, "[Manual - Stats]\n"), 3);
  EXPECT_NE(t.find("specific items.\nPress any key to continue . . . \n[Manual - Stats]"), std::string::npos);
  EXPECT_NE(t.find("You have exited the manual\n"), std::string::npos);
  EXPECT_EQ(game.lines_left, 0);
}

TEST_F(ShellSession, SittingRefusesAMoveUntilThePlayerStands) {
  auto game = play({"vtrax7", "sit", "n", "stand", "n", "end", "yes"});
  // One refusal for two "n" lines: the second comes after "stand" and goes through.
  EXPECT_EQ(harness::occurrences(game.transcript, "You can't do that while sitting or kneeling.\n"), 1);
  EXPECT_EQ(waited_ms(), 500);
  EXPECT_EQ(shell_state.sitting, 1);
}

TEST_F(ShellSession, NewGameLeadsIntoCharacterCreation) {
  // The input ends at the first question of creation, so this also covers closing the game from
  // there.
  auto game = play({"1"});
  EXPECT_EQ(shell_state.new_game_chosen, 0);
  EXPECT_NE(game.transcript.find("What is your first name?\n>"), std::string::npos);
  EXPECT_TRUE(game.transcript.ends_with(thanks));
}

TEST_F(ShellSession, TheHiddenTeleportWordMovesThePlayer) {
  play({"vtrax7", "MGVWL7 Ruined Tower Top", "end", "yes"});
  // The command matches in capitals, and the place is stored in small letters, the form that room
  // names have elsewhere in these tests.
  EXPECT_EQ(world.location, "ruined tower top");
  EXPECT_EQ(stalk_state.stalk_target_name, "ruined tower top");
}

TEST_F(ShellSession, DebugModeMarksTheFirstPreparationPass) {
  auto game = play({"probez91", "vtrax7", "end", "yes"});
  const std::string& t = game.transcript;
  size_t tattoo = t.find("DEBUG: tattoo_decode_load() called.\n");
  size_t standard = t.find("DEBUG: standard3() called.\n");
  size_t checked = t.find("All background processes have been checked.\n");
  // Only the last position needs the assertion. If either earlier line is missing, its npos makes
  // one of the comparisons below fail.
  ASSERT_NE(checked, std::string::npos);
  EXPECT_LT(tattoo, standard);
  EXPECT_LT(standard, checked);
  EXPECT_NE(console.text_in(4).find("DEBUG: standard3() called."), std::string::npos);
  EXPECT_NE(console.text_in(2).find("All background processes have been checked."), std::string::npos);
}

TEST_F(ShellSession, AnInjectedEnterIsSwallowedOnce) {
  // The value 2 means that an Enter is pending. The first empty line is swallowed and sets it back
  // to 1, and the second gets the fallback as usual.
  text_state.injected_enter = 2;
  auto game = play({"vtrax7", "", "", "end", "yes"});
  EXPECT_EQ(harness::occurrences(game.transcript, "Computer says no.\n"), 1);
  EXPECT_EQ(text_state.injected_enter, 1);
}

TEST_F(ShellSession, TheDisplayWordChangesThePrompt) {
  auto game = play({"vtrax7", "display 1", "end", "yes"});
  EXPECT_NE(game.transcript.find("display 1 has been turned on.\n\n>"), std::string::npos);
}

TEST_F(ShellSession, TheHiddenStartWordPlaysTheBaseValuesAndThePreparationPassSetsItsValues) {
  // These three start at values the preparation pass does not leave behind, so the 12 and the two
  // 1s checked below must have been written during the game.
  shell_state.fixed_save_number = 99;
  locations_state.guild_quarters = 2;
  locations_state.holy_place = 2;
  auto game = play({"vtrax7", "end", "yes"});
  EXPECT_EQ(world.location, "village square");
  EXPECT_EQ(player.strength, 10);
  EXPECT_EQ(player.charisma, 10);
  EXPECT_EQ(player.level, 1);
  EXPECT_EQ(shell_state.fixed_save_number, 12u);
  EXPECT_EQ(locations_state.guild_quarters, 1);
  EXPECT_EQ(locations_state.holy_place, 1);
  EXPECT_EQ(game.transcript.find("DEBUG"), std::string::npos);
}

TEST_F(ShellSession, TheManualsPagesEachKnowOnlyTheirOwnWords) {
  // " 1" and "Exit" fail on the main page because of the space and the capital. "exit" fails on
  // the stats page, where only "back" leads out, and that refusal prints the stats heading a
  // second time.
  auto game = play({"vtrax7", "?manual", " 1", "Exit", "1", "exit", "back", "exit", "end", "yes"});
  const std::string& t = game.transcript;
  EXPECT_EQ(harness::occurrences(t, "Please use numbers to navigate the manual.\n"), 3);
  EXPECT_EQ(harness::occurrences(t, "[Manual - Stats]\n"), 2);
  EXPECT_EQ(harness::occurrences(t, "[Manual - Main Page]\n"), 2);
  EXPECT_EQ(game.lines_left, 0);
}

TEST_F(ShellSession, TheLoadPageLeftWithoutALoadShowsTheTitleAgainRatherThanPlayNowhere) {
  // "2" opens the load page, "6" leaves it without loading, and "3" ends the game from the title.
  // Two clears and two version lines show that the title was drawn again.
  auto game = play({"2", "6", "3"});
  EXPECT_EQ(console.clears, 2);
  EXPECT_EQ(harness::occurrences(game.transcript, "Game version = 1003\n"), 2);
  EXPECT_EQ(game.transcript.find("You died."), std::string::npos);
  EXPECT_EQ(shell_state.new_game_chosen, 1);
  EXPECT_TRUE(game.transcript.ends_with(std::string(thanks) + "Press any key to continue . . . \n"));
}

}  // namespace
