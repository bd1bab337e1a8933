// Scripted reading of the airlock's intro book and the station cabinet's lock, key and glow orb.
#include <gtest/gtest.h>

#include <string>

#include "tests/crime_session.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

using crime_tests::has;

// Reads the intro book in two rooms and works the station cabinet, checking the text, the key
// waits and the lock. The cabinet test calls play_in several times on one world, so the key placed
// and the lock opened in one call still count in the next.
class StationFixtures : public crime_tests::CrimeSession {};

TEST_F(StationFixtures, TheIntroBookReadsThroughFourKeyWaitsAndShowsTheAirlockAgain) {
  player.first_name = "Ada";
  // Cleared first, so that the 4 checked below counts the book's own waits.
  console.key_waits = 0;
  const std::string text = play_in("airlock", {}, {"read book"});
  EXPECT_TRUE(has(text, "The pages read as follows;\n")) << text;
  EXPECT_TRUE(has(text, "What and who are the forces playing against us?\n")) << text;
  EXPECT_TRUE(has(text, "you must fix the timeline")) << text;
  EXPECT_TRUE(has(text, ".\nGood luck Commander Ada. The present, future and past is counting on you!\n")) << text;
  EXPECT_EQ(console.key_waits, 4);
  const std::size_t end = text.find("Good luck Commander");
  // The search starts at the book's last line, so an airlock title printed before the reading does
  // not count.
  EXPECT_NE(text.find("Airlock", end), std::string::npos) << text;
}

TEST_F(StationFixtures, TheTattooistsCopyOfTheBookLeavesThePlayerInDengin) {
  player.first_name = "Ada";
  const std::string text = play_in("dengin village - inside tattooist", {}, {"read book"});
  EXPECT_TRUE(has(text, ".\nGood luck Commander Ada. The present, future and past is counting on you!\n")) << text;
  EXPECT_EQ(world.location, "dengin village - inside tattooist");
  // Were the closing line missing, this search would start at npos and find nothing; the check for
  // that line above keeps it from passing by accident.
  EXPECT_EQ(text.find("Airlock", text.find("Good luck Commander")), std::string::npos) << text;
}

TEST_F(StationFixtures, TheCabinetOpensOnlyOnceItsKeyUnlocksIt) {
  std::string text = play_in("corridor of secrets", {}, {"look in cabinet", "open cabinet", "unlock cabinet"});
  EXPECT_TRUE(has(text, "It it closed.\n")) << text;
  EXPECT_TRUE(has(text, "The cabinet is locked.\n")) << text;
  EXPECT_TRUE(has(text, "Unlock it with what? Hold the correct key in one of your hands.\n")) << text;

  for (JunkRecord& j : junk_items)
    if (j.name == "cabinet key") {
      j.location = "in off hand";
      break;
    }
  text = play_in("corridor of secrets", {}, {"unlock cabinet", "open cabinet", "look in cabinet"});
  EXPECT_TRUE(has(text, "You unlock the cabinet.\n")) << text;
  EXPECT_TRUE(has(text, "a slight flicker of light \ncatches your eye. Looking closer you see a ")) << text;
  // 1 is the unlocked state, and it stays set after the key has been used.
  EXPECT_EQ(station_cabinet_lock.lock, 1);

  // The cabinet is now open, so this refusal comes from the room alone.
  text = play_in("docking bay", {}, {"look in cabinet"});
  EXPECT_TRUE(has(text, "There is no cabinet here to look in.\n")) << text;
}

}  // namespace
