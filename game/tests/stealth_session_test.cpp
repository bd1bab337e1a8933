// Scripted hiding in Thornwick at night: the hide timer, a sneaking move, the refusals and stepping out again.
#include <gtest/gtest.h>

#include <string>

#include "crime/stealth.h"
#include "tests/crime_session.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using crime_tests::has;

class StealthSession : public crime_tests::CrimeSession {
 protected:
  void SetUp() override {
    CrimeSession::SetUp();
    calendar.clock_hours = 23;
    world.location = "village square";
    play_lines({"wealth"});  // the first turn's own draws come before any queued here
  }
};

TEST_F(StealthSession, HideSneakAndStepOutAgainInTheVillageSquareAtNight) {
  // Hide: die 9 (+3 at night) against 1 + 3 + the area's 3 and 1; the timer 2 + 2 seconds.
  rolls({9, 0, 2});
  std::string text = play_lines({"hide"});
  EXPECT_TRUE(has(text, "4 seconds....\n")) << text;
  EXPECT_TRUE(has(text, "You successfully blend into the shadows.\n")) << text;
  EXPECT_EQ(world.hidden, 2);
  EXPECT_GE(waited_ms(), 4000);

  // The move north rolls the sneak: die 7 against 1 + 3, a 2-second timer.
  rolls({7, 0, 0});
  text = play_lines({"north"});
  EXPECT_TRUE(has(text, "Sneaking.. 2 seconds..\n")) << text;
  EXPECT_TRUE(has(text, "You sneak along quietly.\n")) << text;
  EXPECT_EQ(world.location, "inn front");
  EXPECT_EQ(world.hidden, 2);

  text = play_lines({"hide"});
  EXPECT_TRUE(has(text, "You are already in the shadows.\n")) << text;

  text = play_lines({"unhide"});
  EXPECT_TRUE(has(text, "You step out of the shadows..\n")) << text;
  EXPECT_EQ(world.hidden, 1);
  text = play_lines({"unhide"});
  EXPECT_TRUE(has(text, "You are not hiding.\n")) << text;
}

TEST_F(StealthSession, AFailedSneakKeepsThePlayerWhereHeWasAndOutOfHiding) {
  world.hidden = 2;
  rolls({0, 0, 4});
  const std::string text = play_lines({"north"});
  EXPECT_TRUE(has(text, "You stumble and are forced out of hiding.\n")) << text;
  EXPECT_EQ(world.location, "village square");
  EXPECT_EQ(world.hidden, 1);
  EXPECT_EQ(stealth.sneak_failed, "no");
}

TEST_F(StealthSession, TheInnAndALightRefuseTheHideButSpendItsHalfMinute) {
  world.location = "thornwick inn";
  std::string text = play_lines({"look", "hide"});
  EXPECT_TRUE(has(text, "You can't hide in this area.\n")) << text;
  EXPECT_EQ(world.hidden, 1);

  world.location = "village square";
  play_lines({"look"});
  world.light = "normal";
  const int seconds = calendar.clock_seconds;
  text = play_lines({"hide"});
  EXPECT_TRUE(has(text, "You can't hide when you have a light source active.\n")) << text;
  EXPECT_EQ((calendar.clock_seconds - seconds + 60) % 60, 30);
}

}  // namespace
