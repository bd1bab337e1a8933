// Sessions in Tenate: a new game walks the roads from the Thornwick square through the south gate to the castle,
// the gates' hours and hiding, and the respawn in the cemetery.
#include <string>
#include <vector>

#include "crime/crime.h"
#include "locations/exits.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "locations/thornwick_state.h"
#include "tests/harness/road_session.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using harness::has;

class TenateSession : public harness::RoadSession {
 protected:
  // The creatures placed at the start stand on the roads and the meadow may flood; this walk is about the rooms.
  static void clear_the_roads() {
    for (CreatureFamilyRecords& family : creatures.families)
      for (CreatureRecord& creature : family.instances()) creature.room = "dead";
    thornwick_state.ork_at_bridge = 1;
    locations_state.vast_meadow_waterlogged = 3;  // neither unrolled nor flooded: the meadow stays dry today
  }
};

// Every table's rows, their checks included: on foot in the morning the town's doors on the way are open.
std::vector<std::string> walk(std::string_view from, std::string_view to) {
  return harness::walk(from, to, {Mover::routes, Mover::doors, Mover::tenate, Mover::outlying, Mover::own}, true);
}

TEST_F(TenateSession, ANewGameWalksFromTheThornwickSquareThroughTheSouthGateToTheCastle) {
  const std::vector<std::string> to_gate = walk("village square", "tenate caravan route - outside tenate south gate");
  ASSERT_FALSE(to_gate.empty());
  clear_the_roads();
  stand_at("village square", 10);
  std::string text = walk_in_the_morning(to_gate, true);
  ASSERT_EQ(world.location, "tenate caravan route - outside tenate south gate") << text;

  locations_state.respawn_stable_index = 2;
  text = walk_in_the_morning({"gate"}, true);
  EXPECT_TRUE(has(text, "[Town of Tenate - South Gate]\n")) << text;
  EXPECT_EQ(locations_state.respawn_stable_index, 4);
  EXPECT_EQ(wanted_levels.jurisdiction, "town of tenate");

  const std::vector<std::string> to_castle = walk("town of tenate - south gate", "town of tenate - castle interior");
  ASSERT_FALSE(to_castle.empty());
  text = walk_in_the_morning(to_castle, true);
  EXPECT_EQ(world.location, "town of tenate - castle interior") << text;
  EXPECT_TRUE(has(text, "[Town of Tenate - Castle Interior]\n"));
  EXPECT_FALSE(has(text, "You can't move in that direction.")) << text;
}

TEST_F(TenateSession, TheGatesOpenAtSevenAndAHiddenPlayerLeavesHiding) {
  stand_at("town of tenate - south gate", 6);
  calendar.clock_minutes = 59;
  std::string text = play_turns({"gate"});
  EXPECT_TRUE(has(text,
                  "It is past midnight, the gates are closed, wait until the morning.\n"
                  "You can't move in that direction.\n"))
      << text;
  EXPECT_EQ(world.location, "town of tenate - south gate");

  stand_at("town of tenate - south gate", 7);
  text = play_turns({"gate"});
  EXPECT_EQ(world.location, "tenate caravan route - outside tenate south gate") << text;

  stand_at("town of tenate - south street", 12);
  world.hidden = 2;
  text = play_turns({"s"});
  EXPECT_TRUE(has(text,
                  "The area is too well-lit and populated for you to remain hidden. You come out of hiding.\n"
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
