// The orks' own steps with queued rolls: rage, heal, the warlock's spells and summons, the assassin's hiding.
#include <gtest/gtest.h>

#include "combat/combat_actions.h"
#include "combat/creature_placing.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "combat/kind_hooks.h"
#include "platform/dice.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

class OrkAbilities : public harness::GameTest {
 protected:
  // The harness is set up first, then the values these tests count on: a location for placing
  // creatures, health enough to outlast the hits, and mana above the 10 the drain asks for.
  void SetUp() override {
    GameTest::SetUp();
    world.location = "southern trail start";
    player.health = player.health_max = 200;
    player.mana = 50;
  }
  // For tests that run enemy_turn_pass and let the creature come to its turn by itself.
  CreatureRecord& ork(int kind, int distance = 1, int instance = 0) {
    return place_in_room(F::ork, kind, distance, instance);
  }
  // For tests that call a step directly and so need a creature already in its turn.
  CreatureRecord& acting(int kind, int distance = 1) { return place_acting(F::ork, kind, distance); }
};

constexpr std::string_view roar =
    "The ork berserker roars in fury, his muscles bulging as he enters a berserk state, increasing his damage!\n";

TEST_F(OrkAbilities, TheBerserkerRagesOnlyAtAThirdOfItsHealthNextToThePlayer) {
  struct Case {
    int health, distance, roll;
    bool roars;
  };
  // The limit is 60 / 3 = 20. Each later case breaks one condition of the first: one health point
  // too many, one step too far, a roll that misses.
  for (const Case c : {Case{20, 1, 0, true}, Case{21, 1, 0, false}, Case{20, 2, 0, false}, Case{20, 1, 1, false}}) {
    CreatureRecord& b = acting(4, c.distance);
    b.health = c.health;
    b.health_max = 60;
    b.spell_charges = 4;
    // The fixture is set up once for all four cases, so the buff of the roaring case has to be
    // cleared by hand.
    fight_state.monster_buff_damage = 0;
    rolls({c.roll});
    ork_berserker_buffs();
    EXPECT_EQ(screen() == roar, c.roars) << c.health << " " << c.distance;
    EXPECT_EQ(fight_state.monster_buff_damage, c.roars ? 6 : 0);
    EXPECT_EQ(b.spell_charges, c.roars ? 3 : 4);
    // Cases stopped by health or distance never draw, and their roll would otherwise be left for
    // the next case.
    platform::clear_rolls();
  }
}

// The thug stands at exactly half health, the highest value that still counts as badly wounded.
TEST_F(OrkAbilities, TheShamanHealsTheFirstBadlyWoundedOrkPastItsMaximumAndEndsItsTurn) {
  CreatureRecord& thug = ork(1);
  thug.readiness = 0;
  thug.present = 1;
  thug.health = 10;
  thug.health_max = 20;
  CreatureRecord& shaman = ork(6, 3);
  shaman.spell_charges = 7;
  // The 0 passes the one-in-six check, the 4 is the heal: 10 + 4 + 8 = 22, two over the maximum.
  rolls({0, 4});
  enemy_turn_pass();
  EXPECT_NE(screen().find("The ork shaman growls and waves a hand at the ork thug, a green glow heals some of its "
                          "wounds.\n"),
            std::string::npos);
  EXPECT_EQ(thug.health, 22);
  EXPECT_EQ(shaman.spell_charges, 6);
  EXPECT_EQ(shaman.turn_state, 3);
  // Still at 3, because the cast ended the turn before the shaman could close in.
  EXPECT_EQ(shaman.distance, 3);
  // Back at 1 after the turn was closed, while monster_special_done keeps its 2.
  EXPECT_EQ(fight_state.monster_spell_cast, 1);
  EXPECT_EQ(fight_state.monster_special_done, 2);
}

TEST_F(OrkAbilities, AWarlocksSummonBringsHellHound1aWhoActsInTheSamePass) {
  CreatureRecord& warlock = ork(9, 2);
  warlock.spell_charges = 10;
  // The first 0 picks the summon, the second a hound. With both hounds away, slot 0 is the one
  // that comes.
  rolls({0, 0});
  enemy_turn_pass();
  const std::string shown = screen();
  const auto summoned =
      shown.find("A terrifying hell hound materializes beside the ork warlock, ready to wreak havoc on its enemies!\n");
  ASSERT_NE(summoned, std::string::npos) << shown;
  // The search starts at the arrival, so a line printed before the summon cannot satisfy it.
  EXPECT_NE(shown.find("The hell hound", summoned), std::string::npos) << shown;
  const CreatureRecord& hound = creature_instance(F::demon, 2, 0);
  EXPECT_EQ(hound.room, world.location);
  EXPECT_EQ(hound.turn_state, 3);
  EXPECT_EQ(warlock.spell_charges, 9);
  EXPECT_EQ(warlock.turn_state, 3);
}

TEST_F(OrkAbilities, AChaosBoltIgnoresTheShieldAndASaveHalvesIt) {
  CreatureRecord& warlock = acting(9);
  warlock.spell_charges = 5;
  player.shields = 3;
  player.dex_bonus = 0;
  player.armour = 0;
  // The 2 picks the bolt, the 5 makes 15 damage, and the 9 is just enough to save: 15 / 2 = 7.
  rolls({2, 5, 9});
  ork_warlock_steps();
  const std::string shown = screen();
  EXPECT_NE(shown.find("it ignores your armour dealing 7 damage!\nYou managed to evade some of the damage!\n"),
            std::string::npos)
      << shown;
  EXPECT_EQ(player.health, 193);
  // Unchanged shields show that the damage went straight to health.
  EXPECT_EQ(player.shields, 3);
  EXPECT_EQ(warlock.spell_charges, 4);
}

// The summon's own draw picks the next spell when no demon comes: a 2 with the stalker already here is a bolt.
TEST_F(OrkAbilities, ASummonThatBringsNoDemonHandsItsDrawOnToTheNextSpell) {
  CreatureRecord& warlock = acting(9);
  // More than 2 charges are needed, or the first 0 would be rolled again instead of trying a
  // summon.
  warlock.spell_charges = 5;
  place_in_room(F::demon, 5, 3);
  player.dex_bonus = 0;
  player.armour = 0;
  // The 0 picks the summon and the 2 asks for the stalker, who is here already. The same 2 then
  // selects the bolt, with 5 and 9 as its damage and save.
  rolls({0, 2, 5, 9});
  ork_warlock_steps();
  const std::string shown = screen();
  EXPECT_EQ(shown.find("materializes"), std::string::npos) << shown;
  EXPECT_NE(shown.find("it ignores your armour dealing 7 damage!\n"), std::string::npos) << shown;
  EXPECT_EQ(player.health, 193);
  // An empty queue shows that all four rolls were used and none was drawn for a second choice of
  // spell.
  EXPECT_EQ(platform::queued_rolls(), 0);
}

TEST_F(OrkAbilities, AHiddenPlayerIsNeverBoltedOrDrained) {
  // Five charges stay under the 6 at which a 4 is rolled again, so the second call reaches the
  // check for hiding.
  acting(9).spell_charges = 5;
  world.hidden = 2;
  rolls({3});
  // A 1 means that no spell ended the turn.
  EXPECT_EQ(ork_warlock_steps(), 1);
  rolls({4});
  EXPECT_EQ(ork_warlock_steps(), 1);
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(player.health, 200);
  EXPECT_EQ(player.mana, 50);
}

TEST_F(OrkAbilities, AManaDrainAboveNineGivesTheWarlockACharge) {
  CreatureRecord& warlock = acting(9);
  warlock.spell_charges = 2;
  player.int_bonus = player.wis_bonus = 0;
  // The 4 picks the drain, the 7 makes it 16, and the 0 fails the save: 50 - 16 = 34 mana, and 2
  // charges become 3.
  rolls({4, 7, 0});
  ork_warlock_steps();
  EXPECT_EQ(player.mana, 34);
  EXPECT_EQ(warlock.spell_charges, 3);
  EXPECT_NE(screen().find("gaining an additional spell charge!\n"), std::string::npos);
}

// Covers both sides of the boundary: from distance 2 the assassin walks closer, from 3 it hides
// and stays where it is.
TEST_F(OrkAbilities, TheAssassinHidesFromDistanceThreeAndTheAttemptIsItsTurn) {
  CreatureRecord& assassin = ork(8, 2);
  assassin.hide_skill = 24;
  rolls({1});
  enemy_turn_pass();
  EXPECT_EQ(assassin.hide_state, 1);
  EXPECT_EQ(assassin.distance, 1);
  // Drops any roll the first pass left, so the second pass starts with its own two.
  platform::clear_rolls();
  // Called to throw away the first pass's text; the comparison below wants the hiding line alone.
  screen();
  assassin.distance = 3;
  // Puts the assassin back to where it can take a turn in the next pass.
  assassin.turn_state = 1;
  rolls({1, 0});
  enemy_turn_pass();
  EXPECT_EQ(screen(), "The ork assassin melts into the shadows.\n");
  EXPECT_EQ(assassin.hide_state, 2);
  EXPECT_EQ(assassin.distance, 3);
}

// Being spotted costs one chance to hide: the step lowers spotted from 2 to 1, leaves hide_state
// alone and returns 1, so the turn goes on.
TEST_F(OrkAbilities, ASpottedAssassinDoesNotHideInItsNextTurn) {
  CreatureRecord& assassin = acting(8, 4);
  assassin.spotted = 2;
  EXPECT_EQ(ork_assassin_hide_step(), 1);
  EXPECT_EQ(assassin.spotted, 1);
  EXPECT_EQ(assassin.hide_state, 1);
  EXPECT_EQ(screen(), "");
}

// Needs two passes: the first closes from 2 to 1 without a word, the second strikes and ends the
// hiding.
TEST_F(OrkAbilities, AHiddenAssassinClosesInSilentlyAndStrikesFromTheShadows) {
  CreatureRecord& assassin = ork(8, 2);
  assassin.hide_state = 2;
  assassin.attack = 60;
  enemy_turn_pass();
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(assassin.distance, 1);
  assassin.turn_state = 1;
  player.shields = 0;
  enemy_turn_pass();
  const std::string shown = screen();
  EXPECT_NE(shown.find("\nIt is the ork assassin's turn.\n"), std::string::npos) << shown;
  // Which line comes up is left open. Each of the four in assassin_from_hiding contains one of
  // these two phrases, so a new line there must contain one too.
  EXPECT_TRUE(shown.find("from the shadows") != std::string::npos || shown.find("behind you") != std::string::npos)
      << shown;
  EXPECT_EQ(assassin.hide_state, 1);
}

// The arrow text in the kind table has no closing dots; the expected output shows them added when
// it is printed.
TEST_F(OrkAbilities, AScoutsShotHasItsOwnTurnLine) {
  ork(2, 3);
  enemy_turn_pass();
  EXPECT_NE(screen().find("\nIt is the ork scout turn.\nWith a scream it looses an arrow directly at you.."),
            std::string::npos);
}

TEST_F(OrkAbilities, AfterARoarTheNextLandedOrkHitCarriesAndClearsTheRage) {
  CreatureRecord& thug = ork(1);
  thug.attack = 60;
  player.shields = 0;
  player.armour = 0;
  // Set by hand in place of a berserker's roar, which shows that the buff is shared: a thug
  // carries it.
  fight_state.monster_buff_damage = 6;
  enemy_turn_pass();
  EXPECT_EQ(fight_state.monster_buff_damage, 0);
  // More than 6 must be lost, so the hit did its own damage on top of the rage.
  EXPECT_LT(player.health, 200 - 6);
}

}  // namespace
