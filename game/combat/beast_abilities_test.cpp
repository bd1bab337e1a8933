// The monstrous beasts with queued rolls: the flyers' double step, the roar and stare saves, the wolf and the giants.
#include <gtest/gtest.h>

#include "combat/creature_placing.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "combat/kind_hooks.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

class BeastAbilities : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Set before a test places a creature, because place_in_room copies the player's location into
    // the creature's room.
    world.location = "whispering clearing";
    player.health = player.health_max = 100;
    // With both bonuses at 0 the spirit save equals the queued roll, so the tests can aim at the
    // exact limit.
    player.con_bonus = player.spirit_resistance = 0;
  }
  // A beast placed this way only stands ready, for tests that run a whole enemy pass; acting()
  // also puts it in its turn, for calling a step directly.
  CreatureRecord& beast(int kind, int distance) { return place_in_room(F::mbeast, kind, distance); }
  CreatureRecord& acting(int kind, int distance) { return place_acting(F::mbeast, kind, distance); }
};

TEST_F(BeastAbilities, AHarpyFliesTwoStepsATurnButNeverPastMeleeRange) {
  struct Case {
    int from, to;
  };
  // 6 to 4 and 3 to 1 are two full steps; from 2 the second step is dropped, since melee range is
  // 1.
  for (const Case c : {Case{6, 4}, Case{3, 1}, Case{2, 1}}) {
    CreatureRecord& harpy = beast(3, c.from);
    // A pass leaves another turn state behind, so the harpy is made ready again for each case.
    harpy.turn_state = 1;
    enemy_turn_pass();
    EXPECT_EQ(harpy.distance, c.to) << c.from;
    EXPECT_EQ(current_name(F::mbeast), "nothing");
  }
  // This line belongs to distances of 5 and more, so only the case starting at 6 can have printed
  // it.
  EXPECT_NE(screen().find("The harpy has focused on you, it is far away but moving closer.\n"), std::string::npos);
}

TEST_F(BeastAbilities, TheMinotaursRoarFailsAtFourAndIsResistedAtFive) {
  struct Case {
    int roll;
    bool forced;
  };
  for (const Case c : {Case{4, true}, Case{5, false}}) {
    CreatureRecord& minotaur = acting(2, 1);
    minotaur.spell_charges = 3;
    fight_state.forced_dodge = 1;
    // The 1 lets the roar happen and the second number is the save: 4 is not above the difficulty
    // of 4, 5 is.
    rolls({1, c.roll});
    minotaur_steps();
    EXPECT_EQ(fight_state.forced_dodge == 2, c.forced) << c.roll;
    EXPECT_EQ(minotaur.spell_charges, 2);
    platform::clear_rolls();
  }
  // Without charges the roar ends before the save, so a single roll is enough.
  acting(2, 1).spell_charges = 0;
  rolls({1});
  // Throws away the text of the earlier roars, so the comparison below sees the last one alone.
  screen();
  minotaur_steps();
  EXPECT_EQ(screen(), "The minotaur roars loudly, making your head vibrate and ears sting.\n");
}

TEST_F(BeastAbilities, TheMedusasStareFailsAtSixAndNeedsDistanceThree) {
  CreatureRecord& medusa = acting(4, 3);
  medusa.spell_charges = 4;
  rolls({1, 7});
  medusa_steps();
  EXPECT_EQ(fight_state.player_stunned, 1);
  // 6 does not beat the difficulty of 6, so the player is stunned and drops from 100 to 98 health.
  rolls({1, 6});
  medusa_steps();
  EXPECT_EQ(fight_state.player_stunned, 2);
  EXPECT_EQ(fight_state.stun_turns, 2);
  EXPECT_EQ(player.health, 98);
  // A stunned player is not stared at, so without this reset the last part would print nothing.
  fight_state.player_stunned = 1;
  medusa.distance = 4;
  screen();
  rolls({1});
  medusa_steps();
  EXPECT_EQ(screen(), "The medusa snakes on its head hiss and stare at you!\n");
  // Two stares within reach took the charges from 4 to 2; the one from distance 4 took none.
  EXPECT_EQ(medusa.spell_charges, 2);
}

TEST_F(BeastAbilities, AWerewolfCallsBloodeyeWolf1aWhoFightsInTheSamePass) {
  CreatureRecord& werewolf = beast(6, 3);
  werewolf.spell_charges = 2;
  rolls({0});
  enemy_turn_pass();
  const std::string shown = screen();
  const auto called = shown.find("A snarling bloodeye wolf comes forward to fight with the werewolf.\n");
  ASSERT_NE(called, std::string::npos);
  // Searching from behind the call shows that the wolf acted after it, within the one pass.
  EXPECT_NE(shown.find("The bloodeye wolf", called + 10), std::string::npos) << shown;
  EXPECT_EQ(creature_instance(F::manimal, 4, 0).room, world.location);
  EXPECT_EQ(werewolf.spell_charges, 1);
}

TEST_F(BeastAbilities, AGiantThrowsFromAfarAndStaysWhereItIs) {
  CreatureRecord& giant = beast(8, 6);
  enemy_turn_pass();
  EXPECT_NE(screen().find("\nIt is the hill giant's turn.\n"), std::string::npos);
  // The harpy above closes in during such a pass, whereas the giant has to keep its distance of 6.
  EXPECT_EQ(giant.distance, 6);
}

}  // namespace
