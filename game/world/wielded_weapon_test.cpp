// The derived fighting values: wielded weapon, bare and improvised hands, shields, evasion and armour class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/attributes.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/reset.h"
#include "world/wielded_weapon.h"

namespace {

// Places items by writing straight to the global player and item records, runs
// evaluate_wielded_weapon or evaluate_worn_armour_class, then reads the results back from player
// and world. hold_main sets both sides of a wielded weapon: the item's location, and the player's
// main_hand, which takes the item's name and not its id. Tests with several rows either reset the
// world before each row or overwrite each input the row depends on, so that no row inherits from
// the one before.
class WieldedWeaponTest : public harness::GameTest {
 protected:
  void hold_main(const std::string& id) {
    find_by_id(weapons, id)->location = "in main hand";
    player.main_hand = find_by_id(weapons, id)->name;
    player.main_hand_used = 1;
  }
};

// The ids held are often a 1b or 1c copy, while main_hand carries only the name the copies share,
// so the expected numbers are those of the kind and not of the copy in hand. The crossbows expect
// damage 0 at strength 18, and the blaster's damage follows dexterity 16 instead of strength 10.
TEST_F(WieldedWeaponTest, WeaponValuesComeFromTheKindsFirstInstance) {
  struct Case {
    std::string held;
    int strength, dexterity;
    std::string main_hand;
    // attack_over_dex is what remains of the attack after the dexterity bonus is taken off; the
    // other columns are compared as they stand.
    int attack_over_dex, damage, jab, chop_seconds, ranged, weight;
  };
  const int str1 = attribute_bonus(1);
  // Pins the bonus that the longsword row below writes as a plain -7. As an ASSERT it stops the
  // test before the rows run on a wrong assumption.
  ASSERT_EQ(str1, -7);
  const std::vector<Case> cases = {
      {"longsword 1c", 1, 10, "longsword", 7, -7, 2, 5, 0, 10},
      {"player sword 1b", 10, 10, "player crafted sword", 1, attribute_bonus(10), 3, 5, 0, 2},
      {"light crossbow 1a", 18, 10, "light crossbow", 1, 0, 1, 6, 5, 9},
      {"heavy crossbow 1b", 18, 10, "heavy crossbow", 1, 0, 1, 6, 8, 12},
      {"blaster 1a", 10, 16, "blaster", 6, attribute_bonus(16), 1, 2, 6, 4},
      {"electrified longsword 1a", 12, 10, "electrified longsword", 8, attribute_bonus(12), 4, 5, 0, 10},
      {"farming tools 1b", 12, 12, "farming tools", 1, attribute_bonus(12), 1, 5, 0, 7},
  };
  for (const Case& c : cases) {
    // The reset has to come before the setup, or it could undo this row's attributes; it also
    // keeps the last row's weapon from staying marked as held.
    reset_world();
    player.strength = c.strength;
    player.dexterity = c.dexterity;
    hold_main(c.held);
    EXPECT_EQ(evaluate_wielded_weapon(), 0);
    EXPECT_EQ(player.main_hand, c.main_hand) << c.held;
    // For the blaster row this asks for attribute_bonus(16) + 6.
    EXPECT_EQ(player.attack, attribute_bonus(c.dexterity) + c.attack_over_dex) << c.held;
    EXPECT_EQ(player.damage, c.damage) << c.held;
    EXPECT_EQ(player.jab_damage, c.jab) << c.held;
    EXPECT_EQ(player.chop_seconds, c.chop_seconds) << c.held;
    EXPECT_EQ(player.ranged_damage, c.ranged) << c.held;
    EXPECT_EQ(player.weapon_weight, c.weight) << c.held;
  }
}

// The two skills get different values, 9 and 4, so picking the wrong one shows: farming tools must
// take the small axe skill and the longsword the one-handed edged skill.
TEST_F(WieldedWeaponTest, SkillFollowsTheRow) {
  player.skill_small_axe = 9;
  player.skill_one_handed_edged = 4;
  hold_main("farming tools 1a");
  evaluate_wielded_weapon();
  EXPECT_EQ(player.weapon_skill, 9);
  reset_world();
  // Set again because the reset stands between the two halves of the test.
  player.skill_one_handed_edged = 4;
  hold_main("longsword 1b");
  evaluate_wielded_weapon();
  EXPECT_EQ(player.weapon_skill, 4);
}

// Damage stays at 1 although strength 1 has a bonus of -7, so bare hands take no strength penalty
// here. The dagger in the off hand must lend none of its values and leaves the shield class at 1,
// as with no shield.
TEST_F(WieldedWeaponTest, BareHandsAndADaggerInTheOffHand) {
  player.strength = 1;
  player.dexterity = 14;
  player.skill_unarmed = 6;
  find_by_id(weapons, "dagger 1a")->location = "in off hand";
  player.off_hand = "dagger";
  player.off_hand_used = 1;
  evaluate_wielded_weapon();
  EXPECT_EQ(player.attack, attribute_bonus(14));
  EXPECT_EQ(player.weapon_skill, 6);
  EXPECT_EQ(player.damage, 1);
  EXPECT_EQ(player.chop_damage, 2);
  EXPECT_EQ(player.chop_seconds, 3);
  EXPECT_EQ(player.feint_damage, 0);
  EXPECT_EQ(player.weapon_weight, 1);
  EXPECT_EQ(world.shield_class, 1);
}

TEST_F(WieldedWeaponTest, SomethingThatIsNoWeaponGivesImprovisedValues) {
  player.strength = 18;
  player.str_bonus = -3;  // stale: an improvised evaluation does not refresh the bonuses
  // A skill of 5 set beforehand must survive, since the improvised path is expected to leave
  // weapon_skill alone.
  player.weapon_skill = 5;
  player.main_hand = "lantern";
  player.main_hand_used = 1;
  EXPECT_EQ(classify_main_hand(), 1);
  evaluate_wielded_weapon();
  EXPECT_EQ(player.attack, 1);
  EXPECT_EQ(player.damage, 1);
  EXPECT_EQ(player.jab_damage, 1);
  EXPECT_EQ(player.feint_seconds, 1);
  EXPECT_EQ(player.weapon_weight, 1);
  EXPECT_EQ(player.weapon_skill, 5);
  EXPECT_EQ(player.main_hand, "lantern");
  EXPECT_EQ(player.str_bonus, -3);
  // Carry weight is refreshed even here, from strength itself and not from the stale bonus: 18 * 4
  // + 20 = 92.
  EXPECT_EQ(player.carryweight, 18 * 4 + 20);
}

// Evasion is the skill divided by 3, 5 or 7 with the shield class, plus the dexterity bonus, less
// 0, 2 or 4. The division drops the remainder, so skill 20 gives 6, 4 and 2: the buckler ends at 2
// + dex and the kite shield at -2 + dex. The small shield counts as no shield at all.
TEST_F(WieldedWeaponTest, ShieldClassAndEvasion) {
  struct Case {
    std::string off_hand;
    int shield_class, evasion;
  };
  const int dex = attribute_bonus(12);
  const std::vector<Case> cases = {
      {"nothing", 1, 20 / 3 + dex},
      {"mithril buckler", 2, 20 / 5 + dex - 2},
      {"steel kite shield", 3, 20 / 7 + dex - 4},
      {"small shield", 1, 20 / 3 + dex},
  };
  for (const Case& c : cases) {
    player.dexterity = 12;
    player.skill_evasion = 20;
    player.strength = 10;
    player.off_hand = c.off_hand;
    // A stale value no row expects, so an evaluation that failed to write evasion could not pass
    // on the previous row's result.
    player.evasion = 99;
    evaluate_wielded_weapon();
    EXPECT_EQ(world.shield_class, c.shield_class) << c.off_hand;
    EXPECT_EQ(player.evasion, c.evasion) << c.off_hand;
    EXPECT_EQ(player.carryweight, 60);
  }
}

// Copies of one kind can differ here: light body suit 1a gives 2 while 1b gives 1. The helm row
// shows that mithril worn on the head leaves the class at 1.
TEST_F(WieldedWeaponTest, ArmourClassOfTheBodyArmourWorn) {
  struct Case {
    std::string worn;
    int armour_type;
  };
  const std::vector<Case> cases = {
      {"light body suit 1a", 2}, {"heavy body suit 1a", 4},   {"elven leather armour 1c", 2},
      {"mithril armour 1b", 3},  {"adamantine armour 1a", 4}, {"dragonplate armour 1c", 5},
      {"mithril helm 1a", 1},    {"light body suit 1b", 1},
  };
  for (const Case& c : cases) {
    reset_world();
    find_by_id(armour_pieces, c.worn)->location = c.worn.find("helm") == std::string::npos ? "on body" : "on head";
    EXPECT_EQ(evaluate_worn_armour_class(), 0);
    EXPECT_EQ(world.armour_type, c.armour_type) << c.worn;
  }
  // The last row left 1 behind, so starting from 3 shows that an unknown name in worn_body1
  // changes nothing instead of falling back to 1.
  world.armour_type = 3;
  player.worn_body1 = "a strange suit";
  evaluate_worn_armour_class();
  EXPECT_EQ(world.armour_type, 3);
}

}  // namespace
