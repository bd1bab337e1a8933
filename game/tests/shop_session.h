// The shop sessions' fixture: a player in good health with 500 satoshi, shown a room at noon and playing lines in it.
#pragma once

#include <string>
#include <string_view>

#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

class ShopSession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = 20;
    player.health_max = 30;
    player.stamina = 40;
    player.stamina_max = 50;
    player.satoshi = 500;
    player.charisma = 10;
    world.light = "normal";
  }

  // The player in a room at noon; the room is shown first, then the lines are played through the turn loop.
  std::string visit(std::string_view room, std::initializer_list<std::string_view> lines) {
    world.location = std::string(room);
    type("look");
    return play_at_noon(lines);
  }

  std::string play_at_noon(std::initializer_list<std::string_view> lines) {
    calendar.clock_hours = 12;
    calendar.clock_minutes = 30;
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }
};
