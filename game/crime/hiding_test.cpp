// The hide and sneak rolls: the pass at the fail total, the night bands, the guards, the timer and the perception.
#include <gtest/gtest.h>

#include <string_view>

#include "crime/crime.h"
#include "crime/stealth.h"
#include "locations/locations_state.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

// Checks the hide and sneak rolls by queueing dice and reading the results left in the stealth
// state. The set-up uses a made-up place and area at noon, so that neither the area nor the dark
// adds anything and a roll of zeros leaves a total of 1. A hide takes its dice in the order roll,
// difficulty, timer, and a sneak in the order roll, timer, difficulty. A townsperson kind that
// does not exist fails the test instead of passing quietly.
class Hiding : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "test glade";
    world.zone = "test area";
    calendar.clock_hours = 12;
    screen();
  }

  void place_townsperson(std::string_view kind) {
    for (TownsfolkRecord& t : townsfolk)
      if (t.townsfolk_kind == kind) {
        t.townsfolk_room = world.location;
        return;
      }
    FAIL() << kind;
  }
};

TEST_F(Hiding, ARollEqualToTheFailTotalHides) {
  // The difficulty is the second die plus 1, so 1 meets 1 and the tie hides the player.
  rolls({1, 0, 0});  // roll 1 against the least difficulty 1
  hide_command();
  EXPECT_EQ(world.hidden, 2);
  EXPECT_EQ(stealth.hide_fail_total, 0);
  EXPECT_NE(screen().find("You successfully blend into the shadows.\n"), std::string::npos);
}

TEST_F(Hiding, ARollBelowTheFailTotalLeavesThePlayerSeen) {
  rolls({0, 0, 0});
  hide_command();
  EXPECT_EQ(world.hidden, 1);
  // A failure keeps the total, which is why the tests below can read it after a failed hide.
  EXPECT_EQ(stealth.hide_fail_total, 1);
  EXPECT_NE(screen().find("You fail to successfully hide.\n"), std::string::npos);
}

TEST_F(Hiding, TheHoursOfDarknessAddToTheHideRoll) {
  struct Case {
    int hour;
    int inside;
    int bonus;
  };
  constexpr Case cases[] = {{1, 1, 4}, {3, 1, 2}, {5, 1, 1},  {23, 1, 3}, {12, 1, 0},
                            {1, 2, 2}, {5, 2, 1}, {23, 2, 1}, {12, 2, 0}};
  for (const Case& c : cases) {
    calendar.clock_hours = c.hour;
    locations_state.inside_building = c.inside;
    world.hidden = 1;
    // With zeros and no skill, the darkness is the whole of hide_roll.
    rolls({0, 0, 0});
    hide_command();
    EXPECT_EQ(stealth.hide_roll, c.bonus) << c.hour << " inside " << c.inside;
  }
}

TEST_F(Hiding, EachGuardInTheRoomAddsToTheHideAndTheSneak) {
  struct Case {
    std::string_view kind;
    int hide;
    int sneak;
  };
  constexpr Case cases[] = {{"town guard", 10, 8}, {"night watchman", 17, 15}, {"castle guard", 25, 23}};
  for (const Case& c : cases) {
    // Sends the previous case's guard away, whose addition would otherwise be summed with this
    // one's.
    reset_world();
    world.location = "test glade";
    place_townsperson(c.kind);
    rolls({0, 0, 0});
    hide_command();
    EXPECT_EQ(stealth.hide_fail_total, 1 + c.hide) << c.kind;
    world.hidden = 2;
    rolls({0, 0, 0});
    sneak_move_check();
    // The sneak roll of 0 fails, and a failure leaves the difficulty in place to be read.
    EXPECT_EQ(stealth.sneak_difficulty, 1 + c.sneak) << c.kind;
    EXPECT_EQ(world.hidden, 1);
    EXPECT_EQ(stealth.sneak_failed, "yes");
  }
}

TEST_F(Hiding, TheAreaCountsOnlyWhenItsNameMatchesWhole) {
  world.zone = "town of tenate";
  rolls({0, 0, 0});
  hide_command();
  // The least difficulty of 1 plus the area's difficulty and penalty, which together make 7. The
  // longer name below matches no area and leaves the 1 alone.
  EXPECT_EQ(stealth.hide_fail_total, 1 + 5 + 2);
  world.zone = "town of tenate - inside castle";
  rolls({0, 0, 0});
  hide_command();
  EXPECT_EQ(stealth.hide_fail_total, 1);
}

TEST_F(Hiding, TheHideTimerIsClampedToTwoAndNineSeconds) {
  player.armour = 20;
  // 2 + 20 / 2 = 12 seconds, cut to 9.
  rolls({0, 0, 0});
  hide_command();
  EXPECT_EQ(stealth.stealth_timer_seconds, 9);
  player.armour = 0;
  player.skill_hiding = 50;
  world.hidden = 1;
  // The third die is the timer: 4 + 2 - 50 / 5 = -4, raised to 2.
  rolls({0, 0, 4});
  hide_command();
  EXPECT_EQ(stealth.stealth_timer_seconds, 2);
}

TEST_F(Hiding, TheEnemyPerceptionCountsByTheCombatDistanceAndTheEarlierKindWins) {
  // The engaged goblin is the second of its kind, while the expected perception is read from the
  // first. The imp is engaged too, but adds nothing.
  CreatureRecord& goblin = kind_instances("forest goblin")[1];
  CreatureRecord& imp = kind_instances("imp")[0];
  goblin.engaged = imp.engaged = "yes";
  const int perception = kind_instances("forest goblin")[0].perception;
  EXPECT_EQ(current_enemy_perception(), perception);
  struct Case {
    int distance;
    int factor;
  };
  for (const Case c : {Case{1, 9}, Case{2, 4}, Case{3, 0}}) {
    player.distance = c.distance;
    rolls({0, 0, 0});
    hide_command();
    // At distance 3 the factor is 0, so just the least difficulty of 1 is left.
    EXPECT_EQ(stealth.hide_fail_total, 1 + c.factor * perception) << c.distance;
  }
}

// The refusal is not a failed sneak: the player stays hidden and sneak_failed stays "no".
TEST_F(Hiding, ALightOrAMountLetsAHiddenPlayerMoveUnsneaked) {
  world.hidden = 2;
  world.light = "normal";
  sneak_move_check();
  EXPECT_NE(screen().find("You can't sneak when you have a light source active.\n"), std::string::npos);
  EXPECT_EQ(world.hidden, 2);
  EXPECT_EQ(stealth.sneak_failed, "no");
  EXPECT_EQ(platform::queued_rolls(), 0);
}

TEST_F(Hiding, ARogueGetsTwiceTheRankOnHidingAndOnceOnSneaking) {
  player.class_name = "Rogue";
  guilds.rogue_rank = 3;
  rolls({0, 0, 0});
  hide_command();
  // Twice the rank of 3 on a roll of 0; the sneak below adds the 3 once.
  EXPECT_EQ(stealth.hide_roll, 6);
  world.hidden = 2;
  rolls({0, 0, 0});
  sneak_move_check();
  EXPECT_EQ(stealth.sneak_roll, 3);
  player.class_name = "Assassin";
  rolls({0, 0, 0});
  sneak_move_check();
  // An Assassin shares the hide bonus but gets no rank on a sneak.
  EXPECT_EQ(stealth.sneak_roll, 0);
}

}  // namespace
