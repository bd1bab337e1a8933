// Spawning and arrivals: which instance comes, its readiness and stats, the follower draws and the lines.
#include <gtest/gtest.h>

#include "combat/combat.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/listing.h"
#include "world/player.h"

namespace {

// Runs spawns and arrivals with scripted dice and checks the records and the printed lines. The
// fixture's zone gives no area bonus, so a test that needs one sets the zone itself. Queued rolls
// must stand in the order the code draws them, and spawn rolls are set by hand because only a 1
// lets a creature come.
class Spawning : public harness::GameTest {
 protected:
  void SetUp() override {
    harness::GameTest::SetUp();
    world.location = "western corridor";
    world.zone = "space station 1st floor";
  }
  CreatureRecord& rat(int letter) { return kind_instances("space rat")[static_cast<std::size_t>(letter)]; }
};

TEST_F(Spawning, OnlyARollOfOneBringsACreature) {
  // A marker: if a refused spawn touched current_creature, it would no longer point at this rat.
  current_creature = &rat(4);
  for (int roll : {0, 2}) {
    spawn_state.spawn_roll_rats = roll;
    spawn_space_rat();
    EXPECT_EQ(screen(), "");
    EXPECT_EQ(current_creature, &rat(4));
  }
}

TEST_F(Spawning, TheFirstFreeInstanceComesWithFreshStatsAndItsLine) {
  // The first rat is already in the room and so not free, which makes the second the expected
  // pick.
  rat(0).room = world.location;
  rat(1).room = "dead";
  spawn_state.spawn_roll_rats = 1;
  // The 3 becomes the extra health. The jitters 1, 0, 1, 0, 1 raise attack, damage and perception
  // and leave defense and armour at base.
  rolls({1, 3, 1, 0, 1, 0, 1, 6});  // floor, health, five jitters, line
  spawn_space_rat();
  CreatureRecord& c = rat(1);
  EXPECT_EQ(current_creature, &c);
  EXPECT_EQ(c.room, world.location);
  EXPECT_EQ(c.active, 1);
  EXPECT_EQ(c.health_max, c.health_base + 3);
  EXPECT_EQ(c.health, c.health_max);
  EXPECT_EQ(c.attack, c.attack_base + 1);
  EXPECT_EQ(c.defense, c.defense_base);
  EXPECT_EQ(c.readiness, 1 - player.level + 0);  // floor 0 + 1 = 1, no area bonus, less the level
  EXPECT_NE(screen().find(" space rat "), std::string::npos);
}

TEST_F(Spawning, ReadinessAddsTheAreaBonusAndTakesTheLevel) {
  spawn_state.spawn_roll_rats = 1;
  world.zone = "northern woods";
  player.level = 1;
  rolls({0});
  spawn_forest_rat();
  EXPECT_EQ(current_creature->readiness, 1 + 8 - 1);
  world.zone = "western woods";
  player.level = 12;
  // The first forest rat is in the room from the spawn above, so the second comes next. Its
  // readiness of 30 is over the floor and stays, and only the level comes off, leaving 18.
  CreatureRecord& high = kind_instances("forest rat")[1];
  high.readiness = 30;
  spawn_forest_rat();
  EXPECT_EQ(current_creature, &high);
  EXPECT_EQ(high.readiness, 30 - 12);
}

TEST_F(Spawning, NoFreeInstanceLeavesNoCreatureAndNoLine) {
  for (int i = 0; i < 5; ++i) rat(i).room = world.location;
  spawn_state.spawn_roll_rats = 1;
  spawn_space_rat();
  // Null and not the old value, because the search result is stored before it is tested.
  EXPECT_EQ(current_creature, nullptr);
  EXPECT_EQ(screen(), "");
}

TEST_F(Spawning, AWaitingFollowerIsNeverTakenBySpawning) {
  // This rat is not in the player's room, so the follow mark alone rules it out.
  rat(0).follow = "yes";
  spawn_state.spawn_roll_rats = 1;
  spawn_space_rat();
  EXPECT_EQ(current_creature, &rat(1));
}

TEST_F(Spawning, TheDropBearArrivesHiddenAndTheSlimeKeepsWhatItHas) {
  spawn_state.spawn_roll_beasts = 1;
  spawn_drop_bear();
  EXPECT_EQ(kind_instances("drop bear")[0].hide_state, 2);
  CreatureRecord& slime = kind_instances("slime")[0];
  // Values a refresh would overwrite, so finding them unchanged shows that the slime took the
  // shorter path.
  slime.readiness = 20;
  slime.health = 3;
  spawn_state.spawn_roll_monsters = 1;
  spawn_slime();
  EXPECT_EQ(slime.room, world.location);
  EXPECT_EQ(slime.readiness, 20);
  EXPECT_EQ(slime.health, 3);
}

TEST_F(Spawning, EachMarkedFollowerDrawsUntilOneComesIn) {
  for (int i = 0; i < 3; ++i) rat(i).follow = "yes";
  // The 0 and the 2 fail for the first two rats, the 1 brings in the third, and the 4 picks its
  // line.
  rolls({0, 2, 1, 4});
  space_rat_arrives();
  EXPECT_EQ(rat(2).room, world.location);
  EXPECT_EQ(rat(2).follow, "no");
  EXPECT_EQ(rat(0).follow, "yes");
  EXPECT_EQ(screen(), "A shadow flits, and a space rat creeps in, sniffing cautiously!\n");
  // Two rolls are enough now, as the third rat has lost its mark.
  rolls({0, 0});
  space_rat_arrives();
  EXPECT_EQ(screen(), "");
}

TEST_F(Spawning, TheFirstDropBearDropsInOneTimeInTwo) {
  auto bears = kind_instances("drop bear");
  bears[0].follow = "yes";
  // The 1 brings the bear in and the 0 picks the line.
  rolls({1, 0});
  drop_bear_arrives();
  EXPECT_EQ(bears[0].room, world.location);
  EXPECT_EQ(screen(), "Branches rustle above you.\n");
  bears[2].follow = "yes";
  rolls({2});
  drop_bear_arrives();
  EXPECT_EQ(bears[2].room, "dead");
}

TEST_F(Spawning, FollowersAreMarkedFromTheRoomBeingLeft) {
  rat(0).room = world.location;
  // A creature in another room, to show that only those beside the player are marked.
  creature_instance(CreatureFamily::troll, 0, 0).room = "temporal corridor";
  // The answer is 2 when a creature is here and 1 when none is.
  EXPECT_EQ(any_creature_here(), 2);
  mark_possible_followers();
  EXPECT_EQ(rat(0).follow, "yes");
  EXPECT_EQ(rat(1).follow, "no");
  EXPECT_EQ(creature_instance(CreatureFamily::troll, 0, 0).follow, "no");
  rat(0).room = "dead";
  EXPECT_EQ(any_creature_here(), 1);
}

TEST_F(Spawning, ReadyOnEntrySetsOnlyTheFirstOfTheKindHere) {
  auto thugs = kind_instances("ork thug");
  thugs[1].room = thugs[3].room = world.location;
  // Starting above the expected 10 shows that the value is set outright and not just raised to a
  // minimum.
  thugs[1].readiness = 20;
  ready_ork_thug_here();
  EXPECT_EQ(thugs[1].readiness, 10);
  EXPECT_EQ(thugs[3].readiness, 0);
  auto shamans = kind_instances("ork shaman");
  shamans[0].room = world.location;
  ready_ork_shaman_here();
  EXPECT_EQ(shamans[0].readiness, 14);
}

}  // namespace
