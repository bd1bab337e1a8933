#include "shell/turn_loop.h"

#include <gtest/gtest.h>

namespace {

TEST(TurnLoop, TheLineIsTrimmedAndItsAsciiCapitalsLowered) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"  NoRtH\t", "north"},
      {"   ", ""},
      {"\v\f\r look AT Sky \n", "look at sky"},
      {"caf\xc3\x89 \xc2\xa0", "caf\xc3\x89 \xc2\xa0"},  // bytes above 127 are neither blanks nor letters
      {"Look  At", "look  at"},
  };
  for (const Case& c : cases) EXPECT_EQ(normalise_command_line(c.in), c.out) << c.in;
}

}  // namespace
