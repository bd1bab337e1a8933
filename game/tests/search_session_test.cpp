// Scripted searches: the refusals, a place found once, the stray satoshi, a lurker spotted and the black grave.
#include <gtest/gtest.h>

#include <string>

#include "crime/crime.h"
#include "crime/search.h"
#include "tests/crime_session.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using crime_tests::has;

// A place flag stands at 1 until its find is made and at 2 afterwards, as the footprint tests
// show. search_in plays a typed command through the session, while search_here calls the routine
// with nothing around it. The dice are given in the order they are drawn, so an added or dropped
// draw in the search changes what the later numbers mean.
class SearchSession : public crime_tests::CrimeSession {
 protected:
  std::string search_in(std::string_view room, std::initializer_list<int> dice) {
    return play_in(room, dice, {"search"});
  }
  // The search routine alone, for rooms whose creatures would come at a scripted player.
  std::string search_here(std::string_view room, std::initializer_list<int> dice) {
    world.location = std::string(room);
    // Set by hand because a dark room refuses the search, and no turn is played here that could
    // settle it.
    world.dark_room = "no";
    screen();
    // Loaded last, right before the command, so that nothing else can draw from them.
    rolls(dice);
    search_command();
    return screen();
  }
};

TEST_F(SearchSession, TheWesternCorridorShowsItsFootprintsOnceThenOnlyTheSatoshiRoll) {
  const long long before = waited_ms();
  // The first die lengthens the search: 0 gives the 2 seconds here, and 2 gives the 4 seconds of
  // the second search below.
  std::string text = search_in("western corridor", {0, 1});
  EXPECT_TRUE(has(text, "2 second search..\n")) << text;
  EXPECT_EQ(waited_ms() - before, 2000);
  EXPECT_TRUE(has(text, "goblin, orc and troll footprints")) << text;
  EXPECT_EQ(search_state.station_footprints_found, 2);

  // With the footprints already found, the second die now goes to the satoshi roll, where 0 is too
  // low to find anything.
  text = search_in("western corridor", {2, 0});
  EXPECT_TRUE(has(text, "4 second search..\n")) << text;
  EXPECT_TRUE(has(text, "You search the area and find nothing.\n")) << text;
  EXPECT_FALSE(has(text, "footprints")) << text;
}

TEST_F(SearchSession, AStraySatoshiFindWaitsForAKeyAndPays) {
  // Die 6 + 0 - 1 finds against 4; the amount 1 + 3.
  world.location = "western corridor";
  // Marks the footprints as found, so that the search goes past them to the satoshi roll.
  search_state.station_footprints_found = 2;
  const auto satoshi = player.satoshi;
  const std::string text = search_in("western corridor", {0, 6, 3});
  EXPECT_TRUE(has(text, "You find..\n")) << text;
  EXPECT_TRUE(has(text, "4 satoshi.\n")) << text;
  EXPECT_FALSE(has(text, "find nothing")) << text;
  // Compared with the amount held before, so the test does not depend on what the player starts
  // with.
  EXPECT_EQ(player.satoshi, satoshi + 4);
  EXPECT_EQ(search_state.satoshi_finds, 2);
  EXPECT_EQ(search_state.satoshi_found, 1);
}

TEST_F(SearchSession, DarknessAndHidingRefuseTheSearch) {
  world.location = "western corridor";
  play_lines({"look"});
  world.dark_room = "yes";
  world.light = "none";
  std::string text = play_lines({"search"});
  EXPECT_TRUE(has(text, "It is too dark to search here.\n")) << text;
  // The darkness is lifted before hiding is tested, so the second refusal can come only from the
  // hiding.
  world.dark_room = "no";
  world.hidden = 2;
  text = play_lines({"search"});
  EXPECT_TRUE(has(text, "You can not search whilst hidden.\n")) << text;
  // A refused search must not use up the place: the flag is still 1, and the footprints can be
  // found later.
  EXPECT_EQ(search_state.station_footprints_found, 1);
}

TEST_F(SearchSession, OnlyTheFirstHiddenKindInTheOrderIsSpottedAndItGetsReady) {
  // References and not copies, so the settings reach the live records and the checks at the end
  // see what the search changed.
  CreatureRecord& bear = kind_instances("drop bear")[0];
  CreatureRecord& elf = kind_instances("dark elf")[2];
  for (CreatureRecord* r : {&bear, &elf}) {
    r->room = "village square";
    r->hide_state = 2;
    r->hide_skill = 1;
  }
  // Sharp enough eyes that the spotting does not hang on which die the townsfolk's comings and goings leave.
  player.skill_perception = 40;
  const std::string text = search_in("village square", {0, 0, 7});
  EXPECT_TRUE(has(text, "You manage to spot an ")) << text;
  EXPECT_TRUE(has(text, "dark elf")) << text;
  // The elf is out of hiding and ready, while the bear stays at 2. The bear was set up first, so
  // the order of kinds decides, and one search reveals only one of them.
  EXPECT_EQ(elf.hide_state, 1);
  EXPECT_EQ(elf.readiness, 12);
  EXPECT_EQ(elf.spotted, 2);
  EXPECT_EQ(bear.hide_state, 2);
}

TEST_F(SearchSession, TheBlackGraveTeachesMortasAndTrainsOnlyTheFirstTime) {
  std::string text = search_in("cemetery", {0, 3});
  EXPECT_TRUE(has(text, "a prominent black marble grave takes your notice. ...\n")) << text;
  EXPECT_TRUE(has(text, "You have learned the power word ")) << text;
  EXPECT_EQ(spell_mortas.spell_known, 2);
  EXPECT_EQ(search_state.black_grave_searched, 2);
  // The same place searched again: the flag is already 2, so the word is not taught a second time.
  text = search_in("cemetery", {0, 2});
  EXPECT_FALSE(has(text, "power word")) << text;
}

TEST_F(SearchSession, EveryPlaceRowNamesAFlagThatExists) {
  // The table refers to flags by name, and search_flag gives null for a name it does not know. An
  // empty name is allowed in either column and is passed over, so a misspelt one is what this loop
  // catches.
  for (const SearchPlace& place : search_places()) {
    if (!place.tested_flag.empty()) {
      EXPECT_NE(search_flag(place.tested_flag), nullptr) << place.room;
    }
    if (!place.set_flag.empty()) {
      EXPECT_NE(search_flag(place.set_flag), nullptr) << place.room;
    }
  }
}

TEST_F(SearchSession, TheMedicalBayShowsItsMedipackOnce) {
  std::string text = search_here("medical bay", {0, 5});
  EXPECT_TRUE(has(text, "You search the area and find a medipack, you can use medipack to restore some health.\n"))
      << text;
  // The find does not make a new item: a record already in the pool gets the room as its location,
  // which is also how a look can show it.
  const HealingItemRecord& m = *find_by_id(healing_items, "medipack 1a");
  EXPECT_EQ(m.location, "medical bay");
  EXPECT_EQ(m.issued, 1);
  EXPECT_EQ(search_state.medipack_found, 2);
}

TEST_F(SearchSession, TheMillCellarGivesUpTheHammer) {
  const std::string text = search_here("mill cellar", {0, 5});
  EXPECT_TRUE(has(text, "find an old blacksmiths hammer.\nUse the command look to see it.\n")) << text;
  EXPECT_EQ(quest_item.quest_item_place, "mill cellar");
}

TEST_F(SearchSession, TheRatBossHoardPaysOnceWithTwoGems) {
  // Emptied first, so that the final 70 is exactly what the hoard paid.
  player.satoshi = 0;
  const std::string text = search_here("rat boss lair", {0, 5, 20});
  EXPECT_TRUE(has(text, "You manage to find;\n70 satoshi.\nA small amethyst.\nA small emerald.\n")) << text;
  EXPECT_EQ(player.satoshi, 70u);
  EXPECT_EQ(find_by_id(gemstones, "small emerald 1a")->location, "rat boss lair");
  EXPECT_EQ(search_state.rat_boss_lair_searched, 2);
}

TEST_F(SearchSession, TheGhostfenGravestoneHidesAChest) {
  const std::string text = search_here("ghostfen", {0, 5, 0, 0, 0, 0});
  EXPECT_TRUE(has(text, "easy to move \nand you discover...And a worn chest.\n")) << text;
  EXPECT_EQ(find_by_id(chests, "worn chest 1a")->location, "ghostfen");
}

TEST_F(SearchSession, TheGiantLairWithItsSkullGoneStillGivesTheLongsword) {
  player.skill_perception = 3;
  // Moves the skull away before the search. Its part of the message is then left out, but the
  // longsword must still be given, and the place still counts as searched.
  find_by_id(junk_items, "human skull 1a")->location = "elsewhere";
  const std::string text = search_here("erstu hills - cave hill giant lair", {0, 5, 0, 0, 0});
  EXPECT_TRUE(has(text, "\n and a longsword.\n")) << text;
  EXPECT_EQ(find_by_id(weapons, "longsword 1b")->location, "erstu hills - cave hill giant lair");
  EXPECT_EQ(search_state.giant_lair_searched, 2);
}

}  // namespace
