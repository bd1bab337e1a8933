// The fuzzer itself: its scripts are fixed by the seed and make a character, and its guards catch each kind of fault.
#include "tests/fuzz/turn_fuzz.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "character/character_state.h"
#include "platform/console.h"
#include "shell/command_registry.h"
#include "world/globals.h"

namespace {

using ::testing::HasSubstr;

TEST(TurnFuzz, TheSeedFixesTheScript) {
  for (unsigned seed : {1u, 2u, 77u, 4000000000u}) {
    const fuzz::Script a = fuzz::make_script(seed);
    EXPECT_EQ(a.lines, fuzz::make_script(seed).lines);
    EXPECT_NE(a.lines, fuzz::make_script(seed + 1).lines);
    EXPECT_GT(a.lines.size(), a.creation_lines);
  }
}

TEST(TurnFuzz, EveryMadeCharacterReachesTheTurnLoop) {
  int made = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    fuzz::Script s = fuzz::make_script(seed);
    if (s.lines[s.creation_lines - 1] == "vtrax7") continue;
    s.lines.resize(s.creation_lines);
    const fuzz::Outcome out = fuzz::run_script(s);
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
  for (unsigned seed = 1; seed <= 10; ++seed) {
    const fuzz::Script s = fuzz::make_script(seed);
    const fuzz::Outcome out = fuzz::run_script(s);
    EXPECT_TRUE(out.passed) << fuzz::report(s, out, "brv_fuzz --seed " + std::to_string(seed));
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
    s.creation_lines = 1;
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
  EXPECT_EQ(out.failed_line, 2);
  const std::string r = fuzz::report(s, out, "brv_fuzz --seed 5");
  EXPECT_THAT(r, HasSubstr("seed 5 failed: one line took more than 5000 seam calls"));
  EXPECT_THAT(r, HasSubstr("replay: brv_fuzz --seed 5\n"));
  EXPECT_THAT(r, HasSubstr("    \"look\"\n >> \"?titles\"\n    \"look\"\n"));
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
  s.creation_lines = 1;
  const fuzz::Outcome out = fuzz::run_script(s);
  EXPECT_TRUE(out.passed) << out.failure;
  EXPECT_TRUE(out.quit);
  s.lines.resize(2);
  const fuzz::Outcome closed = fuzz::run_script(s);
  EXPECT_TRUE(closed.passed) << closed.failure;
  EXPECT_FALSE(closed.quit);
}

}  // namespace
