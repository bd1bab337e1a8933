// The clock's upkeep is all set before a game starts, and a missing routine stops the program by its name.
#include "world/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ClockUpkeep, EveryRoutineIsSetBeforeTheGameStarts) { EXPECT_EQ(missing_clock_upkeep(), ""); }

TEST(ClockUpkeep, AMissingRoutineStopsTheProgramByItsName) {
  const ClockUpkeep kept = clock_upkeep();
  clock_upkeep().hours_carried = nullptr;
  EXPECT_EQ(missing_clock_upkeep(), "hours_carried");
  EXPECT_EXIT(require_clock_upkeep(), testing::ExitedWithCode(EXIT_FAILURE), "upkeep routine hours_carried is not set");
  clock_upkeep() = kept;
  EXPECT_EQ(missing_clock_upkeep(), "");
}

}  // namespace
