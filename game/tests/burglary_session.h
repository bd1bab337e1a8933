// What the burglary tests share: a new rank-6 rogue by night, in a Tenate house, garden or street.
#pragma once

#include "character/character.h"
#include "crime/burglary.h"
#include "crime/crime.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"

class BurglaryTest : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    new_game_base_values();
    recompute_vitals();
    guilds.rogue_rank = 6;
    calendar.clock_hours = 22;
    wanted_levels.jurisdiction = "town of tenate";
  }
  // Stands the player in a place of a running episode begun from the south street.
  void in_episode(std::string_view place) {
    world.location = std::string(place);
    burglary.in_burglary = 2;
    burglary.burglary_entry_room = "town of tenate - south street";
  }
};
