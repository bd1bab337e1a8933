// The Thornwick region's arrival steps: which rooms roll, which roll each spawner reads, and the readiness rolls.
#include <gtest/gtest.h>

#include <string_view>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"

namespace {

class ThornwickArrivals : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    calendar.clock_hours = 12;
    world.light = "normal";
  }

  static int creatures_in(std::string_view room) {
    int count = 0;
    for (auto& family : creatures.families) {
      for (const CreatureRecord& c : family.instances()) count += c.room == room ? 1 : 0;
    }
    return count;
  }

  static int kind_in(std::string_view kind, std::string_view room) {
    int count = 0;
    for (const CreatureRecord& c : kind_instances(kind)) count += c.room == room ? 1 : 0;
    return count;
  }

  static void every_roll_is_one() {
    for (SpawnFamily f : {SpawnFamily::rats, SpawnFamily::goblins, SpawnFamily::orks, SpawnFamily::undead}) {
      spawn_roll(f) = 1;
    }
  }
};

// With every family roll left at 1 a room with a stray spawner would bring a creature in.
TEST_F(ThornwickArrivals, RoomsWithoutArrivalStepsNeverBringACreature) {
  constexpr std::string_view quiet[] = {
      "village square",     "thornwick inn",       "cemetery",           "inside general store thornwick",
      "eastern woods edge", "northern woods edge", "hidden glade",       "western woods depths",
      "rose grove",         "thornwick bridge",    "mill interior",      "rune circle",
      "frostglade",         "thornhollow",         "eastern trail start"};
  for (std::string_view key : quiet) {
    every_roll_is_one();
    ASSERT_TRUE(run_room(key)) << key;
    EXPECT_EQ(creatures_in(key), 0) << key;
  }
}

// Both rat steps of rat hollow roll the one rat roll; each spawner reads the roll made just before it.
TEST_F(ThornwickArrivals, TheSecondRatStepReadsItsOwnRoll) {
  rolls({0, 1});
  run_room("rat hollow");
  EXPECT_EQ(kind_in("forest rat", "rat hollow"), 0);
  EXPECT_EQ(kind_in("feral rat", "rat hollow"), 1);

  rolls({1});
  run_room("twisted trail");
  EXPECT_EQ(kind_in("forest rat", "twisted trail"), 1);
  rolls({0, 0});
  run_room("rat hollow");
  EXPECT_EQ(spawn_state.spawn_roll_rats, 0);
  EXPECT_EQ(kind_in("feral rat", "rat hollow"), 1);
}

// The chamber rolls nothing itself: a leftover 1 brings a feral rat at every showing, in the dark too.
TEST_F(ThornwickArrivals, TheChamberSpawnsOnTheRollTheLastRoomLeft) {
  world.light = "none";
  spawn_state.spawn_roll_rats = 0;
  run_room("rat den chamber");
  EXPECT_EQ(kind_in("feral rat", "rat den chamber"), 0);
  spawn_state.spawn_roll_rats = 1;
  run_room("rat den chamber");
  run_room("rat den chamber");
  EXPECT_EQ(kind_in("feral rat", "rat den chamber"), 2);
  EXPECT_NE(screen().find("feral rat"), std::string::npos);
}

// A readiness roll of 1 readies a creature already standing there although its spawn roll failed.
TEST_F(ThornwickArrivals, AReadinessRollActsOnACreatureAlreadyThere) {
  CreatureRecord& thug = kind_instances("ork thug")[0];
  thug.room = "eboncrag";
  thug.readiness = -50;
  rolls({0, 0});
  run_room("eboncrag");
  EXPECT_EQ(thug.readiness, -50);
  rolls({0, 1});
  run_room("eboncrag");
  EXPECT_NE(thug.readiness, -50);
  EXPECT_EQ(kind_in("ork thug", "eboncrag"), 1);
}

// The passage readies its undead goblin at every showing, without a roll.
TEST_F(ThornwickArrivals, ThePassageReadiesItsUndeadGoblinEveryTime) {
  CreatureRecord& goblin = kind_instances("undead goblin")[0];
  goblin.room = "under mill passage";
  goblin.readiness = -50;
  rolls({0});
  run_room("under mill passage");
  EXPECT_NE(goblin.readiness, -50);
}

}  // namespace
