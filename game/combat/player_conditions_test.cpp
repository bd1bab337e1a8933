// The wear between blows: the balance countdown, the class's armour reduction and the ends of holds and poison.
#include <gtest/gtest.h>

#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/fight_state.h"
#include "tests/harness/game_test.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/mounts.h"
#include "world/player.h"

namespace {

class PlayerConditions : public harness::GameTest {};

// The first blow leaves the counter at 1, so the second takes it to zero or below, which costs the
// point and restarts the count at 4.
TEST_F(PlayerConditions, EverySecondDamagingBlowCostsAPointOfBalance) {
  player.health = 50;
  combat_rolls.balance = 20;
  combat_rolls.player_damage_taken = 3;
  take_damage();
  EXPECT_EQ(combat_rolls.balance, 20);
  EXPECT_EQ(fight_state.balance_wear_counter, 1);
  take_damage();
  EXPECT_EQ(combat_rolls.balance, 19);
  EXPECT_EQ(fight_state.balance_wear_counter, 4);
  // Four minimal blows wear the counter by one each, from 4 down to 0, and so cost exactly one
  // more point. They also take one health each, the last 4 in the health sum below.
  for (int i = 0; i < 4; ++i) take_minimal_damage();
  EXPECT_EQ(combat_rolls.balance, 18);
  EXPECT_EQ(player.health, 50 - 3 - 3 - 4);
}

TEST_F(PlayerConditions, TheWornArmoursSkillShareComesOffTheBlow) {
  struct Case {
    std::string_view class_name;
    int expected;
  };
  // With this piece on the body the armour evaluation inside the tested call gives type 2, which
  // the assertion in the loop confirms before the damage is compared.
  for (ArmourRecord& piece : armour_pieces)
    if (piece.id == "leather armour 1a") piece.location = "on body";
  // Whole-number division gives 6, 4 and 3 off, leaving 14, 16 and 17. Bard is in no row of the
  // table, so the full 20 stays.
  const Case cases[] = {{"Fighter", 20 - 30 / 5}, {"Rogue", 20 - 30 / 7}, {"Trader", 20 - 30 / 10}, {"Bard", 20}};
  for (const Case& c : cases) {
    player.class_name = std::string(c.class_name);
    player.skill_light_armour = 30;
    // Set anew for each class, because the reduction is subtracted in place and would otherwise
    // add up over the cases.
    combat_rolls.player_damage_taken = 20;
    class_armour_damage_reduction();
    ASSERT_EQ(world.armour_type, 2);
    EXPECT_EQ(combat_rolls.player_damage_taken, c.expected) << c.class_name;
  }
}

TEST_F(PlayerConditions, HoldsEndAndOnlyTheFullClearEndsThePoison) {
  fight_state.held_turns = 3;
  // A negative count shows that the clear touches running counts alone: held_turns drops from 3 to
  // 0 while this one keeps its -2.
  fight_state.stun_turns = -2;
  fight.player_poison_turns = 5;
  clear_player_holds();
  EXPECT_EQ(fight_state.held_turns, 0);
  EXPECT_EQ(fight_state.stun_turns, -2);
  EXPECT_EQ(fight.player_poison_turns, 5);
  // The poison turns outlived the clearing of the holds above; this wider clear calls the same
  // routine and then ends them too.
  clear_player_conditions();
  EXPECT_EQ(fight.player_poison_turns, 0);
}

}  // namespace

namespace {

class RetreatRoll : public harness::GameTest {};

TEST_F(RetreatRoll, EvasionArmourAndTheMountMakeTheRoll) {
  player.skill_evasion = 12;
  player.armour = 5;
  player.stamina = 1;
  // The die is fixed at 0, so the roll of -1 comes from the player's own values. It shows that a
  // retreat roll may fall below zero.
  rolls({0});
  roll_player_retreat();
  EXPECT_EQ(fight_state.retreat_roll, -1);
  EXPECT_EQ(player.stamina, 0);
  horses[1].ridden = 2;
  // One point of stamina is enough for a single full bonus: the first call gives 1 + 10 = 11, the
  // second finds the horse tired, gives 1 + 4 = 5 and prints the message.
  horses[1].stamina = 1;
  const int on_foot = 1;  // the movement speed while not driving or riding
  fight_state.retreat_roll = 0;
  retreat_mount_bonus();
  EXPECT_EQ(fight_state.retreat_roll, on_foot + 10);
  // Back to zero, so that the second expectation measures the tired bonus alone.
  fight_state.retreat_roll = 0;
  retreat_mount_bonus();
  EXPECT_EQ(fight_state.retreat_roll, on_foot + 4);
  EXPECT_NE(screen().find("Your horse is tired and slower at retreating.\n"), std::string::npos);
}

}  // namespace
