// The garden's trap and lock with fixed dice: finding, the disarm's edges, picking, the net and the alarm trap.
#include <gmock/gmock.h>

#include <string>

#include "crime/crime.h"
#include "magic/casting.h"
#include "tests/burglary_session.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;

// Drives the garden trap and lock with queued dice, then compares the printed text and the
// burglary state. The set-up makes the pine door the current entry, locked and without an armed
// trap, and arm() switches a trap on where a test wants one. Dice are used in the order the code
// rolls them, so moving a roll in the game code shifts the numbers here. Reading screen() also
// empties it, and the enum values must match the kind order in the game code because arm() uses
// them as flag indexes.
enum TrapKind { spike = 3, poison_dart = 4, net = 5, alarm = 6, fire = 7 };
constexpr int pine_door = 6;

class GardenTraps : public BurglaryTest {
 protected:
  void SetUp() override {
    BurglaryTest::SetUp();
    in_episode("garden1");
    burglary.current_entry = pine_door;
    GardenEntry& e = entry();
    e.flag = 2;
    e.locked = 2;
    // 1 is unarmed and 2 is armed, so a test that skips arm() reaches the lock itself.
    e.trap_armed = 1;
  }
  GardenEntry& entry() { return burglary.entries[pine_door]; }
  // Sets both halves that a trigger needs: the armed entry and the flag of the kind.
  void arm(TrapKind kind, int difficulty = 10) {
    entry().trap_armed = 2;
    entry().trap_difficulty = difficulty;
    burglary.trap_flags[kind] = 2;
  }
};

TEST_F(GardenTraps, AGardenWithoutATrapHasNothingToFindOrDisarm) {
  search_garden_trap();
  disarm_garden_trap();
  // The seven dots are the sentence's full stop plus 2 + 4 for a perception below all four
  // thresholds.
  EXPECT_EQ(screen(),
            "You search the area for anything suspicious.......\n"
            "You search the area but find nothing of interest.\nYou have not found any trap yet.\n");
}

TEST_F(GardenTraps, ASearchRollOfHalfTheDifficultyFindsNothing) {
  arm(spike, 10);
  // Half of 10 is 5, which a 5 does not beat and a 6 does.
  rolls({5});
  search_garden_trap();
  EXPECT_THAT(screen(), HasSubstr("You search the area but find nothing of interest.\n"));
  rolls({6});
  search_garden_trap();
  EXPECT_THAT(screen(), HasSubstr("You find a trap!\nThe trap is a spike trap.\n"));
  search_garden_trap();
  EXPECT_EQ(screen(), "You have already found the trap in this area.\n");
}

TEST_F(GardenTraps, TheDisarmRollAgainstTheDifficultyAndItsHalf) {
  // The rank adds 1 to each die below, so 9 becomes 10, 4 becomes 5 and 0 becomes 1.
  guilds.rogue_rank = 1;
  struct Case {
    int roll;
    std::string_view line;
    int armed_after;
  };
  const Case cases[] = {
      {9, "Failure! You fail to disarm the trap but do not trigger it.\n", 2},  // 10, the difficulty
      {4, "Failure! You fail to disarm the trap but do not trigger it.\n", 2},  // 5, its half
      {6, "Failure! You fail to disarm the trap but do not trigger it.\n", 2},
      {0, "Failure! You fail to disarm the trap and trigger it!\nYou step on a spike trap!\n", 0},
  };
  for (const Case& c : cases) {
    arm(spike, 10);
    burglary.trap_found_in_garden = 2;
    // The second die is the spike damage, used just in the case that sets the trap off.
    rolls({c.roll, 0});
    screen();
    disarm_garden_trap();
    EXPECT_THAT(screen(), HasSubstr(c.line)) << c.roll;
    EXPECT_EQ(entry().trap_armed, c.armed_after) << c.roll;
    // Drops the unused die so that it cannot become the next case's disarm roll.
    platform::clear_rolls();
  }
  EXPECT_EQ(burglary.trap_found_in_garden, 1);
  // 5 + 6 = 11, one above the difficulty.
  guilds.rogue_rank = 6;
  arm(spike, 10);
  burglary.trap_found_in_garden = 2;
  rolls({5});
  disarm_garden_trap();
  EXPECT_THAT(screen(), HasSubstr("Success! You successfully disarm the trap.\n"));
  EXPECT_EQ(entry().trap_armed, 0);
  EXPECT_EQ(entry().trap_difficulty, 1);
}

TEST_F(GardenTraps, PickingNeedsALockpickTheRightNameAndASpentTrap) {
  pick_entry_command("pine door");
  EXPECT_EQ(screen(), "You have no lockpick.\n");
  // The helper's charges stand in for a lockpick, which gets the next call past the first refusal.
  casting.shadow_helper_charges = 5;
  pick_entry_command("oaken door");
  EXPECT_EQ(screen(), "There is no oaken door to pick.\n");
  // The fire trap goes off at every attempt until it is disarmed.
  arm(fire);
  // Two dice for each attempt: the lock's difficulty, then the flames.
  rolls({0, 0, 0, 0});
  pick_entry_command("pine door");
  pick_entry_command("pine door");
  const std::string t = screen();
  EXPECT_THAT(t, HasSubstr("You trigger a trap!\nYou trigger a fire trap!"));
  // The first message starts at position 0, so searching from 1 proves that a second one was
  // printed.
  EXPECT_NE(t.find("You trigger a trap!", 1), std::string::npos);
  EXPECT_EQ(entry().locked, 2);
  EXPECT_EQ(entry().trap_armed, 2);
}

// The base of 20 plus 0 to 3 gives 20 to 23, and the pick must go above it, hence 21 to 24.
TEST_F(GardenTraps, TheOldOakDoorNeedsTwentyOneToTwentyFour) {
  casting.shadow_helper_charges = 5;
  burglary.entries[pine_door].flag = 1;
  burglary.current_entry = 7;
  burglary.entries[7].flag = 2;
  burglary.entries[7].locked = 2;
  burglary.entries[7].trap_armed = 1;
  player.skill_lockpick = 30;  // +10
  rolls({3, 11});              // difficulty 23 against 21
  pick_entry_command("old oak door");
  EXPECT_THAT(screen(), HasSubstr("You fail to pick the lock on the old oak door.\n"));
  rolls({0, 11});  // 20 against 21
  pick_entry_command("old oak door");
  EXPECT_THAT(screen(), HasSubstr("Click! You successfully pick the lock on the old oak door.\n"));
  EXPECT_EQ(burglary.entries[7].locked, 1);
}

// The spike trap is spent by the try at the door, yet the door stays shut because it is still
// locked.
TEST_F(GardenTraps, ALockedTrappedEntryGoesOffBeforeTheLockRefuses) {
  arm(spike);
  rolls({0});
  enter_house("go pine door");
  EXPECT_EQ(screen(), "You step on a spike trap!\nThe spikes pierce your foot, ow!\nThe pine door is locked.\n");
  EXPECT_EQ(entry().trap_armed, 0);
}

TEST_F(GardenTraps, TheNetHoldsForItsTurnsWithAGardenEventEach) {
  arm(net);
  rolls({0});  // a net of 6
  trigger_entry_trap();
  EXPECT_TRUE(garden_net_holds());
  calendar.clock_minutes = 0;
  // One die for each wriggle; a 9 brings no garden event, so the screen holds just the net's own
  // lines.
  rolls({9, 9, 9, 9, 9, 9});
  screen();
  int wriggles = 0;
  while (garden_net_holds()) {
    escape_net();
    ++wriggles;
  }
  const std::string t = screen();
  EXPECT_EQ(wriggles, 6);
  // Six wriggles at 2 minutes each.
  EXPECT_EQ(calendar.clock_minutes, 12);
  EXPECT_TRUE(t.ends_with("You wriggle to move, but can't escape.\nYou manage to break free of the net.\n"));
  EXPECT_EQ(burglary.trap_flags[net], 1);
}

TEST_F(GardenTraps, TheAlarmTrapRingsThenTheWatchmanComesEveryTurn) {
  arm(alarm);
  rolls({0});  // three turns of ringing
  trigger_entry_trap();
  EXPECT_EQ(burglary.alarm_triggered, 2);
  screen();
  for (int turn = 0; turn < 3; ++turn) night_watchman_arrives();
  EXPECT_EQ(screen(),
            "The alarm trap is still active, you hear a loud ringing sound.\n"
            "The alarm trap is still active, you hear a loud ringing sound.\n"
            "The alarm trap is still active, you hear a loud ringing sound.\n");
  const int before = wanted_levels.wanted_level_global;
  night_watchman_arrives();
  night_watchman_arrives();
  EXPECT_EQ(screen(), "A night watchman has arrived on the scene!\nA night watchman has arrived on the scene!\n");
  // Two arrivals at a severity of 12 each.
  EXPECT_EQ(wanted_levels.wanted_level_global - before, 24);
  burglary_reset_all();
  EXPECT_EQ(burglary.alarm_triggered, 1);
}

TEST_F(GardenTraps, APoisonDartThatHitsPoisonsAndStaysArmed) {
  arm(poison_dart);
  // In order: the dodge difficulty (4 + 5), the player's dodge, the damage, the poison turns and
  // the poison damage.
  rolls({5, 0, 0, 0, 0});  // dodge difficulty 9 against 0
  trigger_entry_trap();
  EXPECT_THAT(
      screen(),
      HasSubstr(
          "A poison dart shoots out from the wall!\nPress any key to continue . . . \nYou are hit by a poison dart!\n"));
  // A dart trap is not spent by going off, unlike the spikes and the net.
  EXPECT_EQ(entry().trap_armed, 2);
}

}  // namespace
