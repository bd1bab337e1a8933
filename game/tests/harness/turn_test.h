// A game test that plays whole turns from a created character standing anywhere, at noon.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "character/character_state.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace harness {

// The weapon instance with this id in the main hand, as wielding leaves it.
inline WeaponRecord& hold_in_main_hand(std::string_view id) {
  WeaponRecord& w = *find_by_id(weapons, id);
  w.location = "in main hand";
  player.main_hand = w.name;
  player.main_hand_used = 1;
  return w;
}

class TurnTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health_max = player.health = 100;
    player.stamina_max = player.stamina = 100;
    character.character_created = 1;
    calendar.clock_hours = 12;
  }

  // The lines typed as turns of the loop; what they printed.
  std::string play_turns(std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }
};

}  // namespace harness
