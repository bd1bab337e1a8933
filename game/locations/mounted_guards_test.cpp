// The mounted refusals: dismounting first, and the caravan's line before the horse's.
#include "locations/mounted_guards.h"

#include <gtest/gtest.h>

#include "locations/locations.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/mounts.h"

namespace {

class MountedGuards : public harness::GameTest {};

TEST_F(MountedGuards, MountedAndHiddenRefusals) {
  struct Case {
    int speed, hidden, result;
    const char* text;
  };
  // The second row is both mounted and hidden and expects the dismount line alone, which fixes the
  // order of the two tests. The third uses speed 2, the lowest that counts as mounted.
  const Case cases[] = {
      {1, 1, 1, ""},
      {3, 2, 2, "You need to dismount first.\n"},
      {2, 1, 2, "You need to dismount first.\n"},
      {1, 2, 2, "You need to unhide first.\n"},
  };
  for (const auto& c : cases) {
    set_movement_speed(c.speed);
    world.hidden = c.hidden;
    EXPECT_EQ(require_unmounted_unhidden(), c.result);
    EXPECT_EQ(screen(), c.text);
  }
}

TEST_F(MountedGuards, MountedEntryPrefersTheCaravanMessage) {
  block_mounted_entry();
  EXPECT_EQ(screen(), "");
  set_movement_speed(2);
  block_mounted_entry();
  EXPECT_EQ(screen(), "You need to dismount before you can enter.\n");
  // Speed is still 2 from the step above, so both refusals apply and the caravan's must win. Using
  // index 1 also makes the search go past the first caravan.
  trader_caravans[1].driven = 2;
  block_mounted_entry();
  EXPECT_EQ(screen(), "You cannot do that while mounted on your caravan.\n");
}

}  // namespace
