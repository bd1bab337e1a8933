// The fuzzer itself: its scripts are fixed by the seed and make a character, and its guards catch each kind of fault.
#include "tests/fuzz/turn_fuzz.h"
#include "tests/fuzz/script_maker.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "character/character_state.h"
#include "commands/command_registry.h"
#include "platform/console.h"
#include "world/globals.h"

namespace {

using ::testing::HasSubstr;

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
