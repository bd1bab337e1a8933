// Caught output stays off the console, colour codes and all, and the console comes back after an end of input.
#include "mapper_link/captured_output.h"

#include "tests/harness/game_test.h"
#include "text/coloured_text.h"

namespace {

class CapturedOutputTest : public harness::GameTest {};

TEST_F(CapturedOutputTest, PrintedTextIsCaughtAsPlainText) {
  print("before\n");
  screen();
  size_t attributes_before = console.attributes_set.size();
  std::string caught = capture_output([] { print("You see ", dye_light_blue("Ann"), ".\n", dye_red_int(-4), "\n"); });
  EXPECT_EQ(caught, "You see Ann.\n-4\n");
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(console.attributes_set.size(), attributes_before);
  print("after\n");
  EXPECT_EQ(screen(), "after\n");
}

TEST_F(CapturedOutputTest, EndOfInputInsideStillRestoresTheConsole) {
  EXPECT_TRUE(run_until_input_ends([] { capture_output([] { platform::console().read_line(); }); }));
  print("back\n");
  EXPECT_EQ(screen(), "back\n");
}

}  // namespace
