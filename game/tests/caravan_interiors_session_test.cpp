// A player inside a passenger caravan looks around and sees the interior as any room shows itself.
#include <string>
#include <string_view>

#include "alchemy/alchemy_state.h"
#include "crime/stealth.h"
#include "locations/locations_state.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Puts the player straight into each of three caravan interiors, types one look and runs the turn
// loop until the typed input is used up. The text shown is then compared with the room's expected
// opening and closing, and the world state with what the interior should have set. Health is given
// first, and the three rounds share one game.
class CaravanInteriorsSession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 30;
  }
};

TEST_F(CaravanInteriorsSession, LookInsideEachCaravanShowsItsInterior) {
  struct Interior {
    std::string_view key;
    std::string_view zone;
    std::string_view opening;  // the title line and the first line of the description
    std::string_view closing;  // the description's last line and the exits line
  };
  // Only the two ends of each description are held here; the lines between them are not compared.
  constexpr Interior interiors[] = {
      {"inside the thornwick caravan", "thornwick caravan",
       "[Inside Thornwick Passenger Caravan]\nThe roomy interior rocks gently as you sit down, relaxing, within the "
       "caravan. Lanterns swing from hooks,\n",
       "and the steady clop of hooves as they ready themselves remind you that the journey is far from over.\n"
       "<Exits: caravan door>\n"},
      {"inside the tenate caravan", "tenate caravan",
       "[Inside Tenate Passenger Caravan]\nThe sturdy cedar-paneled interior glides along with barely a jolt. "
       "Polished iron lanterns sway gently,\n",
       "by, accompanied by the calm cadence of the driver's voice and the crisp rhythm of well-shod horses.\n"
       "<Exits: caravan door>\n"},
      {"inside the orlan caravan", "orlan caravan",
       "[Inside Orlan Passenger Caravan]\nThe polished oak interior sways smoothly as the well-sprung caravan rolls "
       "onward. Brass lanterns hang \n",
       "countryside glides past while the muffled commands of the driver and the rhythmic trot of matched\n"
       " horses promise a swift, comfortable journey.\n<Exits: caravan door>\n"},
  };
  for (const Interior& inside : interiors) {
    SCOPED_TRACE(inside.key);
    world.location = std::string(inside.key);
    // A zone that none of the interiors has, so the zone check below can pass only if the game
    // itself changes it.
    world.zone = "thornwick village";
    // Starts all three permissions at the opposite of the expected "no", in every round, so that
    // values left by the caravan before cannot satisfy the checks.
    locations_state.rest_allowed = stealth.hide_allowed = alchemy_state.forage_allowed = "yes";
    type({"look"});
    run_until_input_ends([] { run_turn_loop(); });
    const std::string shown = screen();
    const auto opened = shown.find(inside.opening);
    // Stops the whole test, later caravans included, since the search for the closing starts from
    // this position.
    ASSERT_NE(opened, std::string::npos) << shown;
    // Searching from the opening onwards also proves the order of the two pieces.
    EXPECT_NE(shown.find(inside.closing, opened), std::string::npos) << shown;
    EXPECT_EQ(world.location, inside.key);
    EXPECT_EQ(world.zone, inside.zone);
    EXPECT_EQ(locations_state.rest_allowed, "no");
    EXPECT_EQ(stealth.hide_allowed, "no");
    EXPECT_EQ(alchemy_state.forage_allowed, "no");
  }
}

}  // namespace
