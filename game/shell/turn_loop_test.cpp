/*
 * Drives the turn loop one turn at a time with scripted lines and checks what each turn does to
 * the player's health and place, the clock, the pending triggers and the screen. A turn that read
 * a line is told from one that restarted before the prompt by whether the console's queue got
 * shorter. Values written into the shared state carry over from turn to turn, so the order of
 * statements within a test matters. The check of line normalisation stands alone and needs no
 * game.
 */
#include "shell/turn_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/fight_state.h"
#include "crime/burglary.h"
#include "mapper_link/room_file.h"
#include "platform/files.h"
#include "shell/shell_state.h"
#include "tests/harness/game_test.h"
#include "time/time.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

TEST(TurnLoop, TheLineIsTrimmedAndItsAsciiCapitalsLowered) {
  struct Case {
    std::string in, out;
  };
  // Only the two ends are trimmed: the double blank inside "Look  At" survives, and a line of
  // nothing but blanks becomes empty.
  const Case cases[] = {
      {"  NoRtH\t", "north"},
      {"   ", ""},
      {"\v\f\r look AT Sky \n", "look at sky"},
      {"caf\xc3\x89 \xc2\xa0", "caf\xc3\x89 \xc2\xa0"},  // bytes above 127 are neither blanks nor letters
      {"Look  At", "look  at"},
  };
  for (const Case& c : cases) EXPECT_EQ(normalise_command_line(c.in), c.out) << c.in;
}

class TurnLoopTurns : public harness::GameTest {
 protected:
  // One pass of the loop; true when it showed the prompt and read a line.
  bool one_turn() {
    // A turn that restarts early leaves this count unchanged, so its line is still there for the
    // next turn.
    const int before = console.lines_left();
    LoopExit exit = LoopExit::quit;
    EXPECT_FALSE(run_one_turn(exit));
    return console.lines_left() < before;
  }
};

TEST_F(TurnLoopTurns, DeathOutsideTheVoidLeadsThereInTheSameTurnAndTheVoidDoesNotKillAgain) {
  world.location = "village square";
  player.health = 0;
  type({"inv", "inv"});
  EXPECT_TRUE(one_turn());
  std::string text = screen();
  EXPECT_NE(text.find("You died."), std::string::npos);
  EXPECT_EQ(world.location, "the void");
  EXPECT_TRUE(text.ends_with(">You can only respawn or end.\n"));
  // Health goes back to 0 while the player is already in the void, so a death check that ignored
  // the place would print "You died." a second time.
  player.health = 0;
  EXPECT_TRUE(one_turn());
  text = screen();
  EXPECT_EQ(text.find("You died."), std::string::npos);
  EXPECT_TRUE(text.ends_with(">You can only respawn or end.\n"));
}

TEST_F(TurnLoopTurns, PendingTriggersActOnceAndRestartTheTurnWithoutAPrompt) {
  world.location = "village square";
  player.health = 20;
  // Neither line is used up by the two restarted turns; they serve the two later turns that do
  // reach the prompt.
  type({"", ""});
  fight_state.combat_round_pending = 2;
  EXPECT_FALSE(one_turn());
  EXPECT_EQ(fight_state.combat_round_pending, 1);
  time_state.collapse_pending = 2;
  EXPECT_FALSE(one_turn());
  EXPECT_EQ(time_state.collapse_pending, 1);
  EXPECT_NE(screen().find("You have fallen asleep.\n"), std::string::npos);
  // A counter of 3 is set back to 1 in a turn that still prompts, while the 2 tried below stays 2.
  time_state.sweep_day_counter = 3;
  EXPECT_TRUE(one_turn());
  EXPECT_EQ(time_state.sweep_day_counter, 1);
  EXPECT_EQ(time_state.moved_this_turn, 1);
  time_state.sweep_day_counter = 2;
  EXPECT_TRUE(one_turn());
  EXPECT_EQ(time_state.sweep_day_counter, 2);
}

// At no stamina a wall still costs health and the pause, but no minutes and no room record.
TEST_F(TurnLoopTurns, AMoveIntoAWallWithoutStaminaCostsHealthButNoTravelTime) {
  world.location = "village square";
  player.health = 20;
  player.stamina = 0;
  calendar.clock_minutes = 10;
  type({"u", "n"});
  // Taken before the first turn, so the file can be compared whole: unchanged after the wall,
  // different after the real move.
  const auto room_file = platform::read_file(room_file_name);
  EXPECT_TRUE(one_turn());
  const std::string text = screen();
  const std::string wall = "You can't move in that direction.\n";
  ASSERT_NE(text.find(wall), std::string::npos);
  EXPECT_EQ(player.health, 18);
  EXPECT_EQ(calendar.clock_minutes, 10);
  EXPECT_EQ(platform::read_file(room_file_name), room_file);
  EXPECT_EQ(waited_ms(), 500);
  EXPECT_EQ(time_state.moved_this_turn, 2);
  EXPECT_TRUE(one_turn());
  // The move north succeeds: health drops by two again, 18 to 16, and this time the clock gains
  // six minutes, 10 to 16.
  EXPECT_EQ(world.location, "inn front");
  EXPECT_EQ(player.health, 16);
  EXPECT_EQ(calendar.clock_minutes, 16);
  EXPECT_NE(platform::read_file(room_file_name), room_file);
}

}  // namespace

namespace {

TEST_F(TurnLoopTurns, AGardenNetHoldsThePlayerForItsTurnsWithoutAPrompt) {
  world.location = "garden1";
  player.health = player.health_max = 100;
  // Two turns of net mean two turns without a prompt, so "inv" waits in the queue until the third.
  burglary.net_turns_left = 2;
  type({"inv"});
  EXPECT_FALSE(one_turn());
  EXPECT_FALSE(one_turn());
  const std::string held = screen();
  EXPECT_NE(held.find("You wriggle to move, but can't escape.\n"), std::string::npos);
  EXPECT_NE(held.find("You manage to break free of the net.\n"), std::string::npos);
  EXPECT_EQ(held.find(">"), std::string::npos) << "no prompt while held";
  EXPECT_TRUE(one_turn());
}

}  // namespace
