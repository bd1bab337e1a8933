/*
 * Checks the prompt styles, the yes/no hint, the pauses and the waking of a waiting prompt against
 * the harness console. Pauses add to a recorded total instead of taking real time.
 */
#include "text/prompts.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "tests/harness/game_test.h"

namespace {

using harness::Segment;

class Prompts : public harness::GameTest {};

TEST_F(Prompts, PromptStyles) {
  text_state.modes = 3;
  show_prompt();
  EXPECT_EQ(console.runs(), (std::vector<Segment>{{">", 5}}));
  text_state.modes = 2;
  show_prompt();
  text_state.modes = 0;
  show_prompt();
  // Style 3 gives ">", style 2 gives a line break and ">", and style 0 adds nothing.
  EXPECT_EQ(console.transcript(), ">\n>");
}

TEST_F(Prompts, YesNoHint) {
  ask_yes_or_no();
  EXPECT_EQ(console.runs(),
            (std::vector<Segment>{{"Respond with ", 8}, {"yes", 6}, {" or ", 8}, {"no", 6}, {".\n", 8}}));
}

TEST_F(Prompts, PausesAreRecordedNotSlept) {
  int ran = 0;
  timed_pause(2, [&] { ++ran; });
  timed_pause(0);
  timed_pause(-3);
  timed_pause_ms(500);
  EXPECT_EQ(ran, 1);
  // 2000 + 0 + 500: the negative pause counts for nothing.
  EXPECT_EQ(waited_ms(), 2500);
}

TEST_F(Prompts, WakeInputGivesAnEmptyLineAndSetsTheFlag) {
  type("look");
  wake_input();
  EXPECT_EQ(text_state.injected_enter, 2);
  // The injected empty line comes out ahead of "look", which was typed earlier and is not lost.
  EXPECT_EQ(platform::console().read_line(), "");
  EXPECT_EQ(platform::console().read_line(), "look");
  EXPECT_TRUE(run_until_input_ends([] { platform::console().read_line(); }));
}

}  // namespace
