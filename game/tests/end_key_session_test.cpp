// Whole games with Ctrl-D pressed at a terminal: in play, at any prompt, it asks what "end" asks; before play it
// ends the game.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "shell/game.h"
#include "tests/harness/game_test.h"
#include "tests/harness/seams.h"
#include "tests/harness/text_checks.h"
#include "world/creatures.h"
#include "world/player.h"

namespace {

class EndKeySession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = 20;
  }
};

constexpr std::string_view question = "Do you wish to end the game? yes or no?\n>";
constexpr std::string_view thanks = "Thank you for playing. \nCome back soon!\n";
constexpr std::string_view key_wait = "Press any key to continue . . . \n";

TEST_F(EndKeySession, CtrlDInPlayAsksAndNoPlaysOn) {
  console.type("vtrax7");
  console.press_end_key();
  auto game = play({"no", "?money", "end", "yes", "never read"});
  const std::string& t = game.transcript;
  EXPECT_EQ(harness::occurrences(t, question), 2);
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
  std::vector<harness::Segment> runs;
};

// The attribute the transcript's character at this offset was printed in, or -1 past its end.
int attribute_at(const std::vector<harness::Segment>& runs, size_t offset) {
  for (const harness::Segment& run : runs) {
    if (offset < run.text.size()) return run.attribute;
    offset -= run.text.size();
  }
  return -1;
}

EndedGame play_keys(const std::vector<std::optional<std::string>>& keys, void (*prepare)() = nullptr) {
  harness::ScriptedConsole console;
  harness::InstantSleeper sleeper;
  harness::TempFolder folder;
  for (const auto& line : keys) {
    if (line) console.type(*line);
    else console.press_end_key();
  }
  harness::install_seams(console, sleeper, folder.path(), 1);
  player.health = 20;
  if (prepare) prepare();
  run_game();
  harness::uninstall_seams();
  return {console.transcript(), console.key_waits, console.lines_left(), console.runs()};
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
    EXPECT_EQ(harness::occurrences(game.transcript, question), c.questions);
    EXPECT_TRUE(game.transcript.ends_with(std::string(question) + std::string(thanks) + std::string(key_wait)))
        << game.transcript;
    EXPECT_EQ(game.key_waits, 1);
    EXPECT_EQ(game.lines_left, 1);
  }
}

// Before play Ctrl-D ends the game at once, as the end of the input does: nothing is at stake at the title menu.
TEST_F(EndKeySession, CtrlDAtTheTitleMenuEndsTheGameWithoutAKeyWait) {
  console.press_end_key();
  auto game = play({"never read"});
  EXPECT_EQ(game.transcript.find("Do you wish"), std::string::npos);
  EXPECT_TRUE(game.transcript.ends_with(std::string(">") + std::string(thanks)));
  EXPECT_EQ(game.key_waits, 0);
  EXPECT_EQ(game.exit_code, 0);
}

}  // namespace

namespace {

// A forest rat ready to bite, where the teleport word takes the player.
void ready_rat_in_the_clearing() {
  CreatureRecord& rat = creature_instance(CreatureFamily::rat, 1, 0);
  rat.room = "whispering clearing";
  rat.readiness = 10;
  rat.distance = 3;
}

// A prompt in play, the lines that reach it, the end of what stands on the screen there (its own line last, which
// "no" shows again), and what the prompt makes of a line typed at it.
struct PromptInPlay {
  const char* name;
  void (*prepare)();
  std::vector<std::string> reach;
  std::string shown;
  std::string next;
  std::string answer;
};

const std::vector<PromptInPlay>& prompts_in_play() {
  static const std::vector<PromptInPlay> rows = {
      {"the turn prompt", nullptr, {"vtrax7"}, "in the stillness.\n>", "?money", "You have 0 satoshi.\n"},
      {"the fight prompt",
       ready_rat_in_the_clearing,
       {"vtrax7", "mgvwl7 whispering clearing", "look"},
       "you can use potion and then type in the potion name.\n>",
       "advance",
       "You advance towards the forest rat"},
      {"a yes or no question in a shop",
       nullptr,
       {"vtrax7", "mgvwl7 blacksmith interior", "buy items", "dagger"},
       "Would you like it? Respond with yes or no.\n>",
       "no",
       "You say: no\nThe shopkeeper shakes their head: You don't have enough Satoshi for that.\n"},
      {"the manual's menu",
       nullptr,
       {"vtrax7", "?manual"},
       "Or type exit to leave the manual.\n>",
       "exit",
       "You have exited the manual"},
      {"the spoken line", nullptr, {"vtrax7", "say"}, "What do you want to say?\n>", "hello", "You say: hello\n"},
  };
  return rows;
}

std::vector<std::optional<std::string>> keys_to(const PromptInPlay& row) {
  return {row.reach.begin(), row.reach.end()};
}

TEST(EndKeyInPlay, NoAtTheQuestionShowsTheSamePromptAgainAndItTakesTheNextLine) {
  for (const PromptInPlay& row : prompts_in_play()) {
    SCOPED_TRACE(row.name);
    std::vector<std::optional<std::string>> keys = keys_to(row);
    keys.insert(keys.end(), {std::nullopt, "no", row.next});
    const EndedGame game = play_keys(keys, row.prepare);
    const std::string& t = game.transcript;
    ASSERT_EQ(harness::occurrences(t, question), 1) << t;
    const size_t asked = t.find(question);
    EXPECT_TRUE(t.substr(0, asked).ends_with(row.shown)) << t;
    const std::string prompt = row.shown.substr(row.shown.rfind('\n') + 1);
    const size_t again = asked + question.size();
    EXPECT_EQ(t.substr(again, prompt.size() + row.answer.size()), prompt + row.answer) << t;
    // In the colours it was first shown in.
    for (size_t i = 0; i < prompt.size(); ++i)
      EXPECT_EQ(attribute_at(game.runs, again + i), attribute_at(game.runs, asked - prompt.size() + i));
    // The input ran out there: the game ended as an end of input ends it, with no key wait.
    EXPECT_TRUE(t.ends_with(thanks)) << t;
    EXPECT_EQ(game.lines_left, 0);
  }
}

TEST(EndKeyInPlay, YesOrTheKeyAgainAtTheQuestionEndsTheGameAsEndDoes) {
  for (const PromptInPlay& row : prompts_in_play()) {
    for (const std::optional<std::string>& answer : {std::optional<std::string>("yes"), std::optional<std::string>()}) {
      SCOPED_TRACE(std::string(row.name) + (answer ? ", yes" : ", Ctrl-D again"));
      std::vector<std::optional<std::string>> keys = keys_to(row);
      keys.insert(keys.end(), {std::nullopt, answer, "never read"});
      const EndedGame game = play_keys(keys, row.prepare);
      EXPECT_EQ(harness::occurrences(game.transcript, question), 1);
      EXPECT_TRUE(game.transcript.ends_with(std::string(question) + std::string(thanks) + std::string(key_wait)))
          << game.transcript;
      EXPECT_EQ(game.lines_left, 1);
      EXPECT_FALSE(platform::end_key_question());
    }
  }
}

// Character creation and the load page before a game runs end at once as the title menu does.
TEST(EndKeyInPlay, BeforePlayTheKeyEndsTheGameUnasked) {
  const struct {
    const char* name;
    std::vector<std::optional<std::string>> keys;
    std::string_view before;
  } cases[] = {
      {"the title menu", {std::nullopt, "never read"}, ">"},
      {"the first name", {"1", std::nullopt, "never read"}, "What is your first name?\n>"},
      {"the load page", {"2", std::nullopt, "never read"}, ">"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EndedGame game = play_keys(c.keys);
    EXPECT_EQ(game.transcript.find("Do you wish"), std::string::npos);
    EXPECT_TRUE(game.transcript.ends_with(std::string(c.before) + std::string(thanks))) << game.transcript;
    EXPECT_EQ(game.key_waits, 0);
    EXPECT_EQ(game.lines_left, 1);
  }
}

}  // namespace
