// The start area's rooms beyond the pattern: walk-ins, fixtures by state, registration and the hint lines.
#include <string>

#include "crime/stealth.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "mapper_link/mapper_link.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "text/colours.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/lights.h"
#include "world/people.h"

namespace {

using harness::has;

// Tests the start-area rooms by running their functions directly. A typical test sets up world
// state and creature or item records, scripts the dice with rolls where chance is involved, runs a
// room, and then checks the printed text, the changed records or the registered exits. Many tests
// run several rooms in a row, and the order matters, since state left by one call is what the next
// is checked against. Text checks also rely on screen() giving only what was printed since it was
// last read.
class StartAreaRooms : public harness::GameTest {
 protected:
  CreatureRecord& troll(int letter) { return creature_instance(CreatureFamily::troll, 0, letter); }
  std::vector<std::string> exits() { return get_registered_exits(); }
};

TEST_F(StartAreaRooms, ATrollWalksInFromItsSourceRoomAndSilencesTheOrks) {
  world.light = "normal";
  // The walk-in starts from this room, so the test stops here if the troll is placed elsewhere.
  ASSERT_EQ(troll(0).room, "temporal corridor");
  // All five orks are set to follow, so that their absence at the end is due to the troll's
  // arrival and not to orks that would have stayed behind anyway.
  for (int i = 0; i < 5; ++i) creature_instance(CreatureFamily::ork, 0, i).follow = "yes";
  rolls({1});
  room_intersection_of_time();
  EXPECT_EQ(troll(0).room, "intersection of time");
  EXPECT_TRUE(
      has(screen(), "You hear some loud thumping footsteps, as if something heavy just walked into the area.\n"));
  EXPECT_EQ(exits(), (std::vector<std::string>{"northeast", "south"}));
  for (int i = 0; i < 5; ++i) EXPECT_NE(creature_instance(CreatureFamily::ork, 0, i).room, "intersection of time");

  // With the orb at 2 the arrival is announced by name instead of by footsteps. The second room
  // needs its own scripted roll.
  glow_orb_lit() = 2;
  rolls({1});
  room_temporal_control_room_entry();
  EXPECT_TRUE(has(screen(), "A btc troll just walked into the area.\n"));
  // Searches only the text printed in the colour for "lg", so the right words in another colour
  // would fail.
  EXPECT_NE(console.text_in(colour_code_to_attribute("lg")).find("btc troll"), std::string::npos);
}

TEST_F(StartAreaRooms, TheThirdTrollAndTheDeadNeverWalkIn) {
  // Takes the first troll out of play, so the roll below has no live first troll to bring in.
  troll(0).room = "dead";
  troll(0).active = 0;
  troll(1).room = "chronal safety depths";
  rolls({1});
  room_chronal_containment_entry();
  // The test never assigns this troll a room; the check is that it is still where the game first
  // placed it.
  EXPECT_EQ(troll(2).room, "chronal safety depths");
  EXPECT_EQ(troll(0).room, "dead");
}

TEST_F(StartAreaRooms, InTheDarkTheFloorRegistersNothingButTheLiftCarIsDescribed) {
  world.light = "none";
  room_security_junction();
  EXPECT_TRUE(has(screen(), "It is really dark in this area, you can not see a thing.\n"));
  // An empty list, not the exits of an earlier room: darkness clears what can be walked to.
  EXPECT_TRUE(exits().empty());
  room_lift_nexus_3rd_floor();
  // The light is still "none" here. The text is kept in a variable because reading the screen uses
  // it up, and the dark message of the junction was already read above.
  const std::string car = screen();
  EXPECT_FALSE(has(car, "really dark"));
  EXPECT_EQ(exits(), (std::vector<std::string>{"north", "up"}));
}

TEST_F(StartAreaRooms, TheLandingsSetReadinessForTheFloorsCreatures) {
  room_outside_lift_nexus_3rd_floor();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(troll(i).readiness, 8);
  EXPECT_EQ(creature_instance(CreatureFamily::ork, 0, 4).readiness, 8);
  room_lift_nexus_3rd_floor();
  // The same ork that the landing set to 8 drops back to 0 in the lift, which shows that the value
  // follows the room and does not simply stick.
  EXPECT_EQ(creature_instance(CreatureFamily::ork, 0, 4).readiness, 0);
}

TEST_F(StartAreaRooms, RegisteredExitsFollowTheRowOrKeepThePrevious) {
  room_habitat_area();
  EXPECT_EQ(exits(), (std::vector<std::string>{"west", "northeast"}));
  // Room5 leaves the registered exits alone, so the habitat area's list must still be there. The
  // habitat has to run first for this to prove anything.
  room_room5();
  EXPECT_EQ(exits(), (std::vector<std::string>{"west", "northeast"}));
  room_the_void();
  EXPECT_EQ(exits(), (std::vector<std::string>{"respawn", "end"}));
  room_crew_members_room();
  EXPECT_EQ(exits(), (std::vector<std::string>{"southwest"}));
}

TEST_F(StartAreaRooms, TheArmouryRackNamesWhatIsStillThere) {
  // The comma operator runs the room before reading the screen and yields the text. The inner
  // parentheses are needed, as without them the comma would separate two arguments of has.
  EXPECT_TRUE(has((room_armoury(), screen()), "a dagger and a blaster.\n"));
  EXPECT_EQ(locations_state.armoury_visited, 2);
  // Moving the record off the rack is enough to change the next description; the blaster follows
  // below, which leaves the rack empty.
  find_by_id(weapons, "dagger 1a")->location = "in main hand";
  EXPECT_TRUE(has((room_armoury(), screen()), "still hangs a blaster.\n"));
  find_by_id(weapons, "blaster 1a")->location = "in off hand";
  EXPECT_TRUE(has((room_armoury(), screen()), "The weapon rack holds nothing anymore.\n"));
  // From here the test is about the repair bot: at state 2, running the room places npcs[8] in it.
  locations_state.repair_bot_state = 2;
  room_armoury();
  EXPECT_EQ(npcs[8].npc_room, "armoury");
}

TEST_F(StartAreaRooms, TheMiddleCorridorPutsOutOneMedipackPerGame) {
  HealingItemRecord* medipack = find_by_id(healing_items, "medipack 1b");
  ASSERT_NE(medipack, nullptr);
  room_middle_corridor();
  EXPECT_EQ(medipack->location, "middle corridor");
  // Stands for the player taking the medipack. The second visit must not pull it back into the
  // corridor.
  medipack->location = "in main hand";
  room_middle_corridor();
  EXPECT_EQ(medipack->location, "in main hand");
}

TEST_F(StartAreaRooms, WithHelpOffOnlyTheAlwaysHintsPrint) {
  // The value 1 means help is off. The airlock and western corridor lines still appear, while the
  // docking bay's hint does not.
  world.help_text = 1;
  EXPECT_TRUE(has((room_airlock(), screen()), "Only reccomended for experienced players"));
  EXPECT_FALSE(has((room_docking_bay(), screen()), "You can also "));
  EXPECT_TRUE(has((room_western_corridor(), screen()), "You can look <blue thing> to look at it.\n"));
}

TEST_F(StartAreaRooms, MohrtStandsOnTheLandingOnceTrusted) {
  // One below the threshold: 14 hides Mohrt and 15 shows him, so the pair of values pins the exact
  // limit.
  mohrt.reputation = 14;
  const std::string below = (room_outside_lift_nexus_2nd_floor(), screen());
  EXPECT_FALSE(has(below, "Mohrt"));
  // Without Mohrt the exits line follows directly after "sound."; with him his sentence comes in
  // between.
  EXPECT_TRUE(has(below, "only\nsound.\n<Exits: north, lift>"));
  mohrt.reputation = 15;
  world.help_text = 1;
  const std::string trusted = (room_outside_lift_nexus_2nd_floor(), screen());
  EXPECT_TRUE(
      has(trusted, "\nsound. You can also see Mohrt here in front of an open panel by the side of the lift.\n"));
  EXPECT_FALSE(has(trusted, "sleep"));
  // His position is held in two records, his own and npcs[13], and both must move together.
  EXPECT_EQ(mohrt.npc_room, "outside lift nexus 2nd floor");
  EXPECT_EQ(npcs[13].npc_room, "outside lift nexus 2nd floor");
}

TEST_F(StartAreaRooms, GodZoneCreaturesWanderOnlyOnceSpawned) {
  CreatureRecord& goblin = creature_instance(CreatureFamily::goblin, 0, 0);
  goblin.room = "room2";
  // The same two rolls are used for both visits, so the goblin's active field is the only thing
  // that differs between staying in room2 and walking into room3.
  rolls({1, 0});
  room_room3();
  EXPECT_EQ(goblin.room, "room2");  // never spawned
  goblin.active = 1;
  rolls({1, 0});
  room_room3();
  EXPECT_EQ(goblin.room, "room3");
  EXPECT_TRUE(has(screen(), "A space goblin just walked into the area.\n"));
}

TEST_F(StartAreaRooms, TheLanternFloatsInRoomFourUntilFirstPickedUp) {
  LightSourceRecord* lantern = find_by_id(light_sources, "lantern 1a");
  ASSERT_NE(lantern, nullptr);
  room_room4();
  EXPECT_EQ(lantern->location, "room4");
  EXPECT_TRUE(has(screen(), "A lantern floats in the mist"));
  // Marks the lantern as having been picked up once. It is then put down in the docking bay, and
  // room4 must neither fetch it back nor mention it.
  lantern->second_location = "in main hand";
  lantern->location = "docking bay";
  room_room4();
  EXPECT_EQ(lantern->location, "docking bay");
  EXPECT_FALSE(has(screen(), "lantern"));
}

TEST_F(StartAreaRooms, TheNewDimensionSetsOnlyTheDropRefusalAmongTheFlags) {
  // These three are given values beforehand, and the room must leave them as they are; only
  // drop_allowed is expected to be set by the room.
  locations_state.rest_allowed = "no";
  world.dark_room = "yes";
  stealth.hide_allowed = "no";
  room_the_new_dimension();
  EXPECT_EQ(locations_state.rest_allowed, "no");
  EXPECT_EQ(world.dark_room, "yes");
  EXPECT_EQ(stealth.hide_allowed, "no");
  EXPECT_EQ(locations_state.drop_allowed, "no");
  EXPECT_EQ(exits(), (std::vector<std::string>{"continue"}));
}

}  // namespace
