// Scripted searches: the refusals, a place found once, the stray satoshi, a lurker spotted and the black grave.
#include <gtest/gtest.h>

#include <string>

#include "crime/search.h"
#include "tests/crime_session.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using crime_tests::has;

class SearchSession : public crime_tests::CrimeSession {
 protected:
  std::string search_in(std::string_view room, std::initializer_list<int> dice) {
    return play_in(room, dice, {"search"});
  }
};

TEST_F(SearchSession, TheWesternCorridorShowsItsFootprintsOnceThenOnlyTheSatoshiRoll) {
  const long long before = waited_ms();
  std::string text = search_in("western corridor", {0, 1});
  EXPECT_TRUE(has(text, "2 second search..\n")) << text;
  EXPECT_EQ(waited_ms() - before, 2000);
  EXPECT_TRUE(has(text, "goblin, orc and troll footprints")) << text;
  EXPECT_EQ(search_state.station_footprints_found, 2);

  text = search_in("western corridor", {2, 0});
  EXPECT_TRUE(has(text, "4 second search..\n")) << text;
  EXPECT_TRUE(has(text, "You search the area and find nothing.\n")) << text;
  EXPECT_FALSE(has(text, "footprints")) << text;
}

TEST_F(SearchSession, AStraySatoshiFindWaitsForAKeyAndPays) {
  // Die 6 + 0 - 1 finds against 4; the amount 1 + 3.
  world.location = "western corridor";
  search_state.station_footprints_found = 2;
  const auto satoshi = player.satoshi;
  const std::string text = search_in("western corridor", {0, 6, 3});
  EXPECT_TRUE(has(text, "You find..\n")) << text;
  EXPECT_TRUE(has(text, "4 satoshi.\n")) << text;
  EXPECT_FALSE(has(text, "find nothing")) << text;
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
  world.dark_room = "no";
  world.hidden = 2;
  text = play_lines({"search"});
  EXPECT_TRUE(has(text, "You can not search whilst hidden.\n")) << text;
  EXPECT_EQ(search_state.station_footprints_found, 1);
}

TEST_F(SearchSession, OnlyTheFirstHiddenKindInTheOrderIsSpottedAndItGetsReady) {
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
  text = search_in("cemetery", {0, 2});
  EXPECT_FALSE(has(text, "power word")) << text;
}

TEST_F(SearchSession, EveryPlaceRowNamesAFlagThatExists) {
  for (const SearchPlace& place : search_places()) {
    if (!place.tested_flag.empty()) {
      EXPECT_NE(search_flag(place.tested_flag), nullptr) << place.room;
    }
    if (!place.set_flag.empty()) {
      EXPECT_NE(search_flag(place.set_flag), nullptr) << place.room;
    }
  }
}

}  // namespace
