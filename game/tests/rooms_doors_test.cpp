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

constexpr std::string_view no_exit = "You can't move in that direction.\n";

using harness::has;

class RoomsDoors : public harness::GameTest {
 protected:
  void SetUp() override {
    harness::GameTest::SetUp();
    player.health_max = player.health = 100;
    play_turns({});  // the first turn draws the day's weather
  }
  void play_turns(std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
  }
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
  for (int hour : {8, 21}) {
    const std::string shown = try_door("esora village - farmers guild", "guild", hour);
    EXPECT_TRUE(has(shown, shut + std::string(no_exit))) << hour;
  }
  const std::string open = try_door("esora village - farmers guild", "go guild", 20);
  EXPECT_FALSE(has(open, shut));
  EXPECT_FALSE(has(open, no_exit));
  EXPECT_FALSE(has(try_door("yarom village - market square", "guild", 8), shut));
}

TEST_F(RoomsDoors, InnsShutOnlyFromOneToSixAndTheEsuInnNever) {
  const std::string shut = "The door is shut, the place must be closed for the night.\n";
  EXPECT_FALSE(has(try_door("esora village - inn", "inn", 0), shut));
  EXPECT_TRUE(has(try_door("esora village - inn", "inn", 3), shut));
  EXPECT_FALSE(has(try_door("esora village - inn", "inn", 7), shut));
  EXPECT_FALSE(has(try_door("esu trading post - northern wall", "inn", 3), no_exit));
}

TEST_F(RoomsDoors, UpClimbsTheVillageInnStairsButUDoesNot) {
  EXPECT_FALSE(has(try_door("esora village - inside inn", "up", 12), no_exit));
  EXPECT_TRUE(has(try_door("esora village - inside inn", "u", 12), no_exit));
  EXPECT_FALSE(has(try_door("esu trading post - inside inn", "u", 12), no_exit));
}

TEST_F(RoomsDoors, ARiderMeetsTheNightBeforeTheDismountAndEntersStablesMounted) {
  set_movement_speed(3);
  const std::string dismount = "You need to dismount before you can enter.\n";
  const std::string night = try_door("esu trading post - western wall", "blacksmiths", 22);
  EXPECT_TRUE(has(night, "The door is shut, the place must be closed for the night.\n"));
  EXPECT_FALSE(has(night, dismount));
  EXPECT_TRUE(has(try_door("esu trading post - western wall", "blacksmiths", 10), dismount + std::string(no_exit)));
  EXPECT_FALSE(has(try_door("esora village - stables", "stables", 10), no_exit));
}

TEST_F(RoomsDoors, OwnershipComesBeforeTheMountedTest) {
  set_movement_speed(3);
  const std::string not_owned = try_door("esora outskirts - farmhouse", "farmhouse", 12);
  EXPECT_TRUE(has(not_owned, "You do not own this farmhouse.\n"));
  EXPECT_FALSE(has(not_owned, "dismount"));
  property_ownership.esora_farmhouse_owned = 2;
  EXPECT_TRUE(
      has(try_door("esora outskirts - farmhouse", "farmhouse", 12), "You need to dismount before you can enter.\n"));
}

TEST_F(RoomsDoors, LockedPlacesNameTheirWayIn) {
  EXPECT_TRUE(has(try_door("yarom village - pet store", "store", 12),
                  "The pet store is currently closed down, maybe in the future it will reopen.\n"));
  const std::string locked = try_door("esu trading post - esu cemetry", "mausoleum", 12);
  EXPECT_TRUE(has(locked, "The mausoleum is locked shut, you need to find a way to unlock it.\nTry pick mausoleum.\n"));
  locations_state.mausoleum_door_open = 2;
  EXPECT_FALSE(has(try_door("esu trading post - esu cemetry", "mausoleum", 12), no_exit));
  EXPECT_TRUE(has(try_door("esu trading post - inside mausoleum", "stairs down", 12), "Stairs? What stairs?\n"));
}

}  // namespace
