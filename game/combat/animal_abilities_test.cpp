// The animals' own steps with queued rolls: the boar's charge, the poison caps, the web's hold and the hiding kinds.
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

// Runs the animals' steps, directly or through a whole enemy turn, against a player with 100
// health and no bonuses. The rolls are queued in the order the code draws them, so each list
// follows the path being tested. Reading the screen also empties it, which lets a later check see
// only new text.
class AnimalAbilities : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "whispering clearing";
    player.health = player.health_max = 100;
    player.dex_bonus = player.con_bonus = player.poison_resistance = 0;
  }
  CreatureRecord& animal(int kind, int distance, int instance = 0) {
    return place_in_room(F::manimal, kind, distance, instance);
  }
  CreatureRecord& acting(int kind, int distance, int instance = 0) {
    return place_acting(F::manimal, kind, distance, instance);
  }
};

TEST_F(AnimalAbilities, TheBoarsChargeHitsToDistanceOneOrIsDodgedInPlace) {
  CreatureRecord& boar = acting(0, 3);
  // A 3 is below the boar's difficulty of 4, so it costs 4 health. The 4 queued later is enough to
  // dodge.
  rolls({3});
  angry_boar_steps();
  EXPECT_EQ(boar.distance, 1);
  EXPECT_EQ(player.health, 96);
  boar.distance = 3;
  rolls({4});
  angry_boar_steps();
  EXPECT_EQ(boar.distance, 3);
  EXPECT_EQ(screen().find("The angry boar tries to charge at you but you dodge out of the way just in time!\n") !=
                std::string::npos,
            true);
  // Out of reach the boar is skipped before any die is drawn, so no roll is queued.
  boar.distance = 4;
  angry_boar_steps();
  EXPECT_EQ(screen(), "");
}

TEST_F(AnimalAbilities, ADodgedToadLeapStillLandsNextToThePlayer) {
  CreatureRecord& toad = acting(8, 4);
  // 8 beats the difficulty of 7, so no health is lost, but the toad closes in anyway.
  rolls({8});
  giant_toad_steps();
  EXPECT_EQ(toad.distance, 1);
  EXPECT_EQ(player.health, 100);
}

TEST_F(AnimalAbilities, SerpentBitesAddRoundsAndDamageUpToTheirCaps) {
  struct Case {
    int instance, turns_before, damage_before, resist_roll, turns_after, damage_after;
  };
  // In turn: 9 + 3 rounds cut to 10, the second serpent's 9 + 4 left at 13, 9 + 2 damage cut to
  // 10, and a resisting roll of 6 that adds 1 damage instead of 2.
  for (const Case c :
       {Case{0, 9, 0, 0, 10, 2}, Case{1, 9, 0, 0, 13, 2}, Case{0, 0, 9, 0, 3, 10}, Case{0, 0, 0, 6, 3, 1}}) {
    acting(6, 1, c.instance);
    fight.player_poison_turns = c.turns_before;
    fight.player_poison_damage = c.damage_before;
    // The 0 fails the dodge so that the bite lands, and the second roll decides the resistance.
    rolls({0, c.resist_roll});
    venom_serpent_steps();
    EXPECT_EQ(fight.player_poisoned, 2);
    EXPECT_EQ(fight.player_poison_turns, c.turns_after) << c.instance << " " << c.turns_before;
    EXPECT_EQ(fight.player_poison_damage, c.damage_after) << c.damage_before;
    // The first acting serpent takes the bite, so one left acting could stand in for the next
    // row's.
    creature_instance(F::manimal, 6, c.instance).turn_state = 1;
    platform::clear_rolls();
  }
}

TEST_F(AnimalAbilities, NoSerpentBitesAHiddenPlayerOrFromDistanceTwo) {
  acting(6, 2);
  venom_serpent_steps();
  // Now close enough to bite, so only hiding holds it back.
  acting(6, 1);
  world.hidden = 2;
  venom_serpent_steps();
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(fight.player_poisoned, 1);
}

TEST_F(AnimalAbilities, TheSpiderWebsHoldsUpToNineAndBitesAHeldPlayerWithoutARoll) {
  acting(9, 1);
  fight.player_poison_damage = 9;
  fight_state.held_turns = 8;
  // One roll for the web and one for the venom, both failed: the hold goes from 8 to 9 and the
  // poison damage from 9 to 13.
  rolls({0, 0});
  huge_spider_steps();
  EXPECT_EQ(fight_state.player_held, 2);
  EXPECT_EQ(fight_state.held_turns, 9);
  EXPECT_EQ(fight.player_poison_turns, 4);
  EXPECT_EQ(fight.player_poison_damage, 13);
  fight.player_poison_damage = 14;
  // The player is still held, so the web is skipped and the only roll is the venom's. 14 + 4 is
  // cut to 15.
  rolls({0});
  huge_spider_steps();
  EXPECT_EQ(fight.player_poison_damage, 15);
  EXPECT_EQ(fight_state.held_turns, 9);
}

TEST_F(AnimalAbilities, OnlyTheFirstSpiderWebs) {
  // Instance 1 is the second spider. The web looks only at the first, which is not acting.
  acting(9, 1, 1);
  huge_spider_steps();
  EXPECT_EQ(fight_state.player_held, 1);
}

TEST_F(AnimalAbilities, ADropBearHidesAtDistanceThreeButNeverAtTwo) {
  CreatureRecord& bear = animal(2, 2);
  bear.hide_skill = 10;
  rolls({1});
  enemy_turn_pass();
  EXPECT_EQ(bear.hide_state, 1);
  // Drops any roll the first pass did not use, so it cannot shift the next list.
  platform::clear_rolls();
  screen();
  // The same bear one step further away, with its turn state put back, now hides.
  bear.distance = 3;
  bear.turn_state = 1;
  rolls({1, 0});
  enemy_turn_pass();
  EXPECT_EQ(screen(), "The drop bear melts into the shadows.\n");
  EXPECT_EQ(bear.hide_state, 2);
}

TEST_F(AnimalAbilities, TheCrocodileSinksIntoTheWater) {
  CreatureRecord& croc = animal(5, 4);
  croc.hide_skill = 14;
  rolls({2, 0});
  enemy_turn_pass();
  EXPECT_EQ(screen(), "The ael crocodile sinks into the water.\n");
  EXPECT_EQ(croc.hide_state, 2);
}

}  // namespace
