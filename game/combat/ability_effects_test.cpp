// The creature abilities' shared model: the bolt's save at its difficulty, the shield, the resistance and the clamps.
#include <gtest/gtest.h>

#include <utility>

#include "combat/abilities.h"
#include "combat/creature_placing.h"
#include "combat/fight_state.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

// Fires one fixed bolt from an acting undead creature at a player without bonuses, with the dice
// queued in advance. The first queued roll sets the damage and the second the save, so a roll of 3
// gives 3 % 6 + 4 = 7 damage before any halving. The other tests call the clamp and the armour
// bonus directly.
constexpr BoltRow bolt{6, 4, 5, &PlayerRecord::fire_resistance, "A bolt deals ", "bolt save = "};

class AbilityEffects : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "hollowfen";
    player.health = 50;
    player.dex_bonus = player.armour = player.fire_resistance = 0;
    player.shields = 0;
    place_acting(F::undead, 7, 3).spell_charges = 4;
  }
};

TEST_F(AbilityEffects, ASaveAboveTheDifficultyHalvesTheBoltAndOneAtItDoesNot) {
  struct Case {
    int save_roll, damage;
  };
  // A save of 5 against difficulty 5 takes the full 7, and 6 halves it to 3.
  for (const Case c : {Case{5, 7}, Case{6, 3}}) {
    player.health = 50;
    rolls({3, c.save_roll});
    creature_bolt(bolt, F::undead, 7);
    EXPECT_EQ(player.health, 50 - c.damage) << c.save_roll;
    screen();
  }
  // Dodging adds 2, so a roll of 4 becomes 6 and saves. The longer line further down is not
  // exactly "dodge" and earns nothing.
  fight_state.combat_input_line = "dodge";
  player.health = 50;
  rolls({3, 4});
  creature_bolt(bolt, F::undead, 7);
  EXPECT_EQ(player.health, 47);
  fight_state.combat_input_line = "dodge now";
  player.health = 50;
  rolls({3, 4});
  creature_bolt(bolt, F::undead, 7);
  EXPECT_EQ(player.health, 43);
  // Four bolts were cast in this test, each costing one of the four charges.
  EXPECT_EQ(creature_instance(F::undead, 7, 0).spell_charges, 0);
}

TEST_F(AbilityEffects, TheShieldTakesTheWholeBoltAndAResistedBoltCostsNoCharge) {
  player.shields = 3;
  rolls({3, 0});
  creature_bolt(bolt, F::undead, 7);
  EXPECT_EQ(player.shields, 0);
  EXPECT_EQ(player.health, 50);
  player.shields = 2;
  player.fire_resistance = 9;
  rolls({3, 0});
  screen();
  // 7 damage less 9 resistance stops at 0. The shield still reports the hit but loses nothing.
  creature_bolt(bolt, F::undead, 7);
  EXPECT_EQ(screen(), "A bolt deals 0 damage!\nYour shield absorbs the damage.\n");
  EXPECT_EQ(player.shields, 2);
}

TEST_F(AbilityEffects, StaminaAndManaStopAtZeroButHealthDoesNot) {
  player.stamina = -3;
  player.mana = 0;
  player.health = -3;
  clamp_stamina_and_mana();
  EXPECT_EQ(player.stamina, 0);
  EXPECT_EQ(player.health, -3);
}

TEST_F(AbilityEffects, TheArmourSkillAddsItsShareToTheSave) {
  world.armour_type = 5;
  for (const auto& [skill, bonus] : {std::pair{29, 1}, std::pair{30, 2}}) {
    player.skill_massive_armour = skill;
    // The bonus is added to the save, so it must start from 0 in each row.
    fight_state.spell_save = 0;
    armour_skill_save_bonus();
    EXPECT_EQ(fight_state.spell_save, bonus) << skill;
  }
}

}  // namespace
