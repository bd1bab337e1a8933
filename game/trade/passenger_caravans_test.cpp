// The passenger caravans: the service hours, the driver's answers, the refusals and the ride with its pauses and gains.
#include <gmock/gmock.h>

#include <string>

#include "locations/locations.h"
#include "tests/harness/game_test.h"
#include "trade/mount_commands.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class PassengerCaravans : public harness::GameTest {
 protected:
  // The base set-up runs first; the player then stands at the Thornwick stop, one of the rooms in
  // the journey table.
  void SetUp() override {
    GameTest::SetUp();
    world.location = "eastern woods edge";
    world.zone = "thornwick village";
  }

  // Sets the hour, queues the typed answers and runs the command, in that order, because the
  // command reads both. The hour is set afresh on each call, so one test can jump freely through
  // the day.
  std::string at_hour(int hour, void (*command)(), std::initializer_list<std::string_view> answers = {}) {
    calendar.clock_hours = hour;
    type(answers);
    command();
    return screen();
  }
};

TEST_F(PassengerCaravans, TheCaravanWaitsFromSevenToThirteenAndIsSentAwayAtSixteen) {
  // Hour 14 is the first at which no caravan appears, and the room staying unset shows that
  // nothing was placed.
  EXPECT_EQ(at_hour(14, show_passenger_caravan), "");
  EXPECT_EQ(passenger_caravan.npc_room, "");
  EXPECT_EQ(at_hour(13, show_passenger_caravan),
            "You also see a passenger caravan and a caravan driver.\nTry ask driver about caravan.\n");
  EXPECT_EQ(caravan_driver.npc_room, "eastern woods edge");
  // The driver was placed at 13 and is found by room alone, so the answer still comes at 20.
  EXPECT_THAT(at_hour(20, talk_to_caravan_driver, {"caravan travel time"}),
              HasSubstr("This caravans journey will take 9 hours (3 minutes and 55 seconds).\n"));
  // Both lines are expected: the first from the hour check, which moves the caravan to "nowhere",
  // the second from the room check that then fails.
  EXPECT_EQ(at_hour(16, board_passenger_caravan),
            "There is no passenger caravan here at this time.\nThere is no passenger caravan here.\n");
  EXPECT_EQ(passenger_caravan.npc_room, "nowhere");
}

TEST_F(PassengerCaravans, TheDriverAnswersOnlyTheExactTopics) {
  at_hour(8, show_passenger_caravan);
  EXPECT_THAT(at_hour(8, talk_to_caravan_driver, {"caravan destination"}),
              HasSubstr("This caravans destination is outside the west gate of the Esu Trading Post\n"));
  EXPECT_THAT(at_hour(8, talk_to_caravan_driver, {"ride caravan"}),
              HasSubstr("To ride the caravan use the command pay driver.\n"));
  // One capital letter is enough to miss the topic.
  const std::string t = at_hour(8, talk_to_caravan_driver, {"Caravan destination"});
  EXPECT_THAT(t, Not(HasSubstr("destination is")));
  world.location = "thornwick village square";
  EXPECT_EQ(at_hour(8, talk_to_caravan_driver), "There is no caravan driver here.\n");
  EXPECT_EQ(at_hour(8, board_passenger_caravan), "There is no passenger caravan here.\n");
}

// Speed and hiding are both set at first, which pins the order of the checks: the mounted refusal
// wins, and the hidden one shows only after the speed is back to 1.
TEST_F(PassengerCaravans, RidersAndTheHiddenAreRefused) {
  at_hour(8, show_passenger_caravan);
  set_movement_speed(3);
  world.hidden = 2;
  EXPECT_EQ(at_hour(9, board_passenger_caravan), "You must be on foot to use a passenger caravan.\n");
  set_movement_speed(1);
  EXPECT_EQ(at_hour(9, board_passenger_caravan), "You can not use a passenger caravan while hidden.\n");
}

TEST_F(PassengerCaravans, TheLongRideWaitsItsPausesAndRefreshesThePlayer) {
  at_hour(13, show_passenger_caravan);
  player.health = 40;
  player.health_max = 60;
  player.mana = 5;
  player.mana_max = 60;
  player.stamina = 3;
  player.stamina_max = 90;
  calendar.awake_for = 1;
  // The caravan was placed at 13, the last hour it appears, and is boarded at 15, the last hour it
  // can be.
  const std::string t = at_hour(15, board_passenger_caravan);
  EXPECT_THAT(t, HasSubstr("and you climb aboard the caravan and take a a seat.\n[Inside Thornwick Passenger Caravan]\n"
                           "The roomy interior rocks gently"));
  EXPECT_THAT(t, HasSubstr("<Exits: caravan door>\nWheels crunch gravel"));
  EXPECT_THAT(t, HasSubstr("and throws open the door.\nYour caravan ride has ended.\n"));
  // The eight pauses add up: 25 + 30 + 45 + 40 + 40 + 30 + 22 + 3 = 235 seconds.
  EXPECT_EQ(waited_ms(), 235000);
  EXPECT_EQ(calendar.clock_hours, 22);
  // 40 + 45 would be 85, so the maximum of 60 cuts it; mana has room for its full 30, and stamina
  // is filled outright.
  EXPECT_EQ(player.health, 60);
  EXPECT_EQ(player.mana, 35);
  EXPECT_EQ(player.stamina, 90);
  EXPECT_EQ(calendar.awake_for, -2);
  EXPECT_EQ(world.location, "thornwick caravan route - esu west gate");
  // The ride moves the player only; the caravan's record keeps the boarding room.
  EXPECT_EQ(passenger_caravan.npc_room, "eastern woods edge");
}

// The step is the wisdom bonus plus the short ride's 20: -2 + 20 = 18, which takes the learning
// cooldown from 30 to 12. The pauses are 25 + 35 + 35 + 5 seconds, and the clock goes from 7 to
// 10.
TEST_F(PassengerCaravans, AShortRideLowersTheCooldownsByTheWisdomStep) {
  world.location = "tenate caravan route - esu north gate";
  at_hour(7, show_passenger_caravan);
  player.wis_bonus = -2;
  player.skill_parry_learning = 30;
  at_hour(7, board_passenger_caravan);
  EXPECT_EQ(waited_ms(), 100000);
  EXPECT_EQ(calendar.clock_hours, 10);
  EXPECT_EQ(player.skill_parry_learning, 12);
}

}  // namespace
