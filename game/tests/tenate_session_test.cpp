// Sessions in Tenate: a new game walks the roads from the Thornwick square through the south gate to the castle,
// the gates' hours and hiding, and the respawn in the cemetery.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "character/character_state.h"
#include "locations/exits.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "locations/thornwick_state.h"
#include "platform/dice.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

bool has(const std::string& text, std::string_view piece) { return text.find(piece) != std::string::npos; }

class TenateSession : public harness::GameTest {
 protected:
  void SetUp() override {
    harness::GameTest::SetUp();
    player.health_max = player.health = 100;
    player.stamina_max = player.stamina = 100;
    character.character_created = 1;
    route_passes.thornwick_route_pass = route_passes.esu_route_pass = 2;
    route_passes.tenate_route_pass = route_passes.orlan_route_pass = 2;
  }

  // The creatures placed at the start stand on the roads and the meadow may flood; this walk is about the rooms.
  static void clear_the_roads() {
    for (CreatureFamilyRecords& family : creatures.families)
      for (CreatureRecord& creature : family.instances()) creature.room = "dead";
    thornwick_state.ork_at_bridge = 1;
    locations_state.vast_meadow_waterlogged = 3;  // neither unrolled nor flooded: the meadow stays dry today
  }

  std::string play_turns(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) type(line);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }

  static void stand_at(std::string_view key, int hour) {
    world.location = std::string(key);
    calendar.clock_hours = hour;
    calendar.clock_minutes = 0;
  }

  // Walks a few steps at a time in the morning and rested, so that no gate shuts, no night falls and no one tires;
  // every roll is 0, so that no creature comes to stop the walk.
  std::string walk_in_the_morning(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t at = 0; at < words.size(); at += 6) {
      platform::clear_rolls();
      for (int roll = 0; roll < 2000; ++roll) rolls({0});
      calendar.clock_hours = 10;
      calendar.awake_for = 0;
      player.stamina = player.stamina_max;
      player.health = player.health_max;
      text += play_turns({words.begin() + at, words.begin() + std::min(words.size(), at + 6)});
    }
    platform::clear_rolls();
    return text;
  }
};

// The shortest walk between two rooms as typed words over the rows of the roads, doors, town, wilds and own table,
// whose checks let a rested player on foot pass in the morning.
std::vector<std::string> walk(std::string_view from, std::string_view to) {
  std::map<std::string_view, std::pair<std::string_view, std::string>> came_by;
  std::deque<std::string_view> todo{from};
  came_by[from] = {"", ""};
  while (!todo.empty() && !came_by.contains(to)) {
    const std::string_view at = todo.front();
    todo.pop_front();
    for (Mover mover : {Mover::routes, Mover::doors, Mover::tenate, Mover::outlying, Mover::own})
      for (const auto& table : exit_tables(mover))
        for (const ExitRow& row : table) {
          if (row.room != at || !find_room(row.destination) || came_by.contains(row.destination)) continue;
          came_by[row.destination] = {at, std::string(row.words.substr(0, row.words.find('|')))};
          todo.push_back(row.destination);
        }
  }
  std::vector<std::string> words;
  for (std::string_view at = to; came_by.contains(at) && at != from; at = came_by[at].first)
    words.insert(words.begin(), came_by[at].second);
  return words;
}

TEST_F(TenateSession, ANewGameWalksFromTheThornwickSquareThroughTheSouthGateToTheCastle) {
  const std::vector<std::string> to_gate = walk("village square", "tenate caravan route - outside tenate south gate");
  ASSERT_FALSE(to_gate.empty());
  clear_the_roads();
  stand_at("village square", 10);
  std::string text = walk_in_the_morning(to_gate);
  ASSERT_EQ(world.location, "tenate caravan route - outside tenate south gate") << text;

  locations_state.respawn_stable_index = 2;
  text = walk_in_the_morning({"gate"});
  EXPECT_TRUE(has(text, "[Town of Tenate - South Gate]\n")) << text;
  EXPECT_EQ(locations_state.respawn_stable_index, 4);
  EXPECT_EQ(world.jurisdiction, "town of tenate");

  const std::vector<std::string> to_castle = walk("town of tenate - south gate", "town of tenate - castle interior");
  ASSERT_FALSE(to_castle.empty());
  text = walk_in_the_morning(to_castle);
  EXPECT_EQ(world.location, "town of tenate - castle interior") << text;
  EXPECT_TRUE(has(text, "[Town of Tenate - Castle Interior]\n"));
  EXPECT_FALSE(has(text, "You can't move in that direction.")) << text;
}

TEST_F(TenateSession, TheGatesOpenAtSevenAndAHiddenPlayerLeavesHiding) {
  stand_at("town of tenate - south gate", 6);
  calendar.clock_minutes = 59;
  std::string text = play_turns({"gate"});
  EXPECT_TRUE(has(text, "It is past midnight, the gates are closed, wait until the morning.\n"
                        "You can't move in that direction.\n"))
      << text;
  EXPECT_EQ(world.location, "town of tenate - south gate");

  stand_at("town of tenate - south gate", 7);
  text = play_turns({"gate"});
  EXPECT_EQ(world.location, "tenate caravan route - outside tenate south gate") << text;

  stand_at("town of tenate - south street", 12);
  world.hidden = 2;
  text = play_turns({"s"});
  EXPECT_TRUE(has(text, "The area is too well-lit and populated for you to remain hidden. You come out of hiding.\n"
                        "<Exits: north, gate>\n"))
      << text;
  EXPECT_EQ(world.hidden, 1);
}

TEST_F(TenateSession, RespawnWithTenateAsHomeWakesInTheCemetery) {
  stand_at("the void", 14);
  locations_state.respawn_stable_index = 4;
  const std::string text = play_turns({"respawn"});
  EXPECT_EQ(world.location, "town of tenate - cemetery") << text;
  EXPECT_TRUE(has(text, "[Town of Tenate - Cemetery]\n"));
}

}  // namespace
