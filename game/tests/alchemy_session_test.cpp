// Scripted herb work through the turn loop: foraging in Thornwick village and the listings that show the finds.
#include <gtest/gtest.h>

#include <string>

#include "alchemy/reagents.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Plays a script of lines through the real turn loop from a chosen room and returns what it
// printed. Health, stamina, light and the noon hour are set to known values before each test, so
// the scripts start alike.
class AlchemySession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 20;
    player.stamina = player.stamina_max = 50;
    world.light = "normal";
    calendar.clock_hours = 12;
  }
  std::string play_from(std::string_view room, std::initializer_list<std::string_view> lines) {
    world.location = std::string(room);
    // Reading the screen here throws away earlier output, so the returned text belongs to this
    // script alone.
    screen();
    type(lines);
    // The scripts hold no line that quits, so the loop is left when the input runs out.
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }
};

using harness::has;

TEST_F(AlchemySession, AWornPouchForagesVillageHerbsAndTheListingsShowThem) {
  // The location decides whether the pouch counts as worn: "waist" lets the search go ahead, while
  // "in main hand" in the next test does not.
  find_by_id(containers, "foraging pouch 1a")->location = "waist";
  player.skill_forage = 30;
  const std::string text = play_from("village square", {"look", "forage", "forage", "?forage", "?dried", "?satchel"});
  int found = 0;
  // The test does not fix which herb turns up, so the raw counts of all sets are added: two
  // searches, two finds.
  for (const HerbMortarSet& set : forage_items.herbs) found += set.form(HerbForm::raw).count;
  EXPECT_EQ(found, 2) << text;
  EXPECT_EQ(find_forage_area("thornwick village")->forage_left, 3);
  EXPECT_TRUE(has(text, " seconds foraging....\nYou foraged some ")) << text;
  EXPECT_TRUE(has(text, "|      Forage Items      ||    Amount   |\n")) << text;
  EXPECT_TRUE(has(text, "||     Dried Alchemy Items         |  Amount  ||\n")) << text;
  EXPECT_GT(waited_ms(), 5999);
}

TEST_F(AlchemySession, WithoutAWornPouchTheSearchIsRefused) {
  find_by_id(containers, "foraging pouch 1a")->location = "in main hand";
  const std::string text = play_from("village square", {"forage"});
  EXPECT_TRUE(has(text, "You need to be wearing a foraging container, like a foraging pouch to be able to forage.\n"));
  // The refusal comes before any search time is spent.
  EXPECT_EQ(waited_ms(), 0);
}

TEST_F(AlchemySession, DryCrushBrewNameAndDrinkInTheWorkshop) {
  herb_set("thornwick herbs").form(HerbForm::raw).count = 2;
  player.health = 10;
  // The crush rolls 7 (a step of 9 at station level 5); the outcome rolls 9.
  rolls({7, 9});
  // Minutes since midnight, so the difference below holds only while the script stays within one
  // day; it starts in the hour after noon, which leaves more than eleven hours.
  const int minutes = calendar.clock_minutes + 60 * calendar.clock_hours;
  const std::string text =
      play_from("alchemists workshop thornwick",
                {"look", "use oven", "thornwick herbs", "wait", "wait", "get thornwick herbs from oven", "use mortar",
                 "medium dried thornwick herbs", "crush", "stop", "use cauldron", "wait", "thornwick herbs", "stop",
                 "Red", "?potions", "use potion", "Red"});
  EXPECT_TRUE(has(text,
                  "You light the coals under the drying oven and place some thornwick herbs inside.\n"
                  "There is a faint warmth radiating from the oven.\n"))
      << text;
  EXPECT_TRUE(has(text, "You get some medium dried thornwick herbs from the drying oven.\n"));
  EXPECT_TRUE(has(text, "You retrieve some powdered thornwick herbs.\n")) << text;
  EXPECT_TRUE(has(text, "The colour is a deep red.\nName your potion.\n>You have named your potion Red.\n")) << text;
  EXPECT_TRUE(has(text, "Inside your potion pouch you have;\n")) << text;
  EXPECT_TRUE(has(text, "You drink some of the potion, it restores some health and some stamina.\n")) << text;
  // Both raw herbs come out as powder: two raw at the start, two powdered and none raw at the end.
  EXPECT_EQ(herb_set("thornwick herbs").powdered_slots[0].owned, 2);
  EXPECT_EQ(herb_set("thornwick herbs").form(HerbForm::raw).count, 0);
  // The capital survives, so the name does not go through the lower-casing that command lines get.
  EXPECT_EQ(potion_slots[0].name, "Red");
  EXPECT_GT(player.health, 10);
  // The oven's 9 minutes, one crush's 1 and three cauldron stages' 9, besides the commands' seconds.
  EXPECT_GE(calendar.clock_minutes + 60 * calendar.clock_hours - minutes, 19);
  // An exact sum, 15000 + 3000 + 16000 = 34000 ms, so one pause added or lost anywhere in the
  // script fails the test.
  EXPECT_EQ(waited_ms(), 3 * 5000 + 3 * 1000 + 2 * 8000);
  EXPECT_EQ(console.key_waits, 1);
}

}  // namespace
