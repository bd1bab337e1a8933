// Whole games into Orlan: from the Thornwick square along the roads through the north gate to the church and its
// catacombs, and the gate's hour line, guards and respawn town.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "character/character_state.h"
#include "crime/crime.h"
#include "locations/exits.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "locations/thornwick_state.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// The first word of each row on the shortest way between two rooms by these movers' rows.
std::vector<std::string> way_between(std::string_view from, std::string_view to, std::initializer_list<Mover> movers) {
  // Breadth-first search: came_from maps a room reached to the room before it and the word that
  // led on. The start is entered with an empty pair, so it counts as reached and is not queued
  // again.
  std::map<std::string_view, std::pair<std::string_view, std::string_view>> came_from{{from, {}}};
  std::deque<std::string_view> todo{from};
  while (!todo.empty() && !came_from.contains(to)) {
    const std::string_view at = todo.front();
    todo.pop_front();
    for (Mover mover : movers)
      for (const auto& table : exit_tables(mover))
        for (const ExitRow& row : table) {
          // Rows without a destination lead to no room, and ways that begin with "climb" are left
          // out, so the walk keeps to the other exits.
          if (row.room != at || row.destination.empty() || row.words.starts_with("climb")) continue;
          // The alternatives in a row are parted by bars and the first is taken, so "a|b" gives
          // "a"; without a bar, find returns npos and the whole text is used. try_emplace keeps
          // the first arrival, which is the one with the fewest steps.
          if (!came_from.try_emplace(row.destination, at, row.words.substr(0, row.words.find('|'))).second) continue;
          todo.push_back(row.destination);
        }
  }
  std::vector<std::string> words;
  // Follows the links back from the goal, putting each word in front: for A -north-> B -east-> C
  // it inserts "east", then "north", and returns north, east. A goal that was not reached has no
  // entry, so the result is empty, as it is when both rooms are the same.
  for (std::string_view at = to; came_from.contains(at) && at != from; at = came_from[at].first)
    words.insert(words.begin(), std::string(came_from[at].second));
  return words;
}

// Drives the game by typed lines or by direct calls, with routes worked out from the exit tables
// by way_between() instead of written out. State carries over between calls of play_turns(), so a
// test can set the clock, stamina or passes between two stretches of one walk.
class OrlanSession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health_max = player.health = 100;
    player.stamina_max = player.stamina = 100;
    character.character_created = 1;
  }

  std::string play_turns(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) type(line);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }
};

// The walk of the caravan road session, on to Orlan: each leg sets out in the morning, the passes are paid and a
// flooded meadow is swum.
TEST_F(OrlanSession, ANewGameWalksFromThornwickThroughTheNorthGateIntoTheCatacombs) {
  room_airlock();
  play_turns({"skip", "continue"});
  ASSERT_EQ(world.location, "village square");
  thornwick_state.ork_at_bridge = 1;
  route_passes = {2, 2, 2, 2};
  swim_state.swim_result = 2;
  // The way is built in two parts because the village rows and the road rows belong to different
  // movers. A part that finds no way adds nothing, and the length check below catches a way that
  // comes out too short.
  std::vector<std::string> way = way_between("village square", "edge of thornwick woods", {Mover::own});
  for (const std::string& w :
       way_between("edge of thornwick woods", "orlan caravan route - outside orlan north gate", {Mover::routes}))
    way.push_back(w);
  ASSERT_GT(way.size(), 100u);
  std::string text;
  // Plays the way in legs of 20 words, with the clock and stamina set afresh before each. The last
  // leg is cut by min: a way of 105 words would end with the words from 100 up to 105.
  for (std::size_t at = 0; at < way.size(); at += 20) {
    calendar.clock_hours = 9;
    calendar.clock_minutes = 0;
    player.stamina = player.stamina_max;
    text += play_turns({way.begin() + static_cast<std::ptrdiff_t>(at),
                        way.begin() + static_cast<std::ptrdiff_t>(std::min(at + 20, way.size()))});
  }
  ASSERT_EQ(world.location, "orlan caravan route - outside orlan north gate") << text;
  calendar.clock_hours = 9;
  // "gate" is the step from the road into the town, so the town's own rows are searched only from
  // the north gate onwards.
  std::vector<std::string> town{"gate"};
  for (const std::string& w : way_between("town of orlan - north gate", "town of orlan - church plaza", {Mover::orlan}))
    town.push_back(w);
  for (std::string_view w : {"church", "iron door", "passage", "catacombs"}) town.emplace_back(w);
  text = play_turns(town);
  EXPECT_EQ(text.find("You can't move in that direction."), std::string::npos) << text;
  // The position carries over from title to title, so the titles must come in this order. The
  // catacombs are listed twice because the passage leads to the dark corridor and the last word
  // leads back; a search from the start would find the first visit again.
  std::size_t at = 0;
  for (std::string_view title :
       {"[Town of Orlan - North Gate]\n", "[Town of Orlan - Church Plaza]\n", "[Town of Orlan - Inside Church]\n",
        "[Town of Orlan - Church Catacombs]\n", "[Town of Orlan - Catacombs Dark Corridor]\n",
        "[Town of Orlan - Church Catacombs]\n"}) {
    at = text.find(title, at);
    ASSERT_NE(at, std::string::npos) << title << "\n" << text;
  }
  EXPECT_EQ(world.location, "town of orlan - church catacombs") << text;
  EXPECT_EQ(locations_state.respawn_stable_index, 5);
}

TEST_F(OrlanSession, TheNorthGateShowsTheNightAtEightFiftyNineAndTheDayAtNine) {
  world.location = "orlan caravan route - outside orlan north gate";
  route_passes.orlan_route_pass = 2;
  calendar.clock_hours = 8;
  calendar.clock_minutes = 59;
  // 1 is the state of a player in the open and 2 that of one in hiding, as the end of the test
  // shows: the lit gate turns 2 back into 1.
  world.hidden = 1;
  screen();
  std::string words = "gate";
  move_player(words);
  std::string text = screen();
  EXPECT_NE(text.find("[Town of Orlan - North Gate]\n"), std::string::npos) << text;
  EXPECT_NE(text.find("a few lanterns cast\ntheir light"), std::string::npos) << text;
  EXPECT_EQ(locations_state.respawn_stable_index, 5);
  EXPECT_EQ(wanted_levels.jurisdiction, "town of orlan");
  calendar.clock_hours = 9;
  calendar.clock_minutes = 0;
  world.hidden = 2;
  // Shows the room again without a move, so only the minute that has passed and the hiding differ
  // from the first showing.
  show_current_room();
  text = screen();
  EXPECT_NE(text.find("setting up their\nstalls"), std::string::npos) << text;
  EXPECT_NE(text.find("The area is too well-lit and guarded for you to remain hidden. You come out of hiding.\n"),
            std::string::npos);
  EXPECT_EQ(world.hidden, 1);
}

}  // namespace
