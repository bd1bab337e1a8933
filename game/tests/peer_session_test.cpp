// A new game peers from the village square, the inn front and the inn: what is shown, where the player stays, the time.
#include <gtest/gtest.h>

#include <string>

#include "locations/locations.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Brings a new game to the village square and checks what a peer prints, how long it waits and how
// far the game clock moves. Two times are measured apart: waited_ms() counts the pauses, while
// seconds_now() reads the calendar.
class PeerSession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health_max = player.health = 100;
    player.stamina_max = player.stamina = 100;
    world.light = "normal";
    room_airlock();
    play_turns({"skip", "continue"});
  }

  std::string play_turns(std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }

  // Seconds since midnight, so 1:02:03 gives 3723. The day is not counted, so a difference is
  // right only within one day.
  int seconds_now() const { return calendar.clock_seconds + 60 * calendar.clock_minutes + 3600 * calendar.clock_hours; }
};

using harness::has;

TEST_F(PeerSession, PeerNorthFromTheSquareShowsTheInnFrontAndLeavesThePlayerInTheSquare) {
  ASSERT_EQ(world.location, "village square");
  player.skill_perception = 30;
  const int before = seconds_now();
  // waited_ms() is a running total that already holds the pauses of the set-up, so only the
  // difference belongs to the peer.
  const long long waited = waited_ms();
  std::string text = play_turns({"peer n"});
  EXPECT_TRUE(has(text, "You peer north and see.......\n[Thornwick Village - Inn Front]")) << text;
  EXPECT_EQ(world.location, "village square");
  EXPECT_EQ(waited_ms() - waited, 6000);
  EXPECT_EQ(seconds_now() - before, 10);

  // The room text of the peer was the inn front's, so a look afterwards proves that the square and
  // its zone are in force again.
  text = play_turns({"look"});
  EXPECT_TRUE(has(text, "[Thornwick Village - Village Square]")) << text;
  EXPECT_EQ(world.zone, "thornwick village");
}

TEST_F(PeerSession, RefusalsDoorsTheInteriorRowsAndPeerAround) {
  std::string text = play_turns({"peer u"});
  // The whole text is compared: the two prompts around the refusal show that no room was printed.
  EXPECT_EQ(text, ">You can not peer in that direction.\n>");

  play_turns({"n"});
  ASSERT_EQ(world.location, "inn front");
  // Read after the walk to the inn front, so that the time of that move is not counted with the
  // peer's.
  int before = seconds_now();
  text = play_turns({"peer door"});
  EXPECT_TRUE(has(text, "You peer door and see.") && has(text, "[Thornwick Village - Thornwick Inn]")) << text;
  EXPECT_EQ(world.location, "inn front");
  EXPECT_EQ(seconds_now() - before, 10);

  play_turns({"door"});
  ASSERT_EQ(world.location, "thornwick inn");
  text = play_turns({"peer out"});
  EXPECT_TRUE(has(text, "You peer outside and see.") && has(text, "[Thornwick Village - Inn Front]")) << text;
  EXPECT_FALSE(has(text, "can not peer")) << text;
  EXPECT_EQ(world.location, "thornwick inn");

  // Peering around describes the room the player is in and takes no game time, unlike the 10
  // seconds of a peer through the door.
  before = seconds_now();
  text = play_turns({"peer around"});
  EXPECT_TRUE(has(text,
                  "You peer around the inn and see a few patrons sitting at tables, a barmaid cleaning glasses \n"
                  "and a few lumberjacks chatting near the entrance. And an old man playing dice by himself at one "
                  "table.\n"))
      << text;
  EXPECT_EQ(seconds_now(), before);
}

TEST_F(PeerSession, DotsFollowPerception) {
  struct Case {
    int perception;
    long long ms;
  };
  // The pairs sit on both sides of steps of 25 and fit 7 seconds less perception / 25 in whole
  // numbers: 125 gives 7 - 5 = 2, 124 gives 7 - 4 = 3, and 24 gives 7 - 0 = 7.
  for (Case c : {Case{125, 2000}, Case{124, 3000}, Case{25, 6000}, Case{24, 7000}, Case{0, 7000}}) {
    player.skill_perception = c.perception;
    const long long waited = waited_ms();
    const std::string text = play_turns({"peer north"});
    EXPECT_EQ(waited_ms() - waited, c.ms) << c.perception;
    // One dot for each second waited, besides the full stop that ends "see.": 2000 ms shows three
    // dots in a row. The line break and bracket after them make a surplus dot fail the check.
    const std::string dots(static_cast<std::size_t>(c.ms / 1000), '.');
    EXPECT_TRUE(has(text, "You peer north and see." + dots + "\n[")) << c.perception << text;
  }
}

}  // namespace
