// The fuzzer itself: its scripts are fixed by the seed and make a character, and its guards catch each kind of fault.
#include "tests/fuzz/turn_fuzz.h"
#include "tests/fuzz/script_maker.h"

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "character/character_state.h"
#include "commands/command_registry.h"
#include "platform/console.h"
#include "save/save_game.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// Slot 1's hidden save word.
constexpr const char* save_word = "6gpez4";

fuzz::Script after_quick_character(std::vector<std::string> lines) {
  lines.insert(lines.begin(), "vtrax7");
  return {7, std::move(lines), 1};
}

TEST(TurnFuzz, TheSeedFixesTheLinesAndTheGame) {
  for (unsigned seed : {1u, 3u, 77u, 4000000000u}) {
    const fuzz::Outcome a = fuzz::run_seed(seed);
    const fuzz::Outcome again = fuzz::run_seed(seed);
    EXPECT_EQ(a.script.lines, again.script.lines);
    EXPECT_EQ(a.transcript, again.transcript);
    EXPECT_NE(a.script.lines, fuzz::run_seed(seed + 1).script.lines);
    EXPECT_GT(a.script.lines.size(), a.script.opening_lines);
    // The lines typed, played as a script, play the same game.
    EXPECT_EQ(fuzz::run_script(a.script).transcript, a.transcript);
  }
}

TEST(TurnFuzz, EveryMadeCharacterReachesTheTurnLoop) {
  int made = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const fuzz::ScriptMaker maker(seed);
    if (maker.opening().back() == "vtrax7") continue;
    const fuzz::Outcome out = fuzz::run_script({seed, maker.opening(), maker.opening().size()});
    SCOPED_TRACE(seed);
    EXPECT_TRUE(out.passed) << out.failure;
    EXPECT_FALSE(out.quit);
    EXPECT_EQ(character.character_created, 1);
    EXPECT_EQ(world.location, "airlock");
    ++made;
  }
  EXPECT_GT(made, 30);
}

TEST(TurnFuzz, TheFirstSeedsPass) {
  // brv_fuzz_short plays hundreds under the sanitizers; these few keep the plain build honest too.
  for (unsigned seed = 1; seed <= 10; ++seed) {
    const fuzz::Outcome out = fuzz::run_seed(seed);
    EXPECT_TRUE(out.passed) << fuzz::report(out, "brv_fuzz --seed " + std::to_string(seed));
  }
}

TEST(TurnFuzz, LinesQuoteAndReadBackExactly) {
  std::string every;
  for (int c = 0; c < 256; ++c) every += static_cast<char>(c);
  for (const std::string& line : {std::string(), std::string("attack rat"), std::string("\"\\x41\""), every}) {
    std::string back;
    ASSERT_TRUE(fuzz::unquote(fuzz::quote_line(line), back));
    EXPECT_EQ(back, line);
  }
  EXPECT_EQ(fuzz::quote_line("a\tb\"c"), "\"a\\x09b\\\"c\"");
  std::string ignored;
  for (const char* bad : {"", "\"", "abc", "\"\\\"", "\"\\x4\"", "\"\\xzz\"", "\"\\q\""}) {
    EXPECT_FALSE(fuzz::unquote(bad, ignored)) << bad;
  }
}

TEST(TurnFuzz, AWrittenScriptReadsBackWithItsSeedAndOpening) {
  const fuzz::Script s{42, {"1", "Ada", "look", std::string("\0\xff\r", 3)}, 2};
  fuzz::Script back;
  ASSERT_TRUE(fuzz::parse_script(fuzz::script_text(s, 3), back));
  EXPECT_EQ(back.seed, 42u);
  EXPECT_EQ(back.lines, s.lines);
  EXPECT_EQ(back.opening_lines, 2u);
  EXPECT_FALSE(fuzz::parse_script("seed 1\n    \"\\q\"\n", back));
}

// A row of the chain stood in for by a faulty handler, so that each guard has a fault to catch.
class FaultyRow : public ::testing::Test {
 protected:
  void TearDown() override { replace_command_handlers("q_titles", saved); }
  void make_faulty(CommandAction action) { saved = replace_command_handlers("q_titles", {action}); }
  fuzz::Outcome play(const fuzz::Script& s) { return fuzz::run_script(s, {.steps_per_line = 5000}); }
  fuzz::Script script() {
    fuzz::Script s;
    s.seed = 5;
    s.lines = {"vtrax7", "look", "?titles", "look"};
    s.opening_lines = 1;
    return s;
  }
  CommandHandlers saved;
};

RowResult prints_forever(const ChainMatch&) {
  for (;;) platform::console().write("again\n");
}

RowResult reads_on_after_the_end(const ChainMatch&) {
  for (;;) {
    try {
      platform::console().read_line();
    } catch (const platform::InputClosed&) {
    }
  }
}

RowResult throws(const ChainMatch&) { throw std::out_of_range("no such title"); }

// Through the game's own stream, as every line of the game is printed; stops by itself, so a swallowed guard
// shows as the wrong failure rather than a hang.
RowResult prints_a_great_deal(const ChainMatch&) {
  for (int n = 0; n < 100000; ++n) print("again\n");
  return RowResult::done;
}

// A load that brings back less than was saved.
RowResult loads_short(const ChainMatch&) {
  player.satoshi += 7;
  print("Game loaded.\n");
  return RowResult::done;
}

RowResult refuses_to_save(const ChainMatch&) {
  print(unsaveable_state_text);
  return RowResult::done;
}

TEST_F(FaultyRow, ALineThatNeverComesBackFailsOnThatLine) {
  make_faulty(prints_forever);
  const fuzz::Script s = script();
  const fuzz::Outcome out = play(s);
  EXPECT_FALSE(out.passed);
  EXPECT_THAT(out.failure, HasSubstr("more than 5000 seam calls"));
  const std::string r = fuzz::report(out, "brv_fuzz --seed 5");
  EXPECT_THAT(r, HasSubstr("seed 5 failed: one line took more than 5000 seam calls"));
  EXPECT_THAT(r, HasSubstr("replay: brv_fuzz --seed 5\n"));
  // The line the game never came back from is the last one typed.
  EXPECT_THAT(r, HasSubstr("seed 5\n    \"vtrax7\"    (the character is made)\n    \"look\"\n >> \"?titles\"\n"
                           "the game's last output:\n"));
  EXPECT_THAT(r, HasSubstr("again\nagain\n"));
}

TEST_F(FaultyRow, ReadingOnAfterTheEndOfInputFails) {
  make_faulty(reads_on_after_the_end);
  fuzz::Script s = script();
  s.lines.pop_back();
  const fuzz::Outcome out = play(s);
  EXPECT_FALSE(out.passed);
  EXPECT_EQ(out.failure, "the game read again after the input had ended");
}

TEST_F(FaultyRow, AnExceptionOutOfTheGameFails) {
  make_faulty(throws);
  const fuzz::Outcome out = play(script());
  EXPECT_FALSE(out.passed);
  EXPECT_THAT(out.failure, HasSubstr("the game threw"));
  EXPECT_THAT(out.failure, HasSubstr("no such title"));
}

TEST_F(FaultyRow, AGuardTrippedInsideThePrintedTextFailsWithItsOwnReason) {
  make_faulty(prints_a_great_deal);
  const fuzz::Outcome out = play(script());
  EXPECT_FALSE(out.passed);
  EXPECT_THAT(out.failure, HasSubstr("more than 5000 seam calls"));
}

TEST_F(FaultyRow, ALoadThatLosesAValueIsNamedAndTheNextGamePrintsWhole) {
  make_faulty(loads_short);
  const fuzz::Outcome out = play(after_quick_character({save_word, "?titles", "look"}));
  ASSERT_THAT(out.transcript, HasSubstr("Game saved."));
  EXPECT_FALSE(out.passed);
  EXPECT_THAT(out.failure, HasSubstr("a save loaded and saved again differs at line"));
  // The game's stream is handed back whole: the next game prints through to its goodbye.
  const fuzz::Outcome next = fuzz::run_script(after_quick_character({"look"}));
  EXPECT_TRUE(next.passed) << next.failure;
  EXPECT_THAT(next.transcript, EndsWith("Come back soon!\n"));
  EXPECT_TRUE(::out.good());
}

// A refused save counts as a fault unless a developer word came before that may set what no play reaches.
TEST_F(FaultyRow, ARefusedSaveIsJudgedUnlessADeveloperWordMayHaveCausedIt) {
  make_faulty(refuses_to_save);
  struct Case {
    const char* id;
    std::vector<std::string> before;
    bool judged;
  };
  const Case cases[] = {
      {"plain play", {"look"}, true},
      {"a reach word", {"wz63", "rank5"}, true},
      {"a console line that is no word", {"wz63", "rank 5"}, true},
      {"another developer word", {"wz63", "giv money"}, false},
      {"a teleport off the map", {"mgvwl7 7"}, false},
      {"a teleport to a room", {"mgvwl7 airlock"}, true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = c.before;
    lines.insert(lines.end(), {"?titles", "look"});
    const fuzz::Outcome out = play(after_quick_character(lines));
    EXPECT_EQ(out.passed, !c.judged) << c.id << ": " << out.failure;
    if (c.judged) {
      EXPECT_THAT(out.failure, HasSubstr("refused to save a state that play reached")) << c.id;
    }
  }
}

// Found by seed 34245: off the map the player stands where every unplaced item lies, and the wallet picked up
// there has no line in the save's list of held things. That is a developer state, not a fault of play, and the
// fuzzer's own report of it had silenced the game's output. (The seed got there by a save and a load off the map;
// a load now wakes such a player in his respawn town, so the teleport goes there itself.)
TEST(TurnFuzz, ATeleportOffTheMapThenSavesAndLoadsEndsThroughTheGoodbye) {
  const fuzz::Outcome out =
      fuzz::run_script({34245, {"vtrax7", "mgvwl7 nowhere", "get wallet", "3axgz9", "3aima0"}, 1});
  EXPECT_TRUE(out.passed) << fuzz::report(out, "the fixed case");
  EXPECT_THAT(out.transcript, HasSubstr("You pick up the paper wallet.\n>Game saved.\n>Game loaded.\n"));
  EXPECT_THAT(out.transcript, EndsWith("Come back soon!\n"));
}

TEST(TurnFuzz, TheDeveloperReachWordsBringEveryMilestone) {
  std::vector<std::string> lines = {
      "wz63", "k gob", "wz63", "k gob", "mgvwl7 elders cottage interior", "complete goblin quest"};
  for (int n = 0; n < 3; ++n) lines.insert(lines.end(), {"wz63", "hours9"});
  lines.insert(lines.end(), {"look", "wz63", "rank5", "wz63", "giv thorn con1", save_word, "7xdqi8"});
  for (int n = 0; n < 5; ++n) lines.insert(lines.end(), {"wz63", "lower health"});
  lines.emplace_back("look");
  const fuzz::Outcome out = fuzz::run_script(after_quick_character(lines));
  EXPECT_TRUE(out.passed) << out.failure;
  for (size_t i = 0; i < out.reached.size(); ++i) EXPECT_TRUE(out.reached[i]) << fuzz::milestone_names[i];

  const fuzz::Outcome plain = fuzz::run_script(after_quick_character({"look", "wz63", "giv money"}));
  for (size_t i = 0; i < plain.reached.size(); ++i) EXPECT_FALSE(plain.reached[i]) << fuzz::milestone_names[i];
}

TEST(TurnFuzz, TheMilestonesLineNamesEachCountInOrder) {
  EXPECT_EQ(fuzz::milestones_line({1, 0, 3, 40, 5, 600}),
            "milestones: level-up 1, death 0, new-day 3, guild-rank 40, contract 5, load 600");
  for (size_t i = 0; i < fuzz::milestone_names.size(); ++i)
    EXPECT_EQ(fuzz::milestone_named(fuzz::milestone_names[i]), static_cast<fuzz::Milestone>(i));
  for (const char* name : {"", "level up", "Level-up", "loads"}) EXPECT_FALSE(fuzz::milestone_named(name)) << name;
}

TEST(TurnFuzz, SomeSeedsTypeReachWordsFirst) {
  int reaching = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    fuzz::ScriptMaker maker(seed);
    const std::optional<std::string> first = maker.next("", {});
    if (first == "wz63") {
      ++reaching;
      EXPECT_TRUE(fuzz::keeps_saves_judged(maker.next("", {}).value_or(""))) << seed;
    }
  }
  EXPECT_GT(reaching, 20);
  EXPECT_LT(reaching, 120);
}

TEST(TurnFuzz, EndingByTheEndQuestionIsAsCleanAsTheEndOfInput) {
  fuzz::Script s;
  s.lines = {"vtrax7", "end", "yes", "never read"};
  s.opening_lines = 1;
  const fuzz::Outcome out = fuzz::run_script(s);
  EXPECT_TRUE(out.passed) << out.failure;
  EXPECT_TRUE(out.quit);
  s.lines.resize(2);
  const fuzz::Outcome closed = fuzz::run_script(s);
  EXPECT_TRUE(closed.passed) << closed.failure;
  EXPECT_FALSE(closed.quit);
}

}  // namespace
