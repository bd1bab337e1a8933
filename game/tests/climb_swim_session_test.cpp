// Scripted climbs into the rat den and swims: the rolls, the stamina, the waits and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "crime/crime.h"
#include "mapper_link/room_file.h"
#include "platform/files.h"
#include "save/slot_pages.h"
#include "tests/crime_session.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using crime_tests::has;

// Plays climbs and swims with the dice fixed in advance, so each outcome, stamina cost and wait
// can be worked out exactly. Some tests type the line through the turn loop, others call the climb
// and swim functions directly and read their result codes. The dice are used in the order they are
// queued, so a list must match the rolls a command really makes. Light is set to normal for every
// test, and the costs are counted from 50 stamina.
class ClimbSwimSession : public crime_tests::CrimeSession {
 protected:
  void SetUp() override {
    CrimeSession::SetUp();
    world.light = "normal";
  }
};

TEST_F(ClimbSwimSession, TheHoleIntoTheRatDenIsClimbedOnARollOfTwo) {
  // The time die 0 (0 + 2 seconds), the climb die 2 against 2.
  const long long before = waited_ms();
  const std::string text = play_in("rat hollow", {0, 0, 2}, {"climb hole"});
  EXPECT_TRUE(has(text, "2 seconds climbing..\n")) << text;
  EXPECT_EQ(world.location, "rat den entrance") << text;
  EXPECT_EQ(player.stamina, 48);
  // A lower bound only, since other pauses of the turn may add to the climb's own two seconds.
  EXPECT_GE(waited_ms() - before, 2000);
}

TEST_F(ClimbSwimSession, AFailedClimbSpendsTheStaminaAndStays) {
  // The second die makes the wait 2 + 2 = 4 seconds, and the third, a 1, is below the 2 that is
  // needed.
  const std::string text = play_in("rat hollow", {0, 2, 1}, {"climb hole"});
  EXPECT_TRUE(has(text, "4 seconds climbing..\n")) << text;
  EXPECT_TRUE(has(text, "You fail to climb down and into the hole, try again?\n")) << text;
  EXPECT_EQ(world.location, "rat hollow");
  // The same 2 points as for a climb that succeeds.
  EXPECT_EQ(player.stamina, 48);
}

TEST_F(ClimbSwimSession, ATiredClimberIsRefusedAtATenthOfHisStamina) {
  player.stamina = 5;
  // No dice are queued, because the refusal comes before any roll.
  const std::string text = play_in("rat hollow", {}, {"climb hole"});
  EXPECT_TRUE(has(text, "You are too exhausted and do not have the stamina to climb, you should rest.\n")) << text;
  EXPECT_EQ(world.location, "rat hollow");
}

TEST_F(ClimbSwimSession, SwimmingOutOfTheWaterIsRefusedAndTheRoomFileGetsItsRecord) {
  // Emptied first, so the room name found below must have been written by this play.
  reset_room_file();
  const std::string text = play_in("rat hollow", {}, {"swim pond", "swim north"});
  EXPECT_TRUE(has(text, "You can't swim there.\n")) << text;
  EXPECT_EQ(world.previous_room, "rat hollow");
  EXPECT_TRUE(has(platform::read_file(std::string(room_file_name)).value_or(""), "rat hollow"));
  swim_state.in_pond = 2;
  world.location = "erstu hills - pond";
  // Already in the water, a wrong direction gets a different refusal from swimming where there is
  // no water.
  swim_command("swim north");
  EXPECT_TRUE(has(screen(), "You can't swim in that direction.\n"));
}

TEST_F(ClimbSwimSession, AMovementClimbRollsAgainstTheRoomsDifficulty) {
  world.location = "erstu hills - erichs camp";
  rolls({7});
  player.str_bonus = 3;  // 7 + 3 + 2 with empty hands: 12 against 12
  // The result is 2 for success, 1 for a failed roll and 3 when the climber is too tired to try.
  EXPECT_EQ(climb_attempt(), 2);
  EXPECT_NE(screen().find("You attempt to climb, it takes you a while..........\n"), std::string::npos);
  // The cost is twice the difficulty, 2 x 12 = 24.
  EXPECT_EQ(player.stamina, 50 - 24);
  // One lower on the die: 6 + 3 + 2 = 11, short of 12.
  rolls({6});
  EXPECT_EQ(climb_attempt(), 1);
  player.stamina = 10;
  EXPECT_EQ(climb_attempt(), 3);
}

TEST_F(ClimbSwimSession, APondKeepsTakingStaminaThenDrowns) {
  swim_state.in_pond = 2;
  player.stamina = 1;
  // The upkeep has to come first: it takes the last point of stamina, and the struggle then finds
  // none left and costs health.
  swim_stamina_cost();
  swim_struggle();
  const std::string text = screen();
  EXPECT_TRUE(has(text, "Keeping afloat in the water causes you to lose stamina.\n")) << text;
  EXPECT_TRUE(has(text, "You are drowning!\n")) << text;
  EXPECT_EQ(player.stamina, 0);
  EXPECT_EQ(player.health, 15);
}

TEST_F(ClimbSwimSession, ArmourRaisesAPondSwimsDifficulty) {
  world.location = "erstu hills - hilltop";
  // Armour of 10 raises the hilltop swim from 3 to 8, so a 7 fails and an 8 succeeds.
  player.armour = 10;
  rolls({7});
  swim_command("swim pond");
  EXPECT_EQ(swim_state.swim_result, 1);
  rolls({8});
  swim_command("swim pond");
  EXPECT_EQ(swim_state.swim_result, 2);
  // Two attempts at 4 stamina each, 50 - 8; the failed one costs as much as the other.
  EXPECT_EQ(player.stamina, 42);
}

// The hill climbs typed as movement: the die against the room's difficulty, strength 3 and empty hands adding 5.
struct HillClimb {
  std::string_view from;
  std::string_view line;
  std::string_view to;
  // The total the roll must reach, and also half of the stamina that the climb costs.
  int difficulty;
  std::string_view title;
  std::string_view exits;
  std::string_view failure;
};

constexpr HillClimb hill_climbs[] = {
    {"erstu hills - erichs camp", "climb hill", "erstu hills - erichs peak", 12, "[Erstu Hills - Erich's Peak]\n",
     "<Exits: climb hill>\n", "You fail to climb up the fallen trees.\n"},
    {"erstu hills - erich passage southeast", "climb trees", "erstu hills - slope up", 10, "[Erstu Hills - Slope Up]\n",
     "<Exits: south, climb trees>\n", "You fail to climb up the fallen trees.\n"},
    {"erstu hills - slope up", "climb trees", "erstu hills - erich passage southeast", 10,
     "[Erstu Hills - Erich Passage Southeast]\n", "<Exits: northwest, climb trees>\n",
     "You fail to climb down the fallen trees.\n"},
};

TEST_F(ClimbSwimSession, AHillClimbReachesTheRoomOnItsDifficulty) {
  player.str_bonus = 3;
  for (const HillClimb& climb : hill_climbs) {
    // Refilled each round, since the three climbs together cost 24 + 20 + 20 = 64, more than the
    // 50 to start with.
    player.stamina = 50;
    // The 5 is strength 3 plus 2 for empty hands; for difficulty 12 the die is 7, and 7 + 5 just
    // reaches it.
    const std::string text = play_in(climb.from, {climb.difficulty - 5}, {climb.line});
    EXPECT_EQ(world.location, climb.to) << text;
    EXPECT_TRUE(has(text, climb.title)) << text;
    EXPECT_TRUE(has(text, climb.exits)) << text;
    EXPECT_FALSE(has(text, climb.failure)) << text;
  }
}

TEST_F(ClimbSwimSession, AHillClimbOneShortFailsWhereItStands) {
  player.str_bonus = 3;
  for (const HillClimb& climb : hill_climbs) {
    player.stamina = 50;
    // One less on the die, 6 + 5 = 11 against 12, must fail.
    const std::string text = play_in(climb.from, {climb.difficulty - 6}, {climb.line});
    EXPECT_EQ(world.location, climb.from) << text;
    EXPECT_TRUE(has(text, climb.failure)) << text;
    // A failed climb is paid in full: 26 is left after difficulty 12 and 30 after 10.
    EXPECT_EQ(player.stamina, 50 - 2 * climb.difficulty) << climb.from;
  }
}

TEST_F(ClimbSwimSession, APondSwimIsRolledIntoTheWaterAndBackToTheBank) {
  // The hilltop's swim needs 3 on the die with no bonuses.
  std::string text = play_in("erstu hills - hilltop", {2}, {"swim pond"});
  EXPECT_TRUE(has(text, "You struggle to swim forward, but it is too difficult, you go back to where you started.\n"))
      << text;
  EXPECT_EQ(world.location, "erstu hills - hilltop");
  // 1 stands for being out of the water and 2 for being in it.
  EXPECT_EQ(swim_state.in_pond, 1);
  EXPECT_EQ(player.stamina, 46);

  rolls({3});
  text = play_lines({"swim pond"});
  EXPECT_TRUE(has(text, "You manage to swim forward.\n")) << text;
  EXPECT_EQ(world.location, "erstu hills - pond");
  EXPECT_EQ(swim_state.in_pond, 2);
  EXPECT_TRUE(has(text, "Keeping afloat in the water causes you to lose stamina.\n")) << text;
  // The second attempt takes 4 from 46, and the first upkeep in the water takes 1 more.
  EXPECT_EQ(player.stamina, 41);

  // A refused direction rolls nothing, so no die is queued for it.
  text = play_lines({"swim north"});
  EXPECT_TRUE(has(text, "You can't swim in that direction.\n")) << text;
  EXPECT_EQ(world.location, "erstu hills - pond");

  rolls({4});
  text = play_lines({"swim west"});
  EXPECT_EQ(world.location, "erstu hills - hilltop") << text;
  EXPECT_EQ(swim_state.in_pond, 1);
  // The upkeep ran once more before the prompt of this swim, but not after it.
  EXPECT_FALSE(has(text.substr(text.find("[Erstu Hills - Hilltop]")), "Keeping afloat")) << text;
}

TEST_F(ClimbSwimSession, TheSwimOnFromEachPondRoomTakesItsOwnDifficulty) {
  const struct {
    std::string_view from, line, to;
    int difficulty;
    int in_pond_after;
  } swims[] = {
      {"erstu hills - pond", "swim southeast", "erstu hills - pond southeast", 6, 2},
      {"erstu hills - pond southeast", "swim east", "erstu hills - pond east", 5, 2},
      {"erstu hills - pond east", "swim east", "erstu hills - serene pond", 5, 1},
      {"erstu hills - serene pond", "swim pond", "erstu hills - pond east", 3, 2},
  };
  // Each swim is tried twice from the same room: one under the difficulty must leave the swimmer
  // where he is, and the exact number must carry him on.
  for (const auto& swim : swims) {
    player.stamina = 50;
    std::string text = play_in(swim.from, {swim.difficulty - 1}, {swim.line});
    EXPECT_EQ(world.location, swim.from) << text;
    rolls({swim.difficulty});
    text = play_lines({swim.line});
    EXPECT_EQ(world.location, swim.to) << text;
    // The serene pond counts as a bank in spite of its name: arriving there ends the swim, and
    // leaving it starts a new one.
    EXPECT_EQ(swim_state.in_pond, swim.in_pond_after) << swim.to;
  }
}

// After a load the flag follows from the room alone, whatever value it held before.
TEST_F(ClimbSwimSession, ALoadedGameIsOutOfTheWaterUnlessItsRoomIsAPond) {
  swim_state.in_pond = 2;
  world.location = "erstu hills - hilltop";
  after_load();
  EXPECT_EQ(swim_state.in_pond, 1);
  world.location = "erstu hills - valley";
  // Set to 2 again, because the load before left it at 1 and the next check would pass without any
  // work done.
  swim_state.in_pond = 2;
  after_load();
  EXPECT_EQ(swim_state.in_pond, 1);
  world.location = "erstu hills - pond east";
  after_load();
  // The other way round: the flag was 1, and the pond room alone turns it to 2.
  EXPECT_EQ(swim_state.in_pond, 2);
}

}  // namespace
