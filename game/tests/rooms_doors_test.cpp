// Door rows in whole turns: opening hours, mounted players, ownership, locks and the stairs words.
#include <string>

#include "locations/locations.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Printed when a move leads nowhere. The doors whose refusal is checked together with this text
// print their own reason first and this straight after, so finding it means the player was
// refused, and its absence stands for a way in.
constexpr std::string_view no_exit = "You can't move in that direction.\n";

using harness::has;

class RoomsDoors : public harness::GameTest {
 protected:
  // The base fixture has to be set up explicitly, since this override replaces its SetUp. Health
  // and its maximum are raised together.
  void SetUp() override {
    harness::GameTest::SetUp();
    player.health_max = player.health = 100;
    play_turns({});  // the first turn draws the day's weather
  }
  // Queues the lines as typed input, then runs the turn loop until they are used up. An empty list
  // still enters the loop, which SetUp relies on.
  void play_turns(std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
  }
  // Plays one line in a given room at a given hour and returns what it printed. The bare screen()
  // call drops earlier output, so a refusal from a previous call can't satisfy or spoil the next
  // check. Only the place and the hour are reset: minutes, stamina, mount and ownership flags
  // carry over between calls in a test.
  std::string try_door(std::string_view room, std::string_view line, int hour) {
    world.location = std::string(room);
    calendar.clock_hours = hour;
    screen();
    play_turns({line});
    return screen();
  }
};

TEST_F(RoomsDoors, AShopDoorOpensOnlyInItsHoursAndTheRefusalEndsAsNoExit) {
  const std::string shut = "The door is shut & locked, the place must be closed for the night.\n";
  // Both sides of the opening hours: 8 is still too early and 21 already too late, while 20 below
  // gets in.
  for (int hour : {8, 21}) {
    const std::string shown = try_door("esora village - farmers guild", "guild", hour);
    EXPECT_TRUE(has(shown, shut + std::string(no_exit))) << hour;
  }
  const std::string open = try_door("esora village - farmers guild", "go guild", 20);
  EXPECT_FALSE(has(open, shut));
  EXPECT_FALSE(has(open, no_exit));
  // Hours belong to the door, not to guilds in general: at 8 the esora guild is shut, but this one
  // doesn't give that answer.
  EXPECT_FALSE(has(try_door("yarom village - market square", "guild", 8), shut));
}

TEST_F(RoomsDoors, InnsShutOnlyFromOneToSixAndTheEsuInnNever) {
  // Inns word their refusal without "& locked", unlike the guild door, so the two texts can't be
  // swapped.
  const std::string shut = "The door is shut, the place must be closed for the night.\n";
  EXPECT_FALSE(has(try_door("esora village - inn", "inn", 0), shut));
  EXPECT_TRUE(has(try_door("esora village - inn", "inn", 3), shut));
  EXPECT_FALSE(has(try_door("esora village - inn", "inn", 7), shut));
  EXPECT_FALSE(has(try_door("esu trading post - northern wall", "inn", 3), no_exit));
}

// The short form depends on the room: "u" is refused in the esora inn at the same hour that "up"
// works, yet it is accepted in the esu inn.
TEST_F(RoomsDoors, UpClimbsTheVillageInnStairsButUDoesNot) {
  EXPECT_FALSE(has(try_door("esora village - inside inn", "up", 12), no_exit));
  EXPECT_TRUE(has(try_door("esora village - inside inn", "u", 12), no_exit));
  EXPECT_FALSE(has(try_door("esu trading post - inside inn", "u", 12), no_exit));
}

TEST_F(RoomsDoors, ARiderMeetsTheNightBeforeTheDismountAndEntersStablesMounted) {
  // Speed 3 counts as mounted for the doors, and it stays set for every call in this test.
  set_movement_speed(3);
  const std::string dismount = "You need to dismount before you can enter.\n";
  // At 22 the rider has two reasons to be turned away, the hour and the mount, and only the hour
  // may be named. At 10 the mount is the one left.
  const std::string night = try_door("esu trading post - western wall", "blacksmiths", 22);
  EXPECT_TRUE(has(night, "The door is shut, the place must be closed for the night.\n"));
  EXPECT_FALSE(has(night, dismount));
  EXPECT_TRUE(has(try_door("esu trading post - western wall", "blacksmiths", 10), dismount + std::string(no_exit)));
  EXPECT_FALSE(has(try_door("esora village - stables", "stables", 10), no_exit));
}

TEST_F(RoomsDoors, OwnershipComesBeforeTheMountedTest) {
  // Mounted from the start, so the first refusal shows which check wins. Noon keeps closing time
  // out of it.
  set_movement_speed(3);
  const std::string not_owned = try_door("esora outskirts - farmhouse", "farmhouse", 12);
  EXPECT_TRUE(has(not_owned, "You do not own this farmhouse.\n"));
  EXPECT_FALSE(has(not_owned, "dismount"));
  // With 2 the door treats the farmhouse as bought, and the same word now gets as far as the
  // mounted check.
  property_ownership.esora_farmhouse_owned = 2;
  EXPECT_TRUE(
      has(try_door("esora outskirts - farmhouse", "farmhouse", 12), "You need to dismount before you can enter.\n"));
}

// A place the player can buy, the flag that says it is bought, its refusal until then and the room it opens on.
struct OwnedDoor {
  std::string_view room;
  std::string_view line;
  // A pointer to member, so each row can name its own flag and the loop can set it through
  // property_ownership.
  int PropertyOwnership::*flag;
  std::string_view refusal;
  std::string_view inside;
};

// Rows alternate between the bare word and its "go" form, so both are covered. Each row has a flag
// of its own, so buying one place leaves the later rows unbought.
constexpr OwnedDoor owned_doors[] = {
    {"esora outskirts - farmhouse", "farmhouse", &PropertyOwnership::esora_farmhouse_owned,
     "You do not own this farmhouse.\n", "esora farmhouse main room"},
    {"yarom outskirts - farmhouse", "go farmhouse", &PropertyOwnership::yarom_farmhouse_owned,
     "You do not own this farmhouse.\n", "yarom farmhouse main room"},
    {"esora outskirts - farm stables", "stables", &PropertyOwnership::esora_farm_stable_owned,
     "You do not own this stable.\n", "esora farm stable"},
    {"yarom outskirts - farm stables", "go stables", &PropertyOwnership::yarom_farm_stable_owned,
     "You do not own this stable.\n", "yarom farm stable"},
    {"esora outskirts - old oak view", "farm", &PropertyOwnership::old_oak_farm_owned,
     "You do not own the old oak farm.\n", "esora farm1"},
    {"yarom outskirts - near seaview farm", "go farm", &PropertyOwnership::seaview_farm_owned,
     "You do not own the seaview farm.\n", "yarom farm1"},
    {"esora outskirts - straw scarecrow view", "farm", &PropertyOwnership::straw_scarecrow_farm_owned,
     "You do not own the straw scarecrow farm.\n", "esora farm2"},
    {"esora outskirts - stonehaven view", "go farm", &PropertyOwnership::stonehaven_farm_owned,
     "You do not own the stonehaven farm.\n", "esora farm3"},
    {"yarom outskirts - near willowshade farm", "farm", &PropertyOwnership::willowshade_farm_owned,
     "You do not own the willowshade farm.\n", "yarom farm2"},
    {"yarom outskirts - sunbeam view", "go farm", &PropertyOwnership::sunbeam_farm_owned,
     "You do not own the sunbeam farm.\n", "yarom farm3"},
};

// An unbought place's door answers as a shut door does: its own line, then the no-exit line, and the player
// stays outside with no minutes charged; once bought the same word walks in.
TEST_F(RoomsDoors, AnUnboughtPlaceRefusesLikeAShutDoorAndABoughtOneLetsThePlayerIn) {
  player.stamina_max = player.stamina = 100;  // twenty walks without a rest
  // Hours and minutes joined in one number, so 12:05 is 725 and a change in either shows up.
  const auto minutes = [] { return calendar.clock_hours * 60 + calendar.clock_minutes; };
  for (const OwnedDoor& door : owned_doors) {
    SCOPED_TRACE(door.room);
    world.location = std::string(door.room);
    calendar.clock_hours = 12;
    screen();
    // Read after the hour is set and before the line is played, which is why the refused attempt
    // is spelled out here and doesn't go through try_door.
    const int before = minutes();
    play_turns({door.line});
    const std::string refused = screen();
    EXPECT_TRUE(has(refused, std::string(door.refusal) + std::string(no_exit))) << refused;
    EXPECT_EQ(world.location, door.room);
    EXPECT_EQ(minutes(), before);

    property_ownership.*door.flag = 2;
    const std::string entered = try_door(door.room, door.line, 12);
    EXPECT_FALSE(has(entered, door.refusal)) << entered;
    EXPECT_FALSE(has(entered, no_exit)) << entered;
    EXPECT_EQ(world.location, door.inside);
  }
  // The ordinary shut door used for comparison: its own line, then the no-exit line, with the
  // player still outside.
  const std::string night = try_door("esora village - stables", "stables", 3);
  EXPECT_TRUE(has(night, "The door is shut, the place must be closed for the night.\n" + std::string(no_exit)))
      << night;
  EXPECT_EQ(world.location, "esora village - stables");
}

TEST_F(RoomsDoors, LockedPlacesNameTheirWayIn) {
  // Refused at noon with a message of its own, so this isn't a matter of opening hours.
  EXPECT_TRUE(has(try_door("yarom village - pet store", "store", 12),
                  "The pet store is currently closed down, maybe in the future it will reopen.\n"));
  const std::string locked = try_door("esu trading post - esu cemetry", "mausoleum", 12);
  EXPECT_TRUE(has(locked, "The mausoleum is locked shut, you need to find a way to unlock it.\nTry pick mausoleum.\n"));
  // The value 2 marks the door as open, and the word refused above now lets the player through at
  // the same hour.
  locations_state.mausoleum_door_open = 2;
  EXPECT_FALSE(has(try_door("esu trading post - esu cemetry", "mausoleum", 12), no_exit));
  EXPECT_TRUE(has(try_door("esu trading post - inside mausoleum", "stairs down", 12), "Stairs? What stairs?\n"));
}

}  // namespace
