// Scripted turns of "say": the spoken line's prompt and echo, the replies, the two blessings and the rune word.
#include <gmock/gmock.h>

#include <string>

#include "magic/magic.h"
#include "people/people.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "text/colours.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class SaySession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = 20;
    player.health_max = 20;
    player.stamina = 50;
    player.stamina_max = 50;
    player.first_name = "Ada";
    player.surname = "Lovelace";
    calendar.clock_hours = 12;
  }

  // Plays the typed lines through the turn loop from a room, until the lines run out.
  std::string turns(std::string_view room, std::string_view zone, std::initializer_list<std::string_view> lines) {
    world.location = std::string(room);
    world.zone = std::string(zone);
    screen();
    type(lines);
    EXPECT_TRUE(run_until_input_ends([] { run_turn_loop(); }));
    return screen();
  }
};

TEST_F(SaySession, TheVoiceFromTheAirAnswersYoAfterThePromptAndTheEcho) {
  const std::string t = turns("village square", "thornwick village", {"say", "yo"});
  EXPECT_THAT(t, HasSubstr("What do you want to say?\n>You say: yo\na voice from the air says: yaaa.\n"));
  EXPECT_THAT(console.text_in(colour_code_to_attribute("b")), HasSubstr(">"));
  EXPECT_THAT(console.text_in(colour_code_to_attribute("la")), HasSubstr("You say: "));
  EXPECT_EQ(calendar.clock_seconds, 10);
}

}  // namespace
