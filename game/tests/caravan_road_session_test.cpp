// A new game walks from the Thornwick square over the bridge and past the guard tower to the Esu west gate.
#include <string>
#include <vector>

#include "character/character_state.h"
#include "crime/crime.h"
#include "locations/locations.h"
#include "locations/thornwick_state.h"
#include "mapper_link/room_file.h"
#include "platform/files.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Walks a new character along the caravan route by typed directions, running the real turn loop
// and reading the screen after each stretch. The test is one continuous game: each stretch starts
// in the room where the last one ended, so a single refused step would put all later ones off
// course. Full health and stamina and the created flag are set by hand, which lets the walk begin
// without character creation.
class CaravanRoadSession : public harness::GameTest {
 protected:
  void SetUp() override {
    harness::GameTest::SetUp();
    player.health_max = player.health = 100;
    player.stamina_max = player.stamina = 100;
    character.character_created = 1;
  }

  // Queues the lines, runs turns until they are used up and returns the text printed since the
  // screen was last read.
  std::string play_turns(std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }
};

TEST_F(CaravanRoadSession, FromTheSquareOverTheBridgeAndPastTheTowerToTheEsuWestGate) {
  room_airlock();
  play_turns({"skip", "continue"});
  ASSERT_EQ(world.location, "village square");
  thornwick_state.ork_at_bridge = 1;
  route_passes.thornwick_route_pass = 2;
  calendar.clock_hours = 9;

  // The exit named bridge is typed as a word of its own near the end, and the last step east leads
  // from the bridge to the edge of the woods.
  std::string text = play_turns({"e", "e",  "e",  "se", "ne", "e",  "ne", "ne", "e",  "ne", "e",      "e",
                                 "e", "se", "se", "se", "se", "se", "se", "se", "se", "se", "bridge", "e"});
  ASSERT_EQ(world.location, "edge of thornwick woods") << text;
  EXPECT_NE(text.find("[Thornwick Caravan Route - Edge of Thornwick Woods]\n"), std::string::npos);
  EXPECT_NE(text.find("<Exits: bridge, east>\n"), std::string::npos);
  // A room file that cannot be read becomes an empty string, so the search below fails with a
  // message instead of the test breaking off.
  const std::string rooms = platform::read_file(std::string(room_file_name)).value_or("");
  EXPECT_NE(rooms.find("[thornwick caravan route - edge of thornwick woods]\n(no description captured)\n"
                       "<Exits: west, east>\n"),
            std::string::npos)
      << rooms;

  // The waiting time is a running total, so the pause of this one move is the difference between
  // two readings.
  const long long waited = waited_ms();
  text = play_turns({"bridge"});
  EXPECT_EQ(world.location, "thornwick bridge");
  EXPECT_LT(waited_ms() - waited, 1000);  // the travel pause alone is four seconds
  play_turns({"e"});
  // Should the meadow flood on the way, the swim across gets through.
  swim_state.swim_result = 2;

  // Each leg sets out in the morning: the walk takes longer than a day, and the night encounters have their own
  // tests.
  text.clear();
  // Three legs that join end to end; where one stops the next goes on, with only the clock set
  // back to nine between them.
  for (const auto& leg : {std::vector<std::string_view>{"e",  "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "ne",
                                                        "se", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e"},
                          std::vector<std::string_view>{"e",  "e",  "e",  "e", "e",  "e", "e", "e", "e",  "e", "e", "e",
                                                        "se", "se", "ne", "e", "se", "e", "e", "e", "ne", "e", "e"},
                          std::vector<std::string_view>{"se", "e", "e", "ne", "e",  "e", "se", "e", "e", "ne", "e",
                                                        "se", "e", "e", "e",  "se", "e", "e",  "e", "e", "e"}}) {
    calendar.clock_hours = 9;
    calendar.clock_minutes = 0;
    for (std::string_view line : leg) type(line);
    run_until_input_ends([] { run_turn_loop(); });
    // Each reading of the screen gives only the new text, so the legs are added up for the checks
    // on the whole walk.
    text += screen();
  }
  EXPECT_EQ(world.location, "thornwick caravan route - esu west gate") << text;
  // Reaching the gate alone would not show that every typed step was a real exit; this does.
  EXPECT_EQ(text.find("You can't move in that direction."), std::string::npos) << text;
  // The meadow title is given without its beginning, so it matches a room title that ends in those
  // words.
  for (std::string_view title :
       {"[Thornwick Caravan Route - Guard Tower]", "[Thornwick Caravan Route - Near Guard Tower]", "Vast Meadow]",
        "[Thornwick Caravan Route - Walled Tower]", "[Thornwick Caravan Route - Esu West Gate]"}) {
    EXPECT_NE(text.find(title), std::string::npos) << title;
  }
  // Nothing in the test sets this index, so the 3 has to come from the rooms passed on the way.
  EXPECT_EQ(locations_state.respawn_stable_index, 3);
}

}  // namespace
