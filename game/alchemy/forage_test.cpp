// The forage command through the command chain: refusals, the timed search, the finds, counters and training.
#include "alchemy/forage.h"

#include <gtest/gtest.h>

#include <string>

#include "alchemy/alchemy_state.h"
#include "alchemy/reagents.h"
#include "shell/command_chain.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Sends "forage" through the command chain and checks the text, the counters, the finds and the
// time spent. SetUp gives a state in which foraging is allowed: a pouch at the waist, Thornwick
// village and normal light. Each test then changes what it needs and scripts the dice before
// calling forage_line. The dice are used in a fixed order: search seconds, success roll, then one
// find roll for each matching row, or the junk and satoshi rolls at the station.
class Forage : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    wear_pouch("foraging pouch 1c");
    at("village square", "thornwick village");
    world.light = "normal";
  }
  static void wear_pouch(std::string_view id) { find_by_id(containers, id)->location = "waist"; }
  static void at(std::string_view room, std::string_view zone) {
    world.location = std::string(room);
    world.zone = std::string(zone);
  }
  // Uses the chain rather than calling forage directly, because the forage command itself does not
  // move the clock and the tests check the minutes it costs.
  std::string forage_line() {
    world.command_line = "forage";
    run_command_chain(world.command_line);
    return screen();
  }
  static int left(std::string_view counter) { return find_forage_area(counter)->forage_left; }
};

// The checks run in a fixed order, so each condition is lifted again before the next is set;
// otherwise the earlier refusal would answer first.
TEST_F(Forage, RefusalsChangeNothingAndCostNoTime) {
  find_by_id(containers, "foraging pouch 1c")->location = "in main hand";
  EXPECT_EQ(forage_line(),
            "You need to be wearing a foraging container, like a foraging pouch to be able to forage.\n");
  wear_pouch("foraging pouch 1c");
  alchemy_state.forage_allowed = "no";
  EXPECT_EQ(forage_line(), "You can't forage here.\n");
  alchemy_state.forage_allowed = "yes";
  world.dark_room = "yes";
  world.light = "none";
  EXPECT_EQ(forage_line(), "You can't forage when you can't see.\n");
  world.dark_room = "no";
  // One left already counts as foraged out.
  find_forage_area("thornwick village")->forage_left = 1;
  EXPECT_EQ(forage_line(), "All foraged out, you can't find anything, wait a day to try again.\n");
  EXPECT_EQ(calendar.clock_minutes, 0);
  EXPECT_EQ(waited_ms(), 0);
}

TEST_F(Forage, ASuccessFindsAHerbSpendsTheCounterAndTrains) {
  rolls({3, 7, 39});  // 7 seconds, roll 7 against 4, thornwick herbs
  const int progress = player.skill_forage_progress;
  // Seconds are 3 + 4 - 0 = 7. Three dots come one second apart and the fourth ends the line after
  // the other four seconds.
  EXPECT_EQ(forage_line(),
            "7 seconds foraging....\nYou foraged some thornwick herbs.\nIt has been added to your foraging pouch.\n");
  EXPECT_EQ(waited_ms(), 7000);
  EXPECT_EQ(herb_set("thornwick herbs").form(HerbForm::raw).count, 1);
  EXPECT_EQ(left("thornwick village"), 4);
  EXPECT_EQ(calendar.clock_minutes, 3);
  EXPECT_EQ(alchemy_state.forage_chance_failure, 4);
  EXPECT_NE(player.skill_forage_progress + player.skill_forage, progress);
}

TEST_F(Forage, AFailureCostsTimeButNoCounter) {
  // Roll 3 is just below the village's difficulty of 4; the time is 0 + 4 = 4 seconds.
  rolls({0, 3});
  EXPECT_EQ(forage_line(), "4 seconds foraging....\nYou fail to successfully forage anything.\n");
  EXPECT_EQ(left("thornwick village"), 5);
  EXPECT_EQ(calendar.clock_minutes, 3);
}

TEST_F(Forage, TheRoseGroveFindsARoseAndAnEasternWoodsHerb) {
  at("rose grove", "eastern woods");
  // Two is the lowest count that still lets the search start, and the two matching rows take it to
  // 0.
  find_forage_area("eastern woods")->forage_left = 2;
  // The last two rolls are the finds: 95 lies between 90 and 100 for the pink rose, and 10 is
  // below 40 for crimson vine.
  rolls({0, 7, 95, 10});
  const std::string text = forage_line();
  EXPECT_NE(text.find("You foraged a pink rose.\nIt has been added to your foraging pouch.\n"
                      "You foraged some crimson vine.\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(forage_items.rose(Rose::pink).count, 1);
  EXPECT_EQ(left("eastern woods"), 0);
}

TEST_F(Forage, FindLinesOfTheirOwnAndTheWindreedRow) {
  struct Case {
    std::string_view zone, counter;
    int herb_roll;
    std::string_view line, herb;
  };
  const Case cases[] = {
      {"esu catacombs", "esu catacombs", 99, "You foraged some moldspike .\n", "moldspike"},
      {"tenate-alysi caravan route", "tenate-alysi caravan route", 99, "You foraged some saffron_moss.\n",
       "saffron moss"},
      {"orlan-yarom caravan route", "orlan-yarom caravan route", 0, "You foraged some windreed.\n", "windreed"},
      {"eastern woods", "eastern woods", 90, "", ""},
  };
  // Skill 100 adds 20 to the success roll, enough for the catacombs' 20 even on a 0, and 10 to the
  // find roll, which is why the script takes 10 off each wanted roll.
  player.skill_forage = 100;
  for (const Case& c : cases) {
    at("somewhere", c.zone);
    rolls({0, 0, c.herb_roll - 10});
    const std::string text = forage_line();
    EXPECT_EQ(text.substr(text.find(".\n") + 2, c.line.size()), c.line) << c.zone;
    if (!c.herb.empty()) {
      EXPECT_EQ(herb_set(c.herb).form(HerbForm::raw).count, 1) << c.zone;
    }
  }
}

TEST_F(Forage, TheStationSearchFindsJunkThenSatoshi) {
  at("docking bay", "space station 1st floor");
  // No piece is left "nowhere", so the search has to fall through to the satoshi.
  for (std::string_view id : {"broken wiring 1a", "broken wiring 1b", "broken pipes 1a", "broken pipes 1b"})
    find_by_id(junk_items, id)->location = "somewhere";
  const auto before = player.satoshi;
  // After the seconds and the success roll, 2 picks a pipe that is already elsewhere and 17 is the
  // amount found.
  rolls({0, 7, 2, 17});
  const std::string text = forage_line();
  EXPECT_NE(text.find("You find 17 satoshi.\n"), std::string::npos) << text;
  EXPECT_EQ(player.satoshi, before + 17);
}

TEST_F(Forage, TheSearchTakesThreeToFourteenSeconds) {
  at("somewhere", "yekom swamp");
  // 0 + 17 seconds is cut to 14, and 7 stays below the difficulty of 17.
  rolls({0, 7});
  EXPECT_EQ(forage_line(), "14 seconds foraging....\nYou fail to successfully forage anything.\n");
  player.skill_forage = 100;
  world.gm_mode = 1;
  // Now 0 + 17 - 10 gives 7 seconds, the success roll is 0 + 20, and 200 % 100 + 10 makes a find
  // roll of 10.
  rolls({0, 0, 200});
  EXPECT_TRUE(
      forage_line().starts_with("7 seconds foraging....\nrng forage = 20\nforage chance failure = 17\n"
                                "You foraged some crimson vine.\n"));
  at("docking bay", "space station 1st floor");
  // 0 + 3 - 10 is -7, raised to the minimum of 3.
  rolls({0, 0, 0});
  EXPECT_TRUE(forage_line().starts_with("3 seconds foraging....\n"));
}

}  // namespace
