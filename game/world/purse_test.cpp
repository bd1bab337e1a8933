// The purse takes a credit whole or not at all, up to the money limit and never past it.
#include "world/purse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tests/harness/game_test.h"
#include "world/player.h"
#include "world/value_limits.h"

namespace {

// Checks both purse functions against one table of amounts, with the purse set afresh for each
// row. purse_holds is asked first, because a successful credit changes the very purse it judges.
class Purse : public harness::GameTest {};

TEST_F(Purse, ACreditIsTakenWholeOrRefusedWithThePurseAsItWas) {
  // Added to 5, this would wrap round to 4 in 64 bits and look well under the limit, so the row
  // shows that the check does not rest on a plain sum.
  constexpr std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
  const struct {
    const char* what;
    std::uint64_t purse;
    std::uint64_t credit;
    bool taken;
  } cases[] = {
      {"an empty purse", 0, 300, true},
      {"nothing into a full purse", money_limit, 0, true},
      {"a credit that fills the purse", money_limit - 300, 300, true},
      {"one satoshi past the limit", money_limit - 299, 300, false},
      {"into a full purse", money_limit, 1, false},
      {"the whole limit into an empty purse", 0, money_limit, true},
      {"more than the limit", 0, money_limit + 1, false},
      {"a credit that would wrap the count", 5, huge, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    player.satoshi = c.purse;
    EXPECT_EQ(purse_holds(c.credit), c.taken);
    EXPECT_EQ(credit_satoshi(c.credit), c.taken);
    EXPECT_EQ(player.satoshi, c.taken ? c.purse + c.credit : c.purse);
  }
}

}  // namespace
