// The demons with queued rolls: the auras against the resistances, the casters' bolts and the portals they open.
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

// Drives the demon hooks with a fixed player and queued dice, so that messages, health and charges
// can be compared exactly. Some tests call a step function directly on a demon placed as acting.
// Others run the whole enemy_turn_pass, which also covers how the steps join the strike that
// follows them.
class DemonAbilities : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "whispering clearing";
    player.health = player.health_max = 100;
    // With no resistance the aura table's values are lost in full; a test raises only what it
    // needs.
    player.fire_resistance = player.shadow_resistance = 0;
    player.dex_bonus = 0;
    player.armour = 0;
    player.shields = 0;
  }
  CreatureRecord& demon(int kind, int distance, int instance = 0) {
    return place_in_room(F::demon, kind, distance, instance);
  }
  CreatureRecord& acting(int kind, int distance) { return place_acting(F::demon, kind, distance); }
};

constexpr std::string_view surrounds = "The demons aura surrounds it!\n";

TEST_F(DemonAbilities, TheAurasBurnWithinDistanceTwoLessTheResistances) {
  struct Case {
    int kind, distance, fire, shadow, health_after;
    std::string_view after;
  };
  // The pair of kind 2 cases brackets the reach: distance 2 burns for 1, distance 3 prints
  // nothing. The last case has both parts at exactly 0, so only the opening line appears.
  for (const Case c :
       {Case{2, 2, 0, 0, 99, "Its aura of fire damages you!\n"}, Case{2, 3, 0, 0, 100, ""},
        Case{7, 1, 5, 0, 100, "Its aura of fire damages you!\n"}, Case{7, 1, 6, 0, 100, "You resist all the damage.\n"},
        Case{9, 1, 7, 0, 97, "You resist all fire damage.\nIts aura of fire and shadow damages you!\n"},
        Case{9, 1, 6, 3, 100, ""}}) {
    player.health = 100;
    player.fire_resistance = c.fire;
    player.shadow_resistance = c.shadow;
    CreatureRecord& d = acting(c.kind, c.distance);
    // Empties the screen so that the text read after the step belongs to this case alone.
    screen();
    rolls({0});
    demon_aura_steps();
    const std::string shown = screen();
    if (c.distance <= 2) EXPECT_EQ(shown, std::string(surrounds) + std::string(c.after)) << c.kind << " " << c.fire;
    else EXPECT_EQ(shown, "");
    EXPECT_EQ(player.health, c.health_after) << c.kind << " " << c.fire;
    // demon_auras takes the lowest matching kind first, so a demon left acting could answer in
    // place of a later case's higher kind.
    d.turn_state = 1;
    // The aura path rolls no dice, so the queued 0 would otherwise be left for the next case.
    platform::clear_rolls();
  }
}

TEST_F(DemonAbilities, AnImpHasNoAura) {
  demon(0, 1);
  rolls({3});
  enemy_turn_pass();
  EXPECT_EQ(screen().find("aura"), std::string::npos);
}

TEST_F(DemonAbilities, AnAbyssSorcerersFiendTakesItsStrikeAndActsInTheSamePass) {
  CreatureRecord& sorcerer = demon(8, 1);
  sorcerer.spell_charges = 18;
  // 9 exceeds both parts of the sorcerer's aura, 3 fire and 1 shadow, so the aura costs no health.
  player.fire_resistance = 9;
  player.shadow_resistance = 9;
  // 3 lies in the sorcerer's summoning range of 3 to 5.
  rolls({3});
  enemy_turn_pass();
  const std::string shown = screen();
  const auto portal = shown.find("A fiery red portal appears and a demonic fiend claws its way through!\n");
  ASSERT_NE(portal, std::string::npos) << shown;
  // The turn line comes after the portal because run_slot runs the step hook before the attack;
  // the missing attack roll below shows that the strike was given up.
  EXPECT_NE(shown.find("\nIt is the abyss sorcerer's turn.\n", portal), std::string::npos);
  EXPECT_EQ(shown.find("The abyss sorcerer attack roll was"), std::string::npos);
  EXPECT_EQ(creature_instance(F::demon, 3, 0).room, world.location);
  EXPECT_EQ(sorcerer.spell_charges, 17);
}

TEST_F(DemonAbilities, AnInfernoMagesFireBoltIsHalvedBeforeTheResistance) {
  // Distance 3 is outside the aura's reach, which leaves the bolt as the only damage.
  CreatureRecord& mage = acting(6, 3);
  mage.spell_charges = 8;
  player.fire_resistance = 1;
  // The 2 picks the fire bolt in spell_roll(4); the other two are left for creature_bolt.
  rolls({2, 9, 10});
  inferno_mage_steps();
  EXPECT_NE(screen().find("The inferno mage hurls a fire bolt at you from its staff, dealing 5 damage!\n"
                          "You managed to evade some of the damage!\n"),
            std::string::npos);
  EXPECT_EQ(mage.spell_charges, 7);
}

TEST_F(DemonAbilities, ADemonNobleCallsOnlyKnights1aAnd1b) {
  CreatureRecord& noble = acting(9, 4);
  noble.spell_charges = 15;
  // With the first knight already in the room, the search has to pass on to instance 1.
  creature_instance(F::demon, 7, 0).room = world.location;
  // 3 selects the portal out of six, then 0 passes the one-in-four test.
  rolls({3, 0});
  demon_noble_steps();
  EXPECT_NE(screen().find("A black portal rimmed with fire appears and a demon knight strides through!\n"),
            std::string::npos);
  EXPECT_EQ(creature_instance(F::demon, 7, 1).room, world.location);
  EXPECT_EQ(noble.spell_charges, 13);
  // A noble's portal leaves this at 1, so its strike is not cancelled as the sorcerer's is.
  EXPECT_EQ(fight_state.monster_special_done, 1);
}

}  // namespace
