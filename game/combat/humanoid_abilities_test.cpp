// The humanoids' own steps with queued rolls: the thieves' road arrivals and thefts, the ogres' rage, potion and spells.
#include <gtest/gtest.h>

#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/creature_placing.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "combat/kind_hooks.h"
#include "tests/harness/game_test.h"
#include "text/colours.h"
#include "world/creatures.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

// Zeroed bonuses and perception leave the outcomes to the queued rolls, and 100 health lets a loss
// be read straight off the result.
class HumanoidAbilities : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "whispering clearing";
    player.health = player.health_max = 100;
    player.wis_bonus = player.con_bonus = player.dex_bonus = player.str_bonus = 0;
    player.skill_perception = 0;
  }
  // The steps under test take no arguments, so placing a humanoid here is also what makes it the
  // one that acts.
  CreatureRecord& acting(int kind, int distance, int instance = 0) {
    return place_acting(F::humanoid, kind, distance, instance);
  }
};

// The roll of 8 would take more than the purse holds, so the theft stops at 5 and the purse ends
// at 0 instead of wrapping below it.
TEST_F(HumanoidAbilities, ABrigandTakesNoMoreThanThePurseAndPaysItBackInItsDrop) {
  CreatureRecord& brigand = acting(1, 1);
  player.satoshi = 5;
  rolls({1, 0, 8});
  brigand_steal();
  EXPECT_EQ(screen(), "The brigand steals the last of your satoshi, 5 satoshi!\n");
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_EQ(brigand.stolen_satoshi, 5);
  // The kill takes no argument either. It works from the engagement marks and the current name, so
  // all of them must point at this brigand.
  brigand.engaged = "yes";
  current_name(F::humanoid) = "brigand";
  enemy_record(F::humanoid).engaged = "yes";
  player.engaged_with = "humanoid";
  rolls({0});
  kill_dispatch();
  EXPECT_NE(screen().find("The humanoid dropped 12 satoshi.\n"), std::string::npos);
  // The 5 stolen are part of the 12 dropped. The brigand's own count must then be cleared, or the
  // same money could be paid out again.
  EXPECT_EQ(brigand.stolen_satoshi, 0);
  EXPECT_EQ(player.satoshi, 12u);
}

TEST_F(HumanoidAbilities, ABanditsGuardRollAtItsValueFailsSilentlyAndAboveItAloud) {
  acting(0, 1);
  player.satoshi = 100;
  // The guard's value is 6 here. A roll equal to it fails without a word, 7 fails with a message,
  // and 5 gets through; the last roll of 4 then takes 4 + 1 = 5.
  rolls({1, 6});
  bandit_steal();
  EXPECT_EQ(screen(), "");
  rolls({1, 7});
  bandit_steal();
  EXPECT_EQ(screen(), "The bandit tries to steal from you but fails.\n");
  rolls({1, 5, 4});
  bandit_steal();
  EXPECT_EQ(screen(), "The bandit steals 5 satoshi from you!\n");
  EXPECT_EQ(player.satoshi, 95u);
  // For the bandit a purse of 4 already counts as empty. It gives up after the first roll, so no
  // guard or amount roll is queued.
  player.satoshi = 4;
  rolls({1});
  bandit_steal();
  EXPECT_EQ(screen(), "The bandit tries to steal satoshi from you but you have none left!\n");
}

TEST_F(HumanoidAbilities, AHiddenBrigandStealsMoreAndIsSeenAfterwards) {
  CreatureRecord& brigand = acting(1, 1);
  brigand.hide_state = 2;
  player.satoshi = 100;
  // A hidden theft is given four rolls where the open one above had three. Its message does not
  // name the thief, though the theft itself ends the hiding.
  rolls({1, 0, 0, 0});
  brigand_steal();
  EXPECT_EQ(screen(), "Something just made your pockets lighter, 6 satoshi was stolen from you!\n");
  EXPECT_EQ(brigand.hide_state, 0);
}

TEST_F(HumanoidAbilities, TheRoadThievesComeOnlyForABigPurse) {
  player.satoshi = 1500;
  rolls({1});
  bandit_appears();
  EXPECT_EQ(screen(), "");
  // A visit refused for the size of the purse may leave its roll in the queue, where the next
  // attempt would draw it first. The limit is strict: 1500 brings nobody and 1501 does.
  platform::clear_rolls();
  player.satoshi = 1501;
  rolls({1});
  bandit_appears();
  EXPECT_EQ(screen(), "A sneaky bandit appears, eyeing your satoshi!\n");
  EXPECT_EQ(creature_instance(F::humanoid, 0, 0).room, world.location);
  EXPECT_EQ(creature_instance(F::humanoid, 0, 0).readiness, 15);
  player.satoshi = 2501;
  rolls({1});
  brigand_appears();
  EXPECT_EQ(screen(), "A brigand steps out from behind a tree, eyeing your satoshi pouch!\n");
}

// The brute rages at a third of its full health or less: 85 / 3 is 28.3, so 28 qualifies and 29
// does not. At distance 2 it holds back even at 28.
TEST_F(HumanoidAbilities, TheOgreBruteRagesAt28Of85OnlyNextToThePlayer) {
  struct Case {
    int health, distance;
    bool rages;
  };
  for (const Case c : {Case{28, 1, true}, Case{29, 1, false}, Case{28, 2, false}}) {
    CreatureRecord& brute = acting(5, c.distance);
    brute.health = c.health;
    brute.health_max = 85;
    brute.spell_charges = 2;
    // The buff is shared between creatures and outlasts a step, so the first case's 6 would
    // otherwise show up in the cases that must not rage.
    fight_state.monster_buff_damage = 0;
    rolls({0});
    ogre_brute_steps();
    EXPECT_EQ(fight_state.monster_buff_damage, c.rages ? 6 : 0) << c.health << " " << c.distance;
    platform::clear_rolls();
  }
}

// One call does all three things. The potion adds 13 health, in keeping with 10 plus the roll of
// 3, and uses up one of the two. The rage needs no contact, unlike the brute's, as the warlord
// stands at distance 2.
TEST_F(HumanoidAbilities, TheWarlordDrinksBeforeItsRageAndRoarsUnlessThePlayerIsStunned) {
  CreatureRecord& warlord = acting(8, 2);
  warlord.health = 40;
  warlord.health_max = 150;
  warlord.potions = 2;
  warlord.spell_charges = 5;
  rolls({3, 0, 0});
  ogre_warlord_steps();
  EXPECT_EQ(warlord.health, 53);
  EXPECT_EQ(warlord.potions, 1);
  EXPECT_EQ(fight_state.monster_buff_damage, 10);
  EXPECT_EQ(fight_state.player_stunned, 2);
  EXPECT_EQ(fight_state.stun_turns, 2);
}

TEST_F(HumanoidAbilities, AgainstAHiddenPlayerTheOgreMageCastsOnlyTheTremor) {
  CreatureRecord& mage = acting(7, 3);
  mage.spell_charges = 12;
  world.hidden = 2;
  rolls({2, 3, 1, 8});
  ogre_mage_steps();
  EXPECT_NE(screen().find("The tremor was strong enough to damage you but you manage to keep your footing!\n"),
            std::string::npos);
  EXPECT_EQ(player.health, 98);
  // A single charge is gone, so one spell was cast in the whole step and nothing followed the
  // tremor.
  EXPECT_EQ(mage.spell_charges, 11);
}

TEST_F(HumanoidAbilities, InDeveloperModeTheTremorShowsTheFirstMagesChargesDistanceAndTheCast) {
  world.gm_mode = 1;
  CreatureRecord& mage = acting(7, 4);
  mage.spell_charges = 12;
  rolls({1});
  ogre_mage_steps();
  EXPECT_NE(screen().find("OGRE MAGE TREMOR\nOGRE MAGE-1a CHARGES = 12\nOGRE MAGE-1a DISTANCE = 4\n"
                          "OGRE MAGE SPELL WAS CAST = 1\nNO SPELL WAS CAST"),
            std::string::npos);
  // At 4 the tremor was out of reach and no charge was spent, so the count still reads 12. One
  // step closer the spell is cast and the flag line shows 2.
  mage.distance = 3;
  rolls({1, 8});
  ogre_mage_steps();
  EXPECT_NE(screen().find("OGRE MAGE-1a CHARGES = 12\nOGRE MAGE-1a DISTANCE = 3\nOGRE MAGE SPELL WAS CAST = 2\n"
                          "The ogre mage slams"),
            std::string::npos);
  // The same line is searched again within one colour, which checks how it is shown and not only
  // its words.
  EXPECT_NE(console.text_in(colour_code_to_attribute("la")).find("OGRE MAGE SPELL WAS CAST = 2"), std::string::npos);
  world.gm_mode = 0;
  ogre_mage_steps();
  // The search minds capitals, so it finds the developer lines but not the ordinary text, which
  // writes the name in small letters.
  EXPECT_EQ(screen().find("OGRE MAGE"), std::string::npos);
}

// Next to the player the mage can hold instead of strike. The special flag at 2 marks the turn as
// used, so the grab replaces the ordinary blow.
TEST_F(HumanoidAbilities, AnEarthGrabHoldsThePlayerAndTakesTheMagesBlow) {
  acting(7, 1).spell_charges = 12;
  rolls({2, 0});
  ogre_mage_steps();
  EXPECT_EQ(fight_state.player_held, 2);
  EXPECT_EQ(fight_state.held_turns, 3);
  EXPECT_EQ(fight_state.monster_special_done, 2);
}

}  // namespace
