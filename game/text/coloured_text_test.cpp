/*
 * Checks which text reaches the console in which attribute, by building dyed pieces, printing them
 * through out and reading back the harness console's runs. The cases cover the return to 7 after a
 * segment, texts with nothing in them, number formatting, the arithmetic of the builders and the
 * order of joined or nested texts. They depend on the console's current attribute, which some
 * tests set on purpose before building or printing.
 */
#include "text/coloured_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/harness/game_test.h"

namespace {

using harness::Segment;

class ColouredTextTest : public harness::GameTest {};

TEST_F(ColouredTextTest, SegmentsPrintInTheirColourAndEndAtSeven) {
  print("You see a ", dye_light_blue("caravan sign"), " here. Maybe you can read it.\n");
  EXPECT_EQ(console.runs(),
            (std::vector<Segment>{{"You see a ", 7}, {"caravan sign", 9}, {" here. Maybe you can read it.\n", 7}}));
  EXPECT_EQ(current_attribute(), 7);
}

TEST_F(ColouredTextTest, EmptyTextAndEmptySegment) {
  set_text_attribute(4);
  // No segments, so the 4 set above survives; the dyed empty string below has one segment and
  // therefore sets 6 and then 7.
  print_coloured(out, ColouredText{});
  EXPECT_EQ(current_attribute(), 4);
  print_coloured(out, dye_yellow(""));
  EXPECT_EQ(current_attribute(), 7);
  EXPECT_EQ(console.attributes_set, (std::vector<int>{4, 6, 7}));
}

TEST_F(ColouredTextTest, NumbersKeepTheirSignAndDigits) {
  print(dye_yellow_int(-5), " ", dye_yellow_u64(std::numeric_limits<std::uint64_t>::max()), " ",
        dye_yellow_i64(-9000000000LL));
  // Runs in attribute 6 come back joined by a bar; the blanks between the numbers were printed in
  // 7 and are left out.
  EXPECT_EQ(console.text_in(6), "-5|18446744073709551615|-9000000000");
}

TEST_F(ColouredTextTest, BuilderColours) {
  // Red on white is 4 + 16 * 7 = 116, and green on green is 2 + 16 * 2 = 34.
  EXPECT_EQ(dye_red_on_white("x").segments[0].attribute, 116);
  EXPECT_EQ(dye_green_on_green("x").segments[0].attribute, 34);
  EXPECT_EQ(dye_black_on_white_int(3).segments[0].attribute, 112);
  EXPECT_EQ(dye_grey("x").segments[0].attribute, 8);
  EXPECT_EQ(dye_light_yellow_string(std::string("x")).segments[0].attribute, 14);
  EXPECT_EQ(coloured("x", "unknown").segments[0].attribute, -256);
  set_text_attribute(13);
  EXPECT_EQ(dye_default("x").segments[0].attribute, 13);
}

TEST_F(ColouredTextTest, ConcatenationKeepsOrder) {
  auto line = concat_text_coloured("Use the command ", dye_yellow("look"));
  auto both = concat_coloured(line, dye_grey("."));
  print(both);
  EXPECT_EQ(console.runs(), (std::vector<Segment>{{"Use the command ", 7}, {"look", 6}, {".", 8}}));
  // Joining copied the first text, which still has its own two segments.
  EXPECT_EQ(line.segments.size(), 2u);
}

TEST_F(ColouredTextTest, NestedOuterColourShowsOnlyWhereInnerHasNone) {
  // "plain " took attribute 7 when it was built, so the outer grey never shows.
  print(dye_grey_nested(concat_text_coloured("plain ", dye_yellow("cmd"))));
  EXPECT_EQ(console.runs(), (std::vector<Segment>{{"plain ", 7}, {"cmd", 6}}));
  console.take_new();
  // "first" has no valid colour and so prints in the outer 8; its closing reset ends the grey
  // before "second".
  print(dye_grey_nested(coloured("first", "unknown") + dye_yellow("second")));
  EXPECT_EQ(console.text_in(8), "first");
}

}  // namespace
