// The player's poison: each round's damage after resistance, its countdown and its end, and the sleep that takes it all.
#include <gtest/gtest.h>

#include "combat/combat.h"
#include "tests/harness/game_test.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

class PlayerPoison : public harness::GameTest {
 protected:
  // The harness sets up first and the health is written after it, so the 50 that the expectations
  // count from is not overwritten.
  void SetUp() override {
    GameTest::SetUp();
    player.health = 50;
  }
  // The mark 2 is what player_poison_tick tests for; without it the turns and damage would have no
  // effect.
  void poison(int turns, int damage) {
    fight.player_poisoned = 2;
    fight.player_poison_turns = turns;
    fight.player_poison_damage = damage;
  }
};

constexpr std::string_view courses = "The poison in your body courses through your veins, dealing damage over time!\n";
constexpr std::string_view shaken = "You manage to shake off the poison!\n";

TEST_F(PlayerPoison, ARoundCostsTheDamageLessResistanceAndCountsDown) {
  struct Case {
    int damage, resistance, health_after;
  };
  // Damage 4 less 1 costs 3 health; 3 less 3 costs none; 2 less 5 is held at zero, so the health
  // stays at 50 and does not rise to 53.
  for (const Case c : {Case{4, 1, 47}, Case{3, 3, 50}, Case{2, 5, 50}}) {
    player.health = 50;
    player.poison_resistance = c.resistance;
    poison(3, c.damage);
    player_poison_tick();
    EXPECT_EQ(player.health, c.health_after) << c.damage << " " << c.resistance;
    EXPECT_EQ(fight.player_poison_turns, 2);
    EXPECT_EQ(fight.player_poisoned, 2);
    // The exact match in each pass relies on screen() giving just the text printed since it was
    // last read.
    EXPECT_EQ(screen(), courses);
  }
}

// With one turn left, the round takes its 5 health first and the countdown then reaches zero, so
// both lines appear in that order.
TEST_F(PlayerPoison, TheLastRoundHurtsAndEndsThePoisonButKeepsItsDamage) {
  poison(1, 5);
  player_poison_tick();
  EXPECT_EQ(player.health, 45);
  EXPECT_EQ(screen(), std::string(courses) + std::string(shaken));
  EXPECT_EQ(fight.player_poisoned, 1);
  EXPECT_EQ(fight.player_poison_turns, 0);
  EXPECT_EQ(fight.player_poison_damage, 5);
  // The mark is now 1, so this tick returns at its first test and prints nothing, although the
  // damage value is still 5.
  player_poison_tick();
  EXPECT_EQ(screen(), "");
}

TEST_F(PlayerPoison, AfterTheDeathClearAPoisonedPlayerTakesNothingAndShakesItOff) {
  poison(4, 6);
  // Clears the turns and the damage but leaves the mark at 2. The tick therefore still runs: it
  // prints its line, costs nothing, counts to -1 and shakes the poison off.
  clear_player_conditions();
  player_poison_tick();
  EXPECT_EQ(player.health, 50);
  EXPECT_EQ(screen(), std::string(courses) + std::string(shaken));
  EXPECT_EQ(fight.player_poisoned, 1);
}

// The trace is printed before the countdown, so it shows 3 turns although the tick leaves 2.
TEST_F(PlayerPoison, DeveloperModeShowsTheTurnsBeforeTheCountdown) {
  world.gm_mode = 1;
  poison(3, 2);
  player_poison_tick();
  EXPECT_NE(screen().find("PLAYER POISON DAMAGE = 2\nPLAYER POISON TURNS = 3\n"), std::string::npos);
}

// Three rounds of 4 less 1 come to 9, so the health falls from 50 to 41 in one step and no turns
// are left.
TEST_F(PlayerPoison, SleepingTakesEveryRoundAtOnce) {
  player.poison_resistance = 1;
  poison(3, 4);
  EXPECT_EQ(player_poison_turns_left(), 3);
  poison_while_sleeping();
  EXPECT_EQ(player.health, 41);
  EXPECT_EQ(screen(), "Poison coursed through your veins while you were sleeping, you took all the damage!\n" +
                          std::string(shaken));
  EXPECT_EQ(fight.player_poisoned, 1);
  EXPECT_EQ(player_poison_turns_left(), 0);
}

}  // namespace
