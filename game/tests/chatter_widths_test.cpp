// Every line of the townsfolk's chatter is one output line, so each must fit the 90 columns of the listing.
#include <gtest/gtest.h>

#include <string_view>

#include "people/chatter.h"
#include "tests/harness/line_widths.h"

namespace {

// Given to the game word for word, though wider than the listing.
constexpr std::string_view given_wide_lines[] = {
    "He stamps a foot and says, \"Did you know that Mithril weapons can do extra damage against the cursed "
    "undead?.\"",
    "\"We lock the pier gates at midnight. No business after that without a pass,\" he states, checking his keys.",
};

TEST(ChatterWidths, EveryLineFits) {
  harness::WidthSweep sweep(given_wide_lines);
  int lines = 0;
  for (const ChatterKind& kind : chatter_kinds())
    for (const ChatterBranch& branch : kind.branches)
      for (std::string_view line : branch.lines) {
        ++lines;
        sweep.collect(line, kind.row);
      }
  EXPECT_EQ(lines, 958);
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
  for (std::string_view line : given_wide_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

}  // namespace
