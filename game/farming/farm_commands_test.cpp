// The farm commands' refusals and edges: hours, stamina, the wagon, the tools, the seed words and the two mends.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "character/training.h"
#include "farming/farm_state.h"
#include "farming/farm_test_support.h"
#include "farming/farming.h"
#include "platform/dice.h"
#include "tests/harness/text_checks.h"
#include "tests/harness/turn_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/mounts.h"
#include "world/player.h"

namespace {

using harness::has;

// Plays the farm commands with typed answers and checks what they print and what they cost. The
// setup gives a state in which work is allowed: tools in hand, an owned wagon on the first farm,
// water, stamina and a morning hour. Each test then changes the one condition it is about, runs a
// command and compares stamina, clock, stock and crop slots. State carries over between runs
// within a test, so later steps build on earlier ones.
class FarmCommands : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "esora farm1";
    harness::hold_in_main_hand("farming tools 1a");
    farmer_wagon1.owned = 2;
    farmer_wagon1.location = "esora farm1";
    farms.water_barrels = 3;
    player.stamina_max = player.stamina = 300;
    calendar.clock_hours = 10;
    stock_of(carrot) = {0, 2, 5, 2};
    stock_of(tomato) = {0, 2, 5, 2};
  }
  // Types the answers, runs the command until the input is used up, then drops any answers left
  // over so they cannot feed the next run. The returned text holds just what was printed since the
  // last read, which is why tests can compare whole screens.
  std::string run(void (*command)(), std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends([command] { command(); });
    while (console.lines_left() > 0) console.read_line();  // a refusal leaves its answers unread
    return screen();
  }
};

constexpr std::string_view area_question = "You have three crop areas, which area would you like to use?";

TEST_F(FarmCommands, PlantingOpensFromSevenToSeventeenWithAHundredStamina) {
  struct Case {
    int hour, stamina;
    std::string_view first_line;
  };
  const Case cases[] = {
      {6, 300, "It is too late and dark to plant anything, try tomorrow.\n"},
      {7, 300, area_question},
      {17, 300, area_question},
      {18, 300, "It is too late and dark to plant anything, try tomorrow.\n"},
      {10, 99, "You do not have enough stamina to plant anything.\n"},
      {10, 100, area_question},
  };
  for (const Case& c : cases) {
    // Packs both values into one number: hour 10 with 99 stamina shows as 10099.
    SCOPED_TRACE(c.hour * 1000 + c.stamina);
    calendar.clock_hours = c.hour;
    player.stamina = c.stamina;
    const std::string text = run(plant_seeds, {"back"});
    EXPECT_EQ(text.find(c.first_line), 0u) << text;
    // Going back at the area question is free, as is a refusal.
    EXPECT_EQ(player.stamina, c.stamina);
  }
  // Only the starting hour is limited. Work begun at 17 with exactly 100 stamina runs four hours
  // to 21 and leaves 0.
  calendar.clock_hours = 17;
  player.stamina = 100;
  run(plant_seeds, {"1", "carrot"});
  EXPECT_EQ(calendar.clock_hours, 21);
  EXPECT_EQ(player.stamina, 0);
}

TEST_F(FarmCommands, TheTomatoSeedIsPlantedByItsListedWord) {
  // The table's plant word is "tomatoe", so "tomato" is refused and the question comes again. The
  // second answer plants one of the five seeds in area 2.
  std::string text = run(plant_seeds, {"2", "tomato", "tomatoe"});
  EXPECT_TRUE(has(text, "You don't have any \"tomato\" seeds in your satchel.\n")) << text;
  EXPECT_TRUE(has(text, "You kneel down and begin planting tomato seeds.")) << text;
  EXPECT_EQ(crop_slot(tomato, 1).area, 2);
  EXPECT_EQ(crop_slot(tomato, 1).planted_on[0], 2);
  EXPECT_EQ(stock_of(tomato).seed_count, 4);
  text = run(list_seeds, {});
  EXPECT_EQ(text, "\nSeeds in your satchel:\n  - Carrot    seeds  (5)\n  - Tomatoe   seeds  (4)\n\n");
}

TEST_F(FarmCommands, AUsedAreaAndABackAnswerEachCostWhatTheyShould) {
  // Areas are numbered from 1 for the player but from 0 in the arrays, so index 1 is the answer
  // "2".
  farm_field(0).area_used[1] = 2;
  std::string text = run(plant_seeds, {"2"});
  EXPECT_TRUE(has(text,
                  "This crop area is already used, you will have to harvest crop to plant something else "
                  "here.\nIf the crop you planted doesn't appear at first, try /look again.\n"))
      << text;
  EXPECT_EQ(player.stamina, 300);
  // Blanks and capitals in answers are accepted. The area is taken before the seed question, so
  // backing out there still costs 100 stamina and four hours, from 10 to 14.
  run(plant_seeds, {" 3 ", "BACK"});
  EXPECT_EQ(player.stamina, 200) << "back at the seed question still costs the work";
  EXPECT_EQ(calendar.clock_hours, 14);
  EXPECT_EQ(farm_field(0).area_selected, (std::array<int, 3>{1, 1, 2}));
}

TEST_F(FarmCommands, AnEleventhPlantingOfACropIsRefusedAtNoCost) {
  // All ten carrot slots are filled on another field, which shows that the limit is shared by all
  // farms and not counted per field. The refusal must come before seeds, stamina or time are
  // spent.
  for (int number = 1; number <= 10; ++number) plant_slot(carrot, number, 2, 1, 3, 5);
  const std::string text = run(plant_seeds, {"1", "carrot"});
  EXPECT_TRUE(has(text, "You have no free carrot plot left, harvest some first.\n")) << text;
  EXPECT_FALSE(has(text, "You kneel down")) << text;
  EXPECT_EQ(stock_of(carrot).seed_count, 5);
  EXPECT_EQ(player.stamina, 300);
  EXPECT_EQ(calendar.clock_hours, 10);
}

TEST_F(FarmCommands, TendingRefusesTheTiredTheWagonlessAndTheDark) {
  struct Case {
    int hour, stamina;
    std::string_view wagon_at;
    std::string_view first_line;
  };
  constexpr std::string_view tend_question = "You have three crop areas, which area would you like to care for?";
  // Tending starts no later than 17 and needs 60 stamina; 59 is refused. The last row has the
  // wagon owned but elsewhere, which gives a different refusal from not owning one.
  const Case cases[] = {
      {6, 300, "esora farm1", "It is too dark to tend to anything, try tomorrow.\n"},
      {18, 300, "esora farm1", "It is too dark to tend to anything, try tomorrow.\n"},
      {17, 300, "esora farm1", tend_question},
      {10, 59, "esora farm1", "You do not have enough stamina to tend to anything.\n"},
      {10, 60, "esora farm1", tend_question},
      {10, 300, "esora village - market place", "You need your farmers wagon here to tend your crops.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_line);
    calendar.clock_hours = c.hour;
    player.stamina = c.stamina;
    farmer_wagon1.location = std::string(c.wagon_at);
    EXPECT_EQ(run(tend_crops, {"back"}).find(c.first_line), 0u);
  }
  // The wagon is still at the market from the last case, so this also shows that ownership is
  // checked before its place.
  farmer_wagon1.owned = 1;
  EXPECT_EQ(run(tend_crops, {"back"}), "You need to own a farmers wagon and have it here to tend to any crop.\n");
}

TEST_F(FarmCommands, TendingRaisesTheFirstSlotOncePerDayAndPaysWaterAndAnHour) {
  // Two slots share area 1. Tending raises just the first one found, the carrot, from 29 to 30,
  // and leaves the wheat at 10.
  CropSlot& carrots = plant_slot(carrot, 3, 0, 1, 3, 29);
  CropSlot& wheat_here = plant_slot(wheat, 1, 0, 1, 3, 10);
  farm_field(0).area_used[0] = 2;
  player.skill_farming = 100;
  rolls({24, 0});  // 24 + 20 + 2: quality 3; no extra tool wear
  std::string text = run(tend_crops, {"1"});
  EXPECT_EQ(carrots.health, 30);
  EXPECT_EQ(wheat_here.health, 10);
  EXPECT_EQ(farms.water_barrels, 2);
  EXPECT_EQ(calendar.clock_hours, 11);
  EXPECT_EQ(training.farming_difficulty, 0);
  EXPECT_EQ(player.stamina, 300);
  // The second try on the same day is refused and costs no water. The daily farm pass is what
  // opens the area again.
  text = run(tend_crops, {"1"});
  EXPECT_TRUE(has(text, "You have already tended this crop area for the day.\n")) << text;
  EXPECT_EQ(farms.water_barrels, 2);
  // Marks area 3 as used without planting a slot there, the mismatch that the error line reports.
  farm_field(0).area_used[2] = 2;
  text = run(tend_crops, {"3"});
  EXPECT_TRUE(has(text,
                  "error: crop tending function for esora farm 1 crop area 3 called, but the crop is not "
                  "planted.\n"))
      << text;
}

TEST_F(FarmCommands, HarvestingNeedsEightyStaminaAndDaylight) {
  struct Case {
    int hour, stamina;
    std::string_view first_line;
  };
  constexpr std::string_view question = "You have three crop areas, which area would you like to harvest?";
  // At hour 22 with 79 stamina both checks would refuse; the stamina text shows that this check
  // comes first. Harvesting may start as late as 19, two hours later than planting or tending.
  const Case cases[] = {
      {22, 79, "You do not have enough stamina to harvest anything.\n"},
      {10, 80, question},
      {6, 300, "It is too late and dark to harvest anything, try tomorrow.\n"},
      {20, 300, "It is too late and dark to harvest anything, try tomorrow.\n"},
      {19, 300, question},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_line);
    calendar.clock_hours = c.hour;
    player.stamina = c.stamina;
    EXPECT_EQ(run(harvest_crop, {"back"}).find(c.first_line), 0u);
  }
  // An empty area is turned down before any stamina is taken, even with exactly the 80 needed.
  calendar.clock_hours = 10;
  player.stamina = 80;
  EXPECT_TRUE(has(run(harvest_crop, {"2"}),
                  "This crop area is empty, if you want to plant something use the command plant seeds.\n"));
  EXPECT_EQ(player.stamina, 80);
}

TEST_F(FarmCommands, AnUnripeCropIsDiscardedAndAWitheredOneTakesNothingFromTheWagon) {
  // At seven days the potatoes are not ripe. Harvesting still frees the slot and costs 80 stamina
  // and two hours, but adds nothing to the wagon.
  CropSlot& young = plant_slot(potato, 1, 0, 2, 7, 9);
  farm_field(0).area_used[1] = 2;
  const long long before = waited_ms();
  std::string text = run(harvest_crop, {"2"});
  EXPECT_TRUE(has(text, "These are not fully grown, you harvest them and discard them....\n")) << text;
  EXPECT_EQ(waited_ms() - before, 6000);
  EXPECT_EQ(young.in_use, 1);
  EXPECT_EQ(young.area, 0);
  EXPECT_EQ(stock_of(potato).wagon_count, 0);
  EXPECT_EQ(player.stamina, 220);
  EXPECT_EQ(calendar.clock_hours, 12);

  // The daily pass clamps health at 0, so -1 is set by hand here to reach a negative yield.
  CropSlot& withered = plant_slot(cabbage, 1, 0, 3, 9, -1);
  stock_of(cabbage).wagon_count = 1;
  rolls({0, 0});
  // Calls the plot's harvest directly, without the command's questions and checks. The yield of -2
  // must not be taken off the one cabbage already in the wagon.
  harvest_plot(0, 3);
  EXPECT_EQ(farms.harvest_yield, -2);
  EXPECT_EQ(stock_of(cabbage).wagon_count, 1);
  EXPECT_EQ(withered.in_use, 1);
}

TEST_F(FarmCommands, TheWagonListingCapsItsCropsWhenItIsShown) {
  stock_of(carrot).wagon_count = 450;
  stock_of(wheat).wagon_count = 301;
  // With the wagon away the listing is refused, and the count has to stay at 450: the cap is
  // applied only when the contents are shown.
  farmer_wagon1.location = "esora village - market place";
  EXPECT_EQ(run(check_wagon, {}), "Your farmers wagon needs to be in the same location as you.\n");
  EXPECT_EQ(stock_of(carrot).wagon_count, 450);
  farmer_wagon1.location = "esora farm1";
  // A count of zero leaves the weed killer out of the listing.
  farms.weed_killer_count = 0;
  const std::string text = run(check_wagon, {});
  EXPECT_EQ(text,
            "\n=== Farmer Wagon Contents === \n  Carrots     x300\n  Wheat       x300\n"
            "  Barrels of Water       x3\n=============================\n\n");
  // With these flags set the cap is 500 instead of 300. The check reads the stock itself, since
  // the listing cuts the stored count and not just the number on screen.
  stock_of(carrot).wagon_count = 750;
  farms.wagon_cap_flags = {1, 2};
  run(check_wagon, {});
  EXPECT_EQ(stock_of(carrot).wagon_count, 500);
}

}  // namespace
