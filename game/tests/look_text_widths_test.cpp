// The descriptions "look" prints at creatures, each kind and the dragon, fit the 90 columns of the game's listing.
#include <gtest/gtest.h>

#include <string_view>

#include "locations/creature_looks.h"
#include "locations/look_at.h"
#include "tests/harness/game_test.h"
#include "tests/harness/line_widths.h"
#include "text/coloured_text.h"

namespace {

class LookTextWidths : public harness::GameTest {};

TEST_F(LookTextWidths, EveryCreatureKindFits) {
  harness::WidthSweep sweep({});
  int kinds = 0;
  for (const CreatureLookRow& row : creature_look_rows()) {
    ++kinds;
    screen();
    print(row.text);
    sweep.collect(screen(), row.kind);
  }
  screen();
  look_at_creature("huge red dragon");
  sweep.collect(screen(), "huge red dragon");
  EXPECT_GT(kinds, 40);
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
}

}  // namespace
