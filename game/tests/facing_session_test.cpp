// Facing a kind during a fight turns the player to an instance that takes part, even when one that does not is
// as near.
#include <gtest/gtest.h>

#include <string>

#include "combat/combat.h"
#include "combat/fight_state.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

class FacingSession : public harness::GameTest {
 protected:
  static constexpr int goblin_archer = 2;
  CreatureRecord& archer(int letter) { return creature_instance(F::goblin, goblin_archer, letter); }

  // A goblin archer killed long ago, and the death reset that later put every instance at distance 6; then a fresh
  // archer in the clearing starts a fight, and shooting keeps it at that same distance.
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 60;
    player.stamina = player.stamina_max = 40;
    world.location = "whispering clearing";
    world.zone = "eastern woods";
    archer(0).room = "dead";
    archer(0).active = 0;
    disengage_all_and_reset();
    archer(1).room = world.location;
    archer(1).readiness = 10;
  }
};

// Facing by the lowest distance among all five, taking part or not, would pick the dead archer here: the player
// would advance on it step by step while the one that is there stands off and shoots.
TEST_F(FacingSession, FacingTheKindPicksTheArcherInTheFightOverAnEarlierOneAsNearThatIsDead) {
  type({"inv", "face goblin archer"});
  run_until_input_ends([] { run_turn_loop(); });
  const std::string shown = screen();
  ASSERT_NE(shown.find("You turn to face a goblin archer.\n"), std::string::npos) << shown;
  ASSERT_EQ(archer(0).distance, archer(1).distance);
  EXPECT_EQ(archer(1).engaged, "yes");
  EXPECT_EQ(archer(0).engaged, "no");

  type({"advance"});
  run_until_input_ends([] { uni_com(); });
  EXPECT_EQ(archer(1).distance, 5);
  EXPECT_EQ(archer(0).distance, 6);
}

// In game-master mode only the first space rat tells the two families' marks when it is faced.
TEST_F(FacingSession, OnlyTheFirstSpaceRatFacedPrintsTheMarksOfRatsAndGoblins) {
  world.gm_mode = 1;
  CreatureRecord& first = creature_instance(F::rat, 0, 0);
  CreatureRecord& second = creature_instance(F::rat, 0, 1);
  for (CreatureRecord* r : {&first, &second}) {
    r->room = world.location;
    r->present = 1;
  }
  first.distance = 4;
  second.distance = 2;
  type({"inv", "face space rat"});
  run_until_input_ends([] { run_turn_loop(); });
  std::string shown = screen();
  EXPECT_EQ(second.engaged, "yes");
  EXPECT_EQ(shown.find("test face rat"), std::string::npos) << shown;

  first.distance = 1;
  second.distance = 5;
  type({"face space rat"});
  run_until_input_ends([] { uni_com(); });
  shown = screen();
  EXPECT_EQ(first.engaged, "yes");
  EXPECT_NE(shown.find("You turn to face a space rat.\ntest face rat, goblin = no- rat = yes\n"), std::string::npos)
      << shown;
  world.gm_mode = 0;
}

}  // namespace
