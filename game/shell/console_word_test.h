// The fixture of the console word tests: one word run in a new world standing in the village square.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "shell/gm_console.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"

class ConsoleWordTest : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "village square";
  }
  // What the word printed.
  std::string word(std::string_view w) {
    const ConsoleRow* row = find_console_row(w);
    EXPECT_NE(row, nullptr) << w;
    if (row) run_console_row(*row);
    return screen();
  }
};
