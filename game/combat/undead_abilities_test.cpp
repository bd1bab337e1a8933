// The undead's own steps with queued rolls: banishment, the aura, the mage's bolts and push, the drains and the curse.
#include <gtest/gtest.h>

#include "combat/abilities.h"
#include "combat/attack.h"
#include "combat/combat_actions.h"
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

// Each test starts from 100 health, 20 stamina, 20 mana and no shield, so the expected numbers are
// simple differences from these. Creatures placed with undead() go through whole enemy turns,
// while acting() prepares one for calling a single step or drain directly.
class UndeadAbilities : public harness::GameTest {
 protected:
  void SetUp() override {
    // The base setup runs first so that the values below are not overwritten by it.
    GameTest::SetUp();
    world.location = "hollowfen";
    player.health = player.health_max = 100;
    player.stamina = 20;
    player.mana = 20;
    player.shields = 0;
  }
  CreatureRecord& undead(int kind, int distance = 1) { return place_in_room(F::undead, kind, distance); }
  CreatureRecord& acting(int kind, int distance = 1) { return place_acting(F::undead, kind, distance); }
};

TEST_F(UndeadAbilities, ABanishedUndeadLosesItsTurnsAndBreaksFreeWithTheLast) {
  CreatureRecord& zombie = undead(0);
  zombie.banished_turns = 2;
  enemy_turn_pass();
  EXPECT_EQ(screen(), "The zombie is banished and cannot do anything.\n");
  // The lost turn left the state at 3, so it is put back to 1 before the next pass.
  zombie.turn_state = 1;
  enemy_turn_pass();
  EXPECT_EQ(screen(),
            "The zombie is banished and cannot do anything.\nThe zombie is breaking free of its banishment.\n");
  zombie.turn_state = 1;
  enemy_turn_pass();
  EXPECT_NE(screen().find("\nIt is the zombie's turn.\n"), std::string::npos);
}

TEST_F(UndeadAbilities, TheDeathKnightsAuraSapsEvenWhenBanishedButNotFromDistanceThree) {
  CreatureRecord& knight = undead(9, 2);
  // Banishment keeps the knight from attacking, so the drop from 100 to 97 can come from the aura
  // alone. The same setting is repeated for distance 3.
  knight.banished_turns = 1;
  player.stamina = 2;
  enemy_turn_pass();
  EXPECT_EQ(player.health, 97);
  // Stamina 2 minus 3 is clamped to 0.
  EXPECT_EQ(player.stamina, 0);
  EXPECT_EQ(player.mana, 17);
  knight.distance = 3;
  knight.banished_turns = 1;
  knight.turn_state = 1;
  enemy_turn_pass();
  EXPECT_EQ(player.health, 97);
}

TEST_F(UndeadAbilities, TheSkeletonMagesBoltsGoThroughTheShieldFirst) {
  CreatureRecord& mage = acting(7, 3);
  mage.spell_charges = 7;
  player.shields = 3;
  player.armour = 0;
  // The 2 picks the fire bolt and the 3 leads to 7 damage. The shield of 3 is used up, yet health
  // stays at 100, so the rest of the damage does not carry over.
  rolls({2, 3, 0});
  skeleton_mage_steps();
  EXPECT_EQ(
      screen(),
      "The skeleton mage hurls a fire bolt at you from its staff, dealing 7 damage!\nYour shield absorbs the damage.\n");
  EXPECT_EQ(player.shields, 0);
  EXPECT_EQ(player.health, 100);
  EXPECT_EQ(mage.spell_charges, 6);
}

TEST_F(UndeadAbilities, APushbackSaveAboveFiveResistsAndOtherwiseMovesTheMageTwoAway) {
  struct Case {
    int roll, distance_after, charges_after;
  };
  // The 9 passes the save, leaving distance 2 and 7 charges. The 1 fails it, so the distance
  // becomes 4 and two charges are spent.
  for (const Case c : {Case{9, 2, 7}, Case{1, 4, 5}}) {
    CreatureRecord& mage = acting(7, 2);
    mage.spell_charges = 7;
    player.str_bonus = 0;
    player.wind_resistance = 0;
    rolls({3, c.roll});
    skeleton_mage_steps();
    EXPECT_EQ(mage.distance, c.distance_after) << c.roll;
    EXPECT_EQ(mage.spell_charges, c.charges_after);
    // Removes unused rolls so they cannot feed the next case.
    platform::clear_rolls();
  }
}

TEST_F(UndeadAbilities, EachKindDrainsInItsOwnWay) {
  acting(1);
  undead_drain_by_type();
  EXPECT_EQ(player.stamina, 19);
  acting(3);
  undead_drain_by_type();
  // The shadow's 1 and the spectre's 2 add up, taking stamina from 20 to 17.
  EXPECT_EQ(player.stamina, 17);
  EXPECT_EQ(player.mana, 19);
  acting(2);
  rolls({1});
  undead_drain_by_type();
  EXPECT_EQ(fight_state.player_stunned, 2);
  EXPECT_EQ(fight_state.stun_turns, 1);
  CreatureRecord& spawn = acting(4);
  // At full health the spawn has nothing to heal, so the roll of 2 costs the player 3 health
  // without a message. The screen is emptied first so that the silence can be checked.
  spawn.health = spawn.health_max;
  screen();
  rolls({2});
  undead_drain_by_type();
  EXPECT_EQ(player.health, 97);
  EXPECT_EQ(screen(), "");
}

TEST_F(UndeadAbilities, TheMummysCurseGrowsToSixAndASaveOfTwelveResists) {
  acting(8);
  player.con_bonus = 4;
  player.shadow_resistance = 0;
  // The 1 lets the curse strike; 8 + 4 = 12 then just resists. The next pair gives 7 + 4 = 11 and
  // raises the stack to 2.
  rolls({1, 8});
  undead_drain_by_type();
  EXPECT_EQ(fight.mummy_curse_stack, 1);
  EXPECT_NE(screen().find("You resist the mummy's curse.\n"), std::string::npos);
  rolls({1, 7});
  undead_drain_by_type();
  EXPECT_EQ(fight.mummy_curse_stack, 2);
  EXPECT_NE(screen().find("You feel a dark curse upon you, sapping your strength!\n"), std::string::npos);
  // At the ceiling the function returns before rolling, so even a pair that would fail the save
  // cannot raise the stack.
  fight.mummy_curse_stack = 6;
  rolls({1, 0});
  undead_drain_by_type();
  EXPECT_EQ(fight.mummy_curse_stack, 6);
  fight.mummy_curse_stack = 4;
  combat_rolls.damage_dealt = 2;
  mummy_curse_damage_reduction();
  EXPECT_EQ(combat_rolls.damage_dealt, -1);
}

TEST_F(UndeadAbilities, AShieldedPlayerIsNotDrainedByAHit) {
  CreatureRecord& shadow = undead(1);
  // The high attack is there to make the hit land, so that the shield is what prevents the drain.
  shadow.attack = 60;
  player.shields = 2;
  enemy_turn_pass();
  EXPECT_EQ(player.stamina, 20);
  EXPECT_EQ(screen().find("stamina has been drained"), std::string::npos);
}

}  // namespace
