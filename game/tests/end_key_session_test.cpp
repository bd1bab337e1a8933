// Whole games with Ctrl-D pressed at a terminal: in play it asks what "end" asks; elsewhere it ends the game.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/game.h"
#include "tests/harness/game_test.h"
#include "tests/harness/seams.h"
#include "world/player.h"

namespace {

class EndKeySession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = 20;
  }
};

int count(const std::string& text, std::string_view piece) {
  int n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

constexpr std::string_view question = "Do you wish to end the game? yes or no?\n>";
constexpr std::string_view thanks = "Thank you for playing. \nCome back soon!\n";
constexpr std::string_view key_wait = "Press any key to continue . . . \n";

TEST_F(EndKeySession, CtrlDInPlayAsksAndNoPlaysOn) {
  console.type("vtrax7");
  console.press_end_key();
  auto game = play({"no", "?money", "end", "yes", "never read"});
  const std::string& t = game.transcript;
  EXPECT_EQ(count(t, question), 2);
  // The first question comes straight after the prompt the key was pressed at, and "no" gives the next turn.
  EXPECT_NE(t.find(">" + std::string(question) + ">You have 0 satoshi.\n"), std::string::npos) << t;
  EXPECT_TRUE(t.ends_with(std::string(thanks) + std::string(key_wait)));
  EXPECT_EQ(game.key_waits, 1);
  EXPECT_EQ(game.lines_left, 1);
}

// A whole game of its own: the lines in order, nullopt where Ctrl-D is pressed.
struct EndedGame {
  std::string transcript;
  int key_waits = 0;
  int lines_left = 0;
};

EndedGame play_keys(const std::vector<std::optional<std::string>>& keys) {
  harness::ScriptedConsole console;
  harness::InstantSleeper sleeper;
  harness::TempFolder folder;
  for (const auto& line : keys) {
    if (line) console.type(*line);
    else console.press_end_key();
  }
  harness::install_seams(console, sleeper, folder.path(), 1);
  player.health = 20;
  run_game();
  harness::uninstall_seams();
  return {console.transcript(), console.key_waits, console.lines_left()};
}

TEST(EndKeyGames, CtrlDAgainAtTheQuestionEndsTheGameAsYesDoes) {
  struct Case {
    const char* name;
    std::vector<std::optional<std::string>> keys;
    int questions;
  };
  const Case cases[] = {
      {"Ctrl-D twice in play", {"vtrax7", std::nullopt, std::nullopt, "never read"}, 1},
      {"a wrong answer between", {"vtrax7", std::nullopt, "maybe", std::nullopt, "never read"}, 2},
      {"at the question \"end\" asks", {"vtrax7", "end", std::nullopt, "never read"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EndedGame game = play_keys(c.keys);
    EXPECT_EQ(count(game.transcript, question), c.questions);
    EXPECT_TRUE(game.transcript.ends_with(std::string(question) + std::string(thanks) + std::string(key_wait)))
        << game.transcript;
    EXPECT_EQ(game.key_waits, 1);
    EXPECT_EQ(game.lines_left, 1);
  }
}

// Outside the turn's prompt Ctrl-D ends the game at once, as the end of the input does: nothing is at stake at
// the title menu, and a question inside a command is left as it was.
TEST_F(EndKeySession, CtrlDAtTheTitleMenuEndsTheGameWithoutAKeyWait) {
  console.press_end_key();
  auto game = play({"never read"});
  EXPECT_EQ(game.transcript.find("Do you wish"), std::string::npos);
  EXPECT_TRUE(game.transcript.ends_with(std::string(">") + std::string(thanks)));
  EXPECT_EQ(game.key_waits, 0);
  EXPECT_EQ(game.exit_code, 0);
}

}  // namespace
