// Typed container sessions: a worn small pouch looked into, stowed into and emptied; the sweep after two day changes.
#include <gtest/gtest.h>

#include <string>

#include "items/containers.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

using harness::has;

// Each test puts records and globals into a starting state, plays typed lines through the turn
// loop, and then checks both the printed text and the changed records. Scripts in one test share
// that state, so a later script depends on what earlier ones left behind.
class ContainerSession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 20;
    player.stamina = player.stamina_max = 50;
    world.location = "docking bay";
  }
  // Typed lines, played until the script runs out; what they printed.
  std::string turns(std::initializer_list<std::string_view> lines) {
    type(lines);
    EXPECT_TRUE(run_until_input_ends([] { run_turn_loop(); }));
    return screen();
  }
  // Wearing the pouch takes three values that must agree: the location of the record with this id,
  // the kind name in the player's waist slot, and that slot's used flag.
  void wear_small_pouch_1a() {
    find_by_id(containers, "small pouch 1a")->location = "waist";
    player.worn_waist1 = "small pouch";
    player.worn_waist1_used = 1;
  }
};

// The steps form a chain: the pouch must be selected before a stow succeeds, and the ruby must be
// stowed before it can be listed or taken out again.
TEST_F(ContainerSession, AWornSmallPouchLookedIntoStowedIntoAndEmptied) {
  wear_small_pouch_1a();
  find_by_id(weapons, "dagger 1a")->location = "in main hand";
  player.main_hand = "dagger";
  player.main_hand_used = 1;
  // A reference into the pool, so the later checks read the ruby's record as the turn loop has
  // changed it.
  GemstoneRecord& ruby = *find_by_id(gemstones, "small ruby 1a");
  ruby.location = "docking bay";

  std::string out = turns({"look in my small pouch"});
  EXPECT_TRUE(has(out, "You look in the small pouch and see;\n\nSome fluff, nothing else is in here.\n")) << out;
  EXPECT_EQ(calendar.clock_seconds, 5);

  out = turns({"put dagger in my small pouch"});
  EXPECT_TRUE(has(out, "This item is too big to fit in your small pouch.\n")) << out;
  // The refused dagger stays in the main hand, which is why the ruby later lands in the off hand.
  EXPECT_EQ(player.main_hand, "dagger");

  out = turns({"stow small ruby"});
  EXPECT_TRUE(has(out,
                  "You don't have a container selected to stow items in. Please select a container first "
                  "using stow select.\n"))
      << out;
  EXPECT_EQ(ruby.location, "docking bay");

  // The menu reads its answer from the same input as the commands, so "1" has to follow "stow
  // select" in one script.
  out = turns({"stow select", "1"});
  EXPECT_TRUE(has(out,
                  "Your current stow container is: nothing.\nSelecting container to stow items in...\n"
                  "1. Small Pouch.\nPlease enter the number of the container you want to select or type back "
                  "to exit.\n"))
      << out;
  EXPECT_TRUE(has(out, "You have selected the small pouch as your stow container.\n")) << out;
  // The selection keeps the kind name, while the stowed ruby's location below is the id of one
  // pouch, "small pouch 1a".
  EXPECT_EQ(containers_state.stow_container, "small pouch");

  out = turns({"stow small ruby"});
  EXPECT_TRUE(has(out,
                  "You pick up the small ruby.\nStowing small ruby into your small pouch...\n"
                  "You put your small ruby in your small pouch.\n"))
      << out;
  EXPECT_EQ(ruby.location, "small pouch 1a");
  EXPECT_EQ(player.off_hand, "nothing");
  // The pouch was empty before, so its load is now exactly the ruby's weight; taking the ruby out
  // must bring it back to 0.
  EXPECT_EQ(find_by_id(containers, "small pouch 1a")->load, ruby.weight);

  out = turns({"rummage my small pouch"});
  EXPECT_TRUE(has(out, "You look in the small pouch and see;\nA small ruby. \n")) << out;
  EXPECT_FALSE(has(out, "fluff"));

  out = turns({"get small ruby from my small pouch"});
  EXPECT_TRUE(has(out, "You get your small ruby from the small pouch.\n")) << out;
  EXPECT_EQ(player.off_hand, "small ruby");
  EXPECT_EQ(find_by_id(containers, "small pouch 1a")->load, 0);

  // The dagger and the ruby now fill both hands. The pouch no longer holds a ruby, yet the reply
  // is about the hands, so that check comes first.
  out = turns({"get small ruby from my small pouch"});
  EXPECT_TRUE(has(out, "Your hands are full, drop or put away whatever you are holding.\n")) << out;
}

TEST_F(ContainerSession, StowSelectAsksAgainUntilAnAnswerItKnows) {
  // The record's location is enough for the menu to offer the large pouch; the player's waist
  // slots are left alone here.
  find_by_id(containers, "large pouch 1a")->location = "waist";
  // "4" is no option and "3" is a backpack the player lacks, so the menu asks again after both,
  // and "back" leaves it.
  std::string out = turns({"stow select", "4", "3", "back"});
  EXPECT_TRUE(has(out,
                  "Invalid response. Please enter the number of the container you want to select or type back "
                  "to exit.\nYour current stow container is: nothing.\n"))
      << out;
  EXPECT_TRUE(has(out, "2. Large Pouch.\n"));
  EXPECT_TRUE(has(out, "You don't have a backpack available to select.\n"));
  EXPECT_FALSE(has(out, "You exit stow select options."));
  find_by_id(containers, "large pouch 1a")->location = "docking bay";
  out = turns({"stow select", "2"});
  EXPECT_TRUE(has(out, "You don't have a large pouch available to select.\n")) << out;
  EXPECT_EQ(containers_state.stow_container, "nothing");
  type({"stow select"});
  EXPECT_TRUE(run_until_input_ends([] { run_turn_loop(); })) << "the end of input inside the menu ends the game";
}

TEST_F(ContainerSession, TheSweepRunsAtTheSecondDayChangeAndKeepsWhatIsInReach) {
  world.location = "docking bay";
  JunkRecord& here = *find_by_id(junk_items, "bent tin cup 1a");
  JunkRecord& away = *find_by_id(junk_items, "bent tin cup 1b");
  JunkRecord& pouched = *find_by_id(junk_items, "bent tin cup 1c");
  here.location = "docking bay";
  away.location = "western woods";
  pouched.location = "small pouch 1b";
  // One typed line carries the clock past midnight: 60 seconds fill minute 59, which fills hour
  // 23, and the day changes.
  auto one_day_change = [&] {
    calendar.clock_hours = 23;
    calendar.clock_minutes = 59;
    calendar.clock_seconds = 60;
    turns({"look in my small pouch"});
  };
  // The counter goes 1, 2, 1: the first day change leaves the far cup alone, and the second sweeps
  // it and starts the count over.
  EXPECT_EQ(time_state.sweep_day_counter, 1);
  one_day_change();
  EXPECT_EQ(time_state.sweep_day_counter, 2);
  EXPECT_EQ(away.location, "western woods");
  one_day_change();
  EXPECT_EQ(time_state.sweep_day_counter, 1);
  EXPECT_EQ(away.location, "nowhere");
  EXPECT_EQ(here.location, "docking bay");
  // Kept although nothing here puts pouch 1b on the player: lying in a container is enough.
  EXPECT_EQ(pouched.location, "small pouch 1b");
}

}  // namespace
