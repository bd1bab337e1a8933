// The fixture every game test uses: a new world, the scripted seams, fixed dice and a private working folder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/dice.h"
#include "tests/harness/scripted_console.h"

namespace harness {

// What a whole scripted game left behind.
struct SessionResult {
  std::string transcript;
  std::vector<Segment> runs;
  long long waited_ms = 0;
  int key_waits = 0;
  int exit_code = 0;
  bool input_closed = false;  // the game ended because the script ran out of lines
  int lines_left = 0;
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lines the player will type, in order.
  void type(std::initializer_list<std::string_view> lines) { console.type(lines); }
  void type(std::string_view line) { console.type(line); }
  // Exact rolls the next dice calls return.
  void rolls(std::initializer_list<int> r) { platform::queue_rolls(r); }
  // What was printed since the last call.
  std::string screen() { return console.take_new(); }
  long long waited_ms() const { return sleeper.total_ms; }

  // Runs a routine that may read lines; an end of input inside it ends it as it ends the game.
  bool run_until_input_ends(const std::function<void()>& body);

  // The whole game from the title menu, with these lines typed.
  SessionResult play(std::initializer_list<std::string_view> lines);

  ScriptedConsole console;
  InstantSleeper sleeper;
  TempFolder folder;
};

// A whole game in-process, from a clean world, with its own console, sleeper, dice seed and folder.
SessionResult run_session(const std::vector<std::string>& lines, unsigned seed = 1);

}  // namespace harness
