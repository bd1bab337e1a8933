// Every way of sleeping: the sleep pattern's waits and restoration, inn rooms, guild quarters and camping.
#include "time/sleeping.h"

#include "items/items_state.h"
#include "locations/locations.h"
#include "tests/harness/game_test.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Starts the tests from a late evening with a player who is tired but fit to sleep, so that a test
// changes only what it is about.
class SleepTest : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // At 22 hours an eight-hour night crosses midnight, which lets the tests see hour 30 before
    // the carry.
    calendar.clock_hours = 22;
    advance_clock();
    // The lowest level at which sleep is allowed.
    world.bleeding_level = 7;
    player.stamina_max = 100;
    player.health_max = 100;
    player.mana_max = 100;
    // Low values against maxima of 100 make a share read directly as points: 0.55 adds 55, and no
    // cap interferes.
    player.stamina = player.health = player.mana = 10;
    calendar.awake_for = 30;
    // Reading the screen also empties it, so this drops what the setup printed.
    screen();
  }
};

TEST_F(SleepTest, ANightOnTheStationWaitsThreeMinutesAndMovesTheClockEightHours) {
  player.skill_parry_learning = 100;
  player.wis_bonus = 2;
  // One roll per stage line: the first, second and third line of the three sleeping stages, then
  // the first waking line.
  rolls({0, 1, 2, 0});
  sleep_on_station();
  EXPECT_EQ(
      screen(),
      "You curl up on the cold metal floor of the space station, Mohrt's watchful eyes scanning the shadows.\n"
      "You roll onto your side, the faint vibration of the deck buzzing through your bones.\n"
      "You dream of Mohrt speaking in a language of clicks and whistles you almost understand.\n"
      "You wake from a dream of drifting hulks, the cold station floor aching your joints as Mohrt nods silently.\n"
      "Today is a Solarday.\n"
      "[Your stamina is ok.]\n");
  // Three stages of 60 seconds.
  EXPECT_EQ(waited_ms(), 180000);
  // 22 + 8, not yet carried into the next day.
  EXPECT_EQ(calendar.clock_hours, 30);
  EXPECT_EQ(calendar.awake_for, 0);
  EXPECT_EQ(player.stamina, 10 + 55);
  EXPECT_EQ(player.health, 10 + 20);
  EXPECT_EQ(player.mana, 10 + 30);
  // The station base of 55 plus 3 for each of the 2 points of wisdom bonus.
  EXPECT_EQ(player.skill_parry_learning, 100 - 61);
  // Only this step turns hour 30 into hour 6 of the second day and moves the weekday on, which is
  // why the waking text above still names Solarday.
  advance_clock();
  EXPECT_EQ(calendar.clock_hours, 6);
  EXPECT_EQ(calendar.day_of_month, 2);
  EXPECT_EQ(calendar.weekday_name, "Kyday");
}

// Level 6 is one below the limit. Neither the waits nor the clock may move, which shows the check
// runs ahead of everything else.
TEST_F(SleepTest, BleedingForbidsEverySleep) {
  world.bleeding_level = 6;
  sleep_on_station();
  EXPECT_EQ(screen(), "You can't sleep whilst bleeding this much, tend to your wounds first.\n");
  EXPECT_EQ(waited_ms(), 0);
  EXPECT_EQ(calendar.clock_hours, 22);
}

TEST_F(SleepTest, TheHouseBedroomNeedsABed) {
  // The starting state has no bed, so the first call is refused without further setup.
  sleep_in_house_bedroom();
  EXPECT_EQ(screen(), "You need a bed to be able to sleep here.\n");
  property_ownership.bed_owned = 2;
  property_ownership.bed_placed = 2;
  player.skill_parry_learning = 200;
  sleep_in_house_bedroom();
  // 80 for the house plus 5 for the placed bed, with no wisdom bonus.
  EXPECT_EQ(player.skill_parry_learning, 200 - 85);
  EXPECT_EQ(player.stamina, 10 + 70);
}

// Walks through the three outcomes of the command: no room paid, a paid room but the wrong
// bedroom, and the right one.
TEST_F(SleepTest, APaidInnRoomIsSleptInOnlyInItsOwnBedroom) {
  sleep_command();
  EXPECT_EQ(screen(), "Pay an innkeeper and be in a bedroom before you try to sleep.\nOr sleep in your own house.\n");
  time_state.paid_room = 2;
  world.location = "esora village - inn room";
  sleep_command();
  EXPECT_EQ(screen(), "You need to be in the inn room or your own house bedroom to sleep.\n");
  // The failed attempt must not use up the room.
  EXPECT_EQ(time_state.paid_room, 2);
  world.location = "thornwick inn room";
  player.drunk_counter = 4;
  sleep_command();
  const std::string text = screen();
  // Searching backwards from position 0 can only match at the start, so this checks that the text
  // begins with the line.
  EXPECT_EQ(text.rfind("You remove any armour and excess clothes you are wearing and climb into the bed.\n", 0), 0u);
  EXPECT_NE(text.find("Press any key to continue . . . "), std::string::npos);
  // The inn's own line comes first and the one about sobering up follows directly.
  EXPECT_NE(text.find("Your head feels cleared of any alchohol you drank yesterday.\n"
                      "Your head feels cleared of any alchohol you drank.\n"),
            std::string::npos);
  EXPECT_EQ(time_state.paid_room, 1);
  EXPECT_EQ(player.stamina, 10 + 65);
}

TEST_F(SleepTest, RentingARoomAnswersOutsideALobbyAndWhenAlreadyPaid) {
  // The bedroom is a different location from the inn's lobby, so no innkeeper answers there.
  world.location = "thornwick inn room";
  innkeeper_dialogue();
  EXPECT_EQ(screen(), "What? You need to be inside an inn or other suitable place to rent a room.\n");
  world.location = "thornwick inn";
  time_state.paid_room = 2;
  innkeeper_dialogue();
  EXPECT_EQ(screen(), "The innkeeper squints at you:You've already paid for a room.\n");
}

// Higher titles such as "Archmage" are refused as well; only the plain class name opens the
// quarters.
TEST_F(SleepTest, GuildQuartersAreForTheirOwnClassOnly) {
  world.location = "town of orlan - traders guild lounge";
  player.class_name = "Master Trader";
  refuse_lounge_sleep();
  EXPECT_EQ(screen(), "You can't sleep here, it's a lounge for traders only.\n");
  world.location = "town of tenate - mages guild dormitories";
  player.class_name = "Archmage";
  refuse_lounge_sleep();
  EXPECT_EQ(screen(), "You can't sleep here, it's a dormitory for mages only.\n");
  player.class_name = "Mage";
  horses[0].stamina = 50;
  refuse_lounge_sleep();
  // Three stages of 70 seconds, against 60 elsewhere.
  EXPECT_EQ(waited_ms(), 210000);
  EXPECT_EQ(calendar.clock_hours, 30);
  EXPECT_EQ(calendar.clock_minutes, 40);
  // 50 + 100 is held at 120.
  EXPECT_EQ(horses[0].stamina, 120);
  // A quarter of 100, plus the dormitory's 10 extra for a Mage.
  EXPECT_EQ(player.mana, 10 + 25 + 10);
}

TEST_F(SleepTest, CampingRefusesThenAsksUntilYesOrNo) {
  camp_command();
  EXPECT_EQ(screen(), "You have no camping supplies.\n");
  items_state.camping_supplies_count = 2;
  world.bleeding_level = 5;
  camp_command();
  EXPECT_EQ(screen(), "You can't camp whilst bleeding this much, tend to your wounds first.\n");
  world.bleeding_level = 7;
  // The unknown word brings the question back, and the "no" then leaves the supplies untouched.
  type({"maybe", "no"});
  camp_command();
  EXPECT_EQ(items_state.camping_supplies_count, 2);
  // Unlike the innkeeper's question, this one accepts an answer with capitals and surrounding
  // spaces.
  type({"  YES "});
  camp_command();
  const std::string text = screen();
  EXPECT_NE(text.find("You find a nice area to place your camping gear and setup camp.\n"), std::string::npos);
  // One camp's worth was used, and 1 now means that none is left.
  EXPECT_EQ(items_state.camping_supplies_count, 1);
  EXPECT_EQ(waited_ms(), 210000);
  EXPECT_EQ(calendar.clock_minutes, 40);
}

// With no answer to read, the question loop must be left through the end of input, with supplies
// and clock unchanged.
TEST_F(SleepTest, TheCampQuestionEndsCleanlyOnEndOfInput) {
  items_state.camping_supplies_count = 3;
  EXPECT_TRUE(run_until_input_ends([] { camp_command(); }));
  EXPECT_EQ(items_state.camping_supplies_count, 3);
  EXPECT_EQ(calendar.clock_hours, 22);
}

TEST_F(SleepTest, RentingTakesTheExactAnswerAndThePriceThenTheComfyBedIsSleptIn) {
  world.location = "thornwick inn";
  player.satoshi = 200;
  // A leading space here and a capital in the next try both fail the exact comparison, so neither
  // money nor room changes.
  type(" yes");
  innkeeper_dialogue();
  type("Yes");
  innkeeper_dialogue();
  EXPECT_EQ(player.satoshi, 200u);
  EXPECT_EQ(time_state.paid_room, 1);
  screen();
  world.location = "esu trading post - inside inn";
  type("normal");
  innkeeper_dialogue();
  EXPECT_EQ(screen(),
            "The innkeeper responds:Greetings traveller, our rooms will suit you well. \n"
            "It will be 60 satoshi for a poor room, 80 for a normal room. \n Which would you like it?\n"
            "Sleeping will take 3 minutes real time, we suggest a nice stretch break, or grab a cuppa tea or coffee.\n"
            "respond with either poor, normal, or back.\n"
            ">You say: normal\n"
            "You hand over the coin to the innkeepers opened hand.\n"
            "The innkeeper says: Thank you, your room is ready up the stairs,\n"
            "you can sleep in it whenever you are ready.\n");
  // 200 less the 80 for the normal room.
  EXPECT_EQ(player.satoshi, 120u);
  // The code of that room, which the bedrooms table ties to the location used next.
  EXPECT_EQ(time_state.paid_room, 4);
  world.location = "esu trading post - inn normal room";
  player.drunk_counter = 2;
  // Fixes the stage lines so that the opening text can be compared.
  rolls({0, 0, 0, 0});
  sleep_command();
  const std::string text = screen();
  EXPECT_EQ(text.rfind("You remove any armour and excess clothes you are wearing and climb into the comfy bed.\n"
                       "Press any key to continue . . . \n"
                       "You settle onto a sturdy bed in the inn, the clean linens offering a modest comfort.\n",
                       0),
            0u);
  EXPECT_NE(text.find("Your head feels cleared of any alchohol you drank yesterday.\n"
                      "Your head feels cleared of any alchohol you drank.\n"),
            std::string::npos);
  EXPECT_EQ(time_state.paid_room, 1);
  EXPECT_EQ(player.drunk_counter, 0);
  // The good inn's share of 0.75, not the cheap inn's 0.65.
  EXPECT_EQ(player.stamina, 10 + 75);
}

// A speed of 3 counts as mounted; the refusal comes before the question, so no input is needed.
TEST_F(SleepTest, NoCampWhileMounted) {
  items_state.camping_supplies_count = 2;
  set_movement_speed(3);
  camp_command();
  EXPECT_EQ(screen(), "You can not camp whilst mounted, dismount first.\n");
  EXPECT_EQ(items_state.camping_supplies_count, 2);
}

}  // namespace
