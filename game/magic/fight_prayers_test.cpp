// The prayers as a fight meets them: Fenimyr's strike on a melee roll, Ele's help to a retreat and its aura of fear,
// Eloj's hand of death that the death save spends, and elent's might on a hit.
#include <gmock/gmock.h>

#include "combat/attack.h"
#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/creature_placing.h"
#include "combat/fight_state.h"
#include "magic/casting.h"
#include "magic/religion.h"
#include "tests/harness/game_test.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;

// Each test loads dice, writes the gods', religion or casting fields it needs, runs one fight step
// and compares the printed text and the state left behind. SetUp() zeroes several player terms, so
// that an expected roll is just the die plus the few terms a test names. screen() is expected to
// give only the text printed since its last call, so a test that first goes through a whole prayer
// has to read or drop that text before it compares a later step's output.
class FightPrayers : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    guilds.cleric_rank = 15;
    // With attack at 5 and the terms below at 0, a die of 3 makes a plain melee roll of 8.
    player.attack = 5;
    player.weapon_skill = 0;
    player.stamina_penalty = 0;
    player.skill_evasion = 0;
    player.armour = 0;
    // Left-over shrine blessings of these two gods would join the rolls, so a test that wants them
    // sets the count itself.
    for (GodRecord* god : {&god_fenimyr, &god_ele}) god->blessing_uses = 0;
  }
  // The step returns its result through combat_rolls, so the helper loads the die, runs it and
  // reads the field back.
  int melee_roll(int die) {
    rolls({die});
    melee_attack_roll();
    return combat_rolls.attack_roll;
  }
  int retreat_roll(int die) {
    rolls({die});
    roll_player_retreat();
    return fight_state.retreat_roll;
  }
};

constexpr std::string_view fenimyr_empowers = "Fenimyr's prayer empowers your attack, increasing your chance to hit.\n";
constexpr std::string_view fenimyr_wears_off = "The effect of Fenimyr's prayer wears off.\n";

TEST_F(FightPrayers, FenimyrsStrikeTrueRaisesMeleeRollsUntilItsAttacksAreSpent) {
  god_fenimyr.devotion = 10;
  // The god's name is queued before field_prayer() runs and asks for it.
  type("fenimyr");
  field_prayer();
  ASSERT_EQ(god_fenimyr.field_prayer_active, 2);
  ASSERT_GT(religion.strike_true_bonus, 0);
  // The prayer's own bonus only has to be positive. Two turns and a bonus of 4 replace its values
  // here so that the sums below are exact.
  god_fenimyr.prayer_turns = 2;
  religion.strike_true_bonus = 4;
  // Drops the prayer's own text, so the next comparison sees only what the roll prints.
  screen();
  EXPECT_EQ(melee_roll(3), 3 + 5 + 4);
  EXPECT_EQ(screen(), fenimyr_empowers);
  EXPECT_EQ(melee_roll(3), 3 + 5 + 4);
  // The second and last attack still gets the bonus and then ends the prayer, hence both lines in
  // one roll.
  EXPECT_EQ(screen(), std::string(fenimyr_empowers) + std::string(fenimyr_wears_off));
  EXPECT_EQ(god_fenimyr.field_prayer_active, 1);
  EXPECT_EQ(religion.strike_true_bonus, 0);
  EXPECT_EQ(melee_roll(3), 3 + 5);
  EXPECT_EQ(screen(), "");
}

TEST_F(FightPrayers, ElesPlainPrayerHelpsFourRetreatsByAThirdOfTheDevotion) {
  god_ele.devotion = 30;
  god_ele.blessing_uses = 4;
  for (int attempt = 1; attempt <= 4; ++attempt) {
    // A devotion of 30 gives 30 / 3 = 10 on top of the die, and the fifth roll finds no uses left.
    EXPECT_EQ(retreat_roll(2), 2 + 10);
    EXPECT_EQ(screen(), "Your prayer to Ele provides a bonus to retreating.\n");
  }
  EXPECT_EQ(retreat_roll(2), 2);
  EXPECT_EQ(screen(), "");
}

TEST_F(FightPrayers, TheLastSelfFearTurnAddsItsBonusAndEndsARunningAuraSilently) {
  god_ele.field_prayer_active = 2;
  god_ele.fear_turns = 1;
  religion.self_fear_bonus = 5;
  god_ele.combat_prayer_active = 2;
  god_ele.prayer_turns = 3;
  EXPECT_EQ(retreat_roll(1), 1 + 5);
  EXPECT_EQ(screen(), "Your prayer of self-fear has worn off.\nYou no longer feel confident in retreating.\n");
  EXPECT_EQ(god_ele.field_prayer_active, 1);
  // The aura still had three turns. They are gone although the text above, which must match whole,
  // has no line about the aura.
  EXPECT_EQ(god_ele.prayer_turns, 0);
  EXPECT_EQ(retreat_roll(1), 1);
}

TEST_F(FightPrayers, TheAuraOfFearPutsAWeakFoeToFlightAndOnlyARatsFlightSpendsItsRounds) {
  world.location = "whispering clearing";
  god_ele.combat_prayer_active = 2;
  god_ele.prayer_turns = 2;
  god_ele.prayer_power = 6;
  religion.fear_aura_power = 10;
  CreatureRecord& rat = place_acting(CreatureFamily::rat, 1, 3);
  rat.health = 5;
  rolls({4});
  EXPECT_EQ(fear_retreat_test(), 2);
  EXPECT_EQ(screen(), "The wave of terror from your aura of fear washes over your foe.\n");
  EXPECT_EQ(rat.fleeing, 2);
  // The die is 4 both times, so one more point of health is what the test changes between flight
  // and hesitation.
  rat.health = 6;
  rolls({4});
  EXPECT_EQ(fear_retreat_test(), 0);
  EXPECT_EQ(screen(), "Ele's aura of fear causes the monster to hesitate but it does not retreat.\n");
  EXPECT_EQ(rat.fleeing, 1);
  EXPECT_EQ(rat.turn_state, 3);
  EXPECT_EQ(god_ele.prayer_turns, 2);

  // With prayer_power at 6 an argument of 1 comes back as 7 on both remaining turns, then as 1
  // once the aura has ended.
  EXPECT_EQ(aura_of_fear_tick(1), 7);
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(aura_of_fear_tick(1), 7);
  EXPECT_EQ(screen(), "Your prayer of aura of fear has worn off.\n");
  EXPECT_EQ(god_ele.combat_prayer_active, 1);
  EXPECT_EQ(aura_of_fear_tick(1), 1);
}

TEST_F(FightPrayers, ElojsHandOfDeathArmsTheDeathSaveOnce) {
  god_eloj.devotion = 40;
  type("eloj");
  field_prayer();
  EXPECT_THAT(screen(), HasSubstr("You feel a tight chill around your heart as if a hand of death has grasped it.\n"));
  ASSERT_EQ(god_eloj.field_prayer_active, 2);
  // 40 / 9 is 4 in whole numbers, so the revival must restore at least 24 health.
  EXPECT_GE(god_eloj.revive_health, 20 + 40 / 9);
  player.health = -3;
  const int balance = combat_rolls.balance;
  EXPECT_EQ(eloj_death_save(), 1);
  EXPECT_EQ(player.health, god_eloj.revive_health);
  EXPECT_EQ(combat_rolls.balance, balance + 22);
  EXPECT_THAT(screen(), HasSubstr("The God Eloj grips your heart as you fall to deaths embrace"));
  EXPECT_EQ(eloj_death_save(), 0);
}

TEST_F(FightPrayers, FenimyrsBlessingLeavesAtLeastOneDamageForThreeHits) {
  god_fenimyr.blessing_uses = 3;
  god_fenimyr.devotion = 30;
  for (int hit = 1; hit <= 3; ++hit) {
    // The reduction works on this field in place, so the damage is put back to 5 before each hit.
    combat_rolls.player_damage_taken = 5;
    fenimyr_blessing_reduction();
    EXPECT_EQ(combat_rolls.player_damage_taken, 1);
    EXPECT_EQ(screen(), "Fenimyr's blessing reduces the damage you take.\n");
  }
  combat_rolls.player_damage_taken = 5;
  fenimyr_blessing_reduction();
  EXPECT_EQ(combat_rolls.player_damage_taken, 5);
}

TEST_F(FightPrayers, ElentsMightAddsItsElementDamageUntilItFades) {
  casting.elent_might_active = 2;
  // damage_additions() changes damage_dealt in place. Starting from 5 each time makes two hits
  // differ only by the might.
  const auto hit = [] {
    combat_rolls.damage_dealt = 5;
    damage_additions();
    return combat_rolls.damage_dealt;
  };
  const int with_might = hit();
  casting.elent_might_damage = 0;
  EXPECT_EQ(hit(), with_might - 1);
  // Set back to 1 so that the 0 expected below can only come from elent_fades().
  casting.elent_might_damage = 1;
  elent_fades();
  EXPECT_EQ(casting.elent_might_damage, 0);
  EXPECT_EQ(casting.elent_might_active, 1);
}

}  // namespace
