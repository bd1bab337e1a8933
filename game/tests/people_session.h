// The fixture of the people's scripted sessions: a new character at noon, turns played from a given room.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "character/character.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

class PeopleSession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    new_game_base_values();
    recompute_vitals();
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
