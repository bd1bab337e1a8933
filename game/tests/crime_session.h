// The fixture of the crime sessions: a rested player at midday, lines played through the turn loop.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace crime_tests {

class CrimeSession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 20;
    player.stamina = player.stamina_max = 50;
    calendar.clock_hours = 12;
    calendar.clock_minutes = 5;
  }

  // The lines through the turn loop; what they printed.
  std::string play_lines(std::initializer_list<std::string_view> lines) {
    screen();
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }

  // The room looked at first, so that its own draws are taken before the queued dice.
  std::string play_in(std::string_view room, std::initializer_list<int> dice,
                      std::initializer_list<std::string_view> lines) {
    world.location = std::string(room);
    play_lines({"look"});
    rolls(dice);
    return play_lines(lines);
  }
};

using harness::has;

}  // namespace crime_tests
