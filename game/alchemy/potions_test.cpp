// Potions: the command's matching, drinks with their caps, the Ouch line and the cure, grey boosts, coatings on hits.
#include "alchemy/potions.h"

#include <gtest/gtest.h>

#include <string>

#include "alchemy/alchemy.h"
#include "alchemy/alchemy_links.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/creatures.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Each test starts with full health and stamina of 30 and mana of 10, so that caps and losses can
// be worked out by hand. The helpers set up a slot or a weapon, feed typed lines to use_potion and
// hand back what was printed.
class Potions : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 30;
    player.stamina = player.stamina_max = 30;
    player.mana = player.mana_max = 10;
  }
  static PotionRecord& slot(int n) { return potion_slots[n - 1]; }
  // Sets only state, name and charges. Other fields keep what the slot held, so a test adds the
  // effects it needs.
  static PotionRecord& own(int n, std::string_view name, int charges) {
    PotionRecord& p = slot(n);
    p.slot_state = 2;
    p.name = std::string(name);
    p.charges = charges;
    return p;
  }
  std::string use(std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends(use_potion);
    return screen();
  }
  // Both settings are needed: the location decides which weapon is coated, while player.main_hand
  // is what the typed apply line is matched against.
  static WeaponRecord& longsword_in_hand() {
    WeaponRecord& w = *find_by_id(weapons, "longsword 1a");
    w.location = "in main hand";
    player.main_hand = "longsword";
    return w;
  }
};

using harness::has;

// 25 + 12 would be 37, so health stops at 30. "Cancel" with a capital is not the command and is
// refused as an unknown name, after which the loop reads "Red".
TEST_F(Potions, DrinksAreCappedAndTheLastDrinkFreesTheSlot) {
  PotionRecord& red = own(3, "Red", 2);
  red.health_restored = 12;
  player.health = 25;
  std::string text = use({"Cancel", "Red"});
  EXPECT_TRUE(has(text, "You do not have a potion named that."));
  EXPECT_TRUE(has(text, "You drink some of the potion, it restores some health and some stamina.\n"));
  EXPECT_EQ(player.health, 30);
  text = use({"Red"});
  EXPECT_TRUE(has(text, "You drink down the last of the potion"));
  EXPECT_EQ(slot(3).slot_state, 1);
  EXPECT_EQ(slot(3).name, "apple");
  EXPECT_EQ(slot(3).value, 1);
  // The freed slot has lost its name, so "Red" finds nothing and the plain "cancel" ends the
  // dialogue.
  EXPECT_TRUE(has(use({"Red", "cancel"}), "You do not have a potion named that."));
}

// Free slots are called "apple" too, and those ahead of slot 40 would win a plain search from the
// start. The rise from 20 to 21 shows that the owned one was drunk.
TEST_F(Potions, OwnedPotionsAreFoundBeforeFreeSlotsOfTheSameName) {
  own(40, "apple", 2).health_restored = 1;
  player.health = 20;
  EXPECT_TRUE(has(use({"apple"}), "You drink some of the potion"));
  EXPECT_EQ(player.health, 21);
}

TEST_F(Potions, APoisonDrunkSaysOuchAndTheAntidoteCures) {
  PotionRecord& green = own(26, "Green", 2);
  green.health_restored = 1;
  green.coating_damage = 6;
  EXPECT_TRUE(has(use({"Green"}), "Ouch, you feel twinges in your stomach, this did you more harm than good.\n"));
  // 30 + 1 restored - 6 harm = 25.
  EXPECT_EQ(player.health, 25);
  PotionRecord& cure = own(6, "Cure", 2);
  cure.poison = 3;
  // Quality 25 removes 25 / 10 + 1 = 3 turns, just the 3 set below, so a single drink ends the
  // poisoning.
  cure.quality = 25;
  fight.player_poisoned = 2;
  fight.player_poison_turns = 3;
  const std::string text = use({"Cure"});
  EXPECT_TRUE(has(text, "You feel the potion curing your poison.\nYou manage to shake off the poison!\n")) << text;
  EXPECT_EQ(fight.player_poisoned, 1);
}

// The refused drink outside combat costs no charge, so both charges are still there for the two
// drinks that follow.
TEST_F(Potions, GreyPotionsNeedAFightAndWearOffWhatTheyAdded) {
  PotionRecord& grey = own(52, "Shade", 2);
  grey.boost_1 = 7;
  grey.boost_2 = 5;
  grey.boost_3 = 4;
  EXPECT_TRUE(has(use({"Shade"}), "You need to be in combat to use this potion.\n"));
  // The hook outlives this test, so it is put back once the drinks are done.
  auto saved = alchemy_links().in_combat;
  alchemy_links().in_combat = [] { return true; };
  use({"Shade"});
  use({"Shade"});
  alchemy_links().in_combat = saved;
  // Two drinks of 7 each. The wear-off must remove all 14, although the slot was reset by the
  // second drink.
  EXPECT_EQ(player.skill_hiding, 14);
  EXPECT_EQ(slot(52).slot_state, 1);
  grey_potion_wear_off();
  EXPECT_EQ(screen(), "The effects of the grey potion have worn off.\n");
  EXPECT_EQ(player.skill_hiding, 0);
  EXPECT_EQ(player.skill_backstab, 0);
}

TEST_F(Potions, PoisonOnALongswordAgainstARatThenTheFade) {
  WeaponRecord& sword = longsword_in_hand();
  PotionRecord& poison = own(27, "Venom", 1);
  poison.duration = 3;
  poison.coating_damage = 4;
  // The first line has two spaces before the weapon and is refused; the second matches and uses
  // the only charge.
  EXPECT_TRUE(has(use({"apply Venom on  longsword", "apply Venom on longsword"}),
                  "You apply the last of the thick liquid to your weapon.\n"));
  EXPECT_EQ(sword.coating_kind, 1);
  EXPECT_EQ(slot(27).slot_state, 1);
  undead_2.engaged = "no";
  // Duration 3 gives hits 1 to 3 a damage of 5 + 4 = 9. The third still adds its 4 and then fades,
  // and the fourth stays at 5 with nothing printed about poison.
  for (int hit = 1; hit <= 4; ++hit) {
    combat_rolls.damage_dealt = 5;
    weapon_coating_on_hit();
    const std::string text = screen();
    EXPECT_EQ(combat_rolls.damage_dealt, hit <= 3 ? 9 : 5) << hit;
    EXPECT_EQ(has(text, "Poison glistens on your weapon.\n"), hit <= 3) << hit;
    EXPECT_EQ(has(text, "The poison has faded from your weapon.\n"), hit == 3) << hit;
  }
  EXPECT_EQ(sword.coating_damage, 0);
}

// The second hit adds nothing, yet it takes the duration from 1 to 0, so the oil fades on a foe it
// could not harm. The kind then returns to 1.
TEST_F(Potions, HolyOilShinesOnASkeletonAndDoesNothingToAGoblin) {
  WeaponRecord& sword = longsword_in_hand();
  sword.coating_duration = 2;
  sword.coating_damage = 5;
  sword.coating_kind = 2;
  undead_2.engaged = "yes";
  combat_rolls.damage_dealt = 0;
  weapon_coating_on_hit();
  EXPECT_EQ(screen(), "Holy oil shines on your weapon.\n");
  EXPECT_EQ(combat_rolls.damage_dealt, 5);
  undead_2.engaged = "no";
  weapon_coating_on_hit();
  EXPECT_EQ(screen(), "Holy oil has no effect on non-undead.\nThe holy oil has faded from your weapon.\n");
  EXPECT_EQ(combat_rolls.damage_dealt, 5);
  EXPECT_EQ(sword.coating_kind, 1);
}

// The line is accepted because it names the weapon in hand, and a charge is spent, but a shortbow
// is not among the coatable kinds and stays uncoated.
TEST_F(Potions, OnlyCoatableWeaponsTakeTheCoating) {
  WeaponRecord& bow = *find_by_id(weapons, "shortbow 1a");
  bow.location = "in main hand";
  player.main_hand = "shortbow";
  own(36, "Oil", 2).holy_oil = 2;
  EXPECT_TRUE(has(use({"apply Oil on shortbow"}), "You apply some of the thick liquid to your weapon.\n"));
  EXPECT_EQ(bow.coating_kind, 0);
}

}  // namespace
