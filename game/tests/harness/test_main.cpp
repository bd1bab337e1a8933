// Test entry: no test writes to the real terminal, even one that forgot the fixture.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "tests/harness/scripted_console.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  static harness::ScriptedConsole quiet;
  platform::set_console(&quiet);
  return RUN_ALL_TESTS();
}
