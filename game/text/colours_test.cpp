/*
 * Checks the colour lookup and the attribute arithmetic as plain functions, then the setter and
 * the reset against the harness console. The invalid value -256 runs through all of them: lookups
 * return it, sums keep it and the setter ignores it.
 */
#include "text/colours.h"

#include <gtest/gtest.h>

#include "tests/harness/game_test.h"

namespace {

struct Lookup {
  const char* name;
  int attribute;
};

TEST(Colours, NamesAndCodes) {
  // Case, underscore and hyphen are forgiven; missing, doubled or leading blanks and other
  // spellings are not.
  const Lookup cases[] = {
      {"bw", 15},
      {"e", 8},
      {"g", 2},
      {"w", 7},
      {"k", 0},
      {"LB", 9},
      {"Light Blue", 9},
      {"light_blue", 9},
      {"light-blue", 9},
      {"BRIGHT_WHITE", 15},
      {"Bright-White", 15},
      {"brightwhite", -256},
      {"bright  white", -256},
      {" lb", -256},
      {"", -256},
      {"gray", -256},
  };
  for (const auto& c : cases) EXPECT_EQ(colour_code_to_attribute(c.name), c.attribute) << c.name;
}

TEST(Colours, AttributeArithmetic) {
  EXPECT_EQ(compose_attribute(15, 15), 255);
  // 16 * 16 = 256 is one past the highest attribute.
  EXPECT_EQ(compose_attribute(0, 16), -256);
  // An unknown background must not be hidden by a valid foreground: 3 - 4096 is far below zero.
  EXPECT_EQ(compose_attribute(3, -256), -256);
  EXPECT_EQ(compose_attribute(-256, 0), -256);
  EXPECT_EQ(colour_pair_to_attribute("r", "w"), 116);
  EXPECT_EQ(colour_pair_to_attribute("k", "w"), 112);
  EXPECT_EQ(colour_pair_to_attribute("r", "r"), 68);
  EXPECT_EQ(colour_pair_to_attribute("nope", "w"), -256);
  EXPECT_EQ(checked_attribute(-1), -256);
  EXPECT_TRUE(is_valid_attribute(0));
  EXPECT_FALSE(is_valid_attribute(256));
}

class ConsoleAttribute : public harness::GameTest {};

TEST_F(ConsoleAttribute, InvalidAttributesChangeNothing) {
  set_text_attribute(12);
  // One above the range, one below it and no_colour itself must each leave the 12 in place.
  set_text_attribute(256);
  set_text_attribute(-1);
  set_text_attribute(-256);
  EXPECT_EQ(current_attribute(), 12);
  reset_text_attribute();
  EXPECT_EQ(current_attribute(), 7);
}

}  // namespace
