// Scripted reading of the airlock's intro book and the station cabinet's lock, key and glow orb.
#include <gtest/gtest.h>

#include <string>

#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

class StationFixtures : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 20;
    player.stamina = player.stamina_max = 50;
    calendar.clock_hours = 12;
  }

  std::string play_lines(std::string_view room, std::initializer_list<std::string_view> lines) {
    world.location = std::string(room);
    screen();
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }
};

bool has(const std::string& text, std::string_view piece) { return text.find(piece) != std::string::npos; }

TEST_F(StationFixtures, TheIntroBookReadsThroughFourKeyWaitsAndShowsTheAirlockAgain) {
  player.first_name = "Ada";
  console.key_waits = 0;
  const std::string text = play_lines("airlock", {"read book"});
  EXPECT_TRUE(has(text, "The pages read as follows;\n")) << text;
  EXPECT_TRUE(has(text, "What and who are the forces playing against us?\n")) << text;
  EXPECT_TRUE(has(text, "you must fix the timeline")) << text;
  EXPECT_TRUE(has(text, ".\nGood luck Commander Ada. The present, future and past is counting on you!\n")) << text;
  EXPECT_EQ(console.key_waits, 4);
  const std::size_t end = text.find("Good luck Commander");
  EXPECT_NE(text.find("Airlock", end), std::string::npos) << text;
}

TEST_F(StationFixtures, TheCabinetOpensOnlyOnceItsKeyUnlocksIt) {
  std::string text = play_lines("corridor of secrets", {"look in cabinet", "open cabinet", "unlock cabinet"});
  EXPECT_TRUE(has(text, "It it closed.\n")) << text;
  EXPECT_TRUE(has(text, "The cabinet is locked.\n")) << text;
  EXPECT_TRUE(has(text, "Unlock it with what? Hold the correct key in one of your hands.\n")) << text;

  for (JunkRecord& j : junk_items)
    if (j.name == "cabinet key") {
      j.location = "in off hand";
      break;
    }
  text = play_lines("corridor of secrets", {"unlock cabinet", "open cabinet", "look in cabinet"});
  EXPECT_TRUE(has(text, "You unlock the cabinet.\n")) << text;
  EXPECT_TRUE(has(text, "a slight flicker of light \ncatches your eye. Looking closer you see a ")) << text;
  EXPECT_EQ(station_cabinet_lock.lock, 1);

  text = play_lines("docking bay", {"look in cabinet"});
  EXPECT_TRUE(has(text, "There is no cabinet here to look in.\n")) << text;
}

}  // namespace
