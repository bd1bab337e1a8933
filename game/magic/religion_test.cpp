// Religion on fixtures: the devotion cap and clamps, place powers, the shrine, field and combat prayers and the boosts.
#include <gmock/gmock.h>

#include "locations/locations_state.h"
#include "magic/magic.h"
#include "magic/religion.h"
#include "tests/harness/game_test.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// Gives the tests one way to run any prayer: pray_in takes the prayer as a function pointer, so
// the shrine, field and combat prayers are driven alike and only the text of that one prayer is
// returned.
class ReligionTest : public harness::GameTest {
 protected:
  // A prayer whose god is typed at the spoken-word prompt.
  std::string pray_in(void (*prayer)(), std::string_view god) {
    // The answer is queued before the call, because the prayer reads it while it runs.
    type(god);
    // Drops what earlier steps printed, so that the returned text belongs to this prayer alone.
    screen();
    prayer();
    return screen();
  }
};

// At rank 10 the cap depends on the class, while at rank 0 both classes tried get the plain 100.
TEST_F(ReligionTest, TheDevotionCapByRankAndClass) {
  struct Case {
    std::string_view class_name;
    unsigned rank;
    int cap;
  };
  for (const Case& c : {Case{"Cleric", 10, 150}, Case{"Holy Sentinel", 10, 180}, Case{"Preacher", 10, 200},
                        Case{"Cleric", 0, 100}, Case{"Fighter", 0, 100}}) {
    player.class_name = std::string(c.class_name);
    guilds.cleric_rank = c.rank;
    update_devotion_cap();
    EXPECT_EQ(religion.player_devotion_cap, c.cap) << c.class_name;
  }
}

// One value starts above the range and one below, so both ends are tested: 140 comes down to 100
// and -3 goes up to 1.
TEST_F(ReligionTest, ClampingBringsEveryDevotionBetweenOneAndTheCap) {
  guilds.cleric_rank = 0;
  god_kydral.devotion = 140;
  god_ele.devotion = -3;
  clamp_devotions();
  EXPECT_EQ(god_kydral.devotion, 100);
  EXPECT_EQ(god_ele.devotion, 1);
}

// The cases depend on their order. The first stores 7 from slot 1, the next three match nothing
// and must leave that 7 in place, and only the last replaces it with the 5 of slot 0. A wrong key
// reaches the lookup as god number 0.
TEST_F(ReligionTest, ThePlaceLookupNeedsAnExactZoneAndKey) {
  god_kydral.place_power = {5, 7, 9, 1, 1, 1, 1, 1};
  struct Case {
    std::string_view zone, key;
    int power;
  };
  for (const Case& c : {Case{"town of tenate", "kydral", 7}, Case{"town of tenate - inside church", "kydral", 7},
                        Case{"thornwick village", "Kydral", 7}, Case{"thornwick village", "kydral ", 7},
                        Case{"thornwick village", "kydral", 5}}) {
    world.zone = std::string(c.zone);
    place_god_power_lookup(god_number(c.key));
    EXPECT_EQ(religion.place_god_power, c.power) << c.zone << "/" << c.key;
  }
}

// The roll is fixed at 0, the lowest, to show that devotion alone carries the prayer. The god's
// name is typed in capitals with a trailing space and must still be understood.
TEST_F(ReligionTest, AShrinePrayerToLarosAtFortyNineAlwaysSucceeds) {
  world.kneeling = 2;
  god_laros.devotion = 49;
  god_naej_cul.devotion = god_ori.devotion = 10;
  rolls({0});
  const std::string t = pray_in(shrine_prayer, "LAROS ");
  EXPECT_THAT(t, HasSubstr("You feel a surge of shadows and stealth, your stealing will be blessed today.\n"));
  EXPECT_EQ(god_laros.devotion, 44);
  EXPECT_EQ(god_laros.blessing_uses, 4);
  EXPECT_EQ(god_naej_cul.devotion, 8);
  EXPECT_EQ(religion.prayed_today, 2);
}

// The same prayer is said in two places: in the chapel it leaves the devotion at 30, in the church
// it brings the blessing.
TEST_F(ReligionTest, NaejCulHearsTheShrineOnlyInTheTwoChurches) {
  world.kneeling = 2;
  world.location = "inside thornwick chapel";
  god_naej_cul.devotion = 30;
  const std::string t = pray_in(shrine_prayer, "naej-cul");
  EXPECT_THAT(t, EndsWith("......\nYou pray unto the heavens with no idea whether or not you were heard.\n"));
  EXPECT_EQ(god_naej_cul.devotion, 30);
  // Puts the day's prayer flag back to off so that the second prayer starts afresh within the same
  // test.
  religion.prayed_today = 1;
  world.location = "esora village - inside church";
  rolls({19});
  pray_in(shrine_prayer, "naej-cul");
  // Written as a sum to show the two steps: 30 rises by 2, then the answered prayer costs 6,
  // leaving 26.
  EXPECT_EQ(god_naej_cul.devotion, 32 - 6);
  EXPECT_EQ(religion.farming_blessing_active, 2);
  // The day's reset must end the blessing and also take back the farming skill that came with it.
  daily_prayer_reset();
  EXPECT_EQ(religion.farming_blessing_active, 1);
  EXPECT_EQ(player.skill_farming, 0);
}

// Devotion moves from one god to its opponent's rival even when the prayer fails: Baelog goes from
// 10 to 13 and Eloj from 10 to 7, and neither change is undone.
TEST_F(ReligionTest, AFailedShrineRollKeepsItsShiftAndShowsTwoRowsOfDots) {
  world.kneeling = 2;
  god_baelog.devotion = 10;
  god_eloj.devotion = 10;
  rolls({0});
  const std::string t = pray_in(shrine_prayer, "baelog");
  EXPECT_THAT(t, EndsWith("......\n......\nYou pray unto the heavens with no idea whether or not you were heard.\n"));
  EXPECT_EQ(god_baelog.devotion, 13);
  EXPECT_EQ(god_eloj.devotion, 7);
}

// Runs three gods' field prayers on one player, so each part builds on the state left by the one
// before.
TEST_F(ReligionTest, FieldPrayersToOriEliyentAndEle) {
  guilds.cleric_rank = 15;
  world.zone = "thornwick village";
  god_ori.devotion = 100;
  god_ori.place_power[0] = 150;
  player.shields = 3;
  EXPECT_THAT(pray_in(field_prayer, "ori"),
              HasSubstr("You already have a shield up, your prayer has not been heard.\n"));
  // The shield has to be gone before the second prayer, as the first one is turned away because of
  // it.
  player.shields = 0;
  EXPECT_THAT(pray_in(field_prayer, "ori"), HasSubstr("Your holy shield is at its maximum strength.\n"));
  // With devotion 100 and place power 150 the shield stops at its limit of 50. The two prayers to
  // Ori together cost 7 devotion.
  EXPECT_EQ(player.shields, 50);
  EXPECT_EQ(god_ori.devotion, 93);

  god_eliyent.devotion = 20;
  pray_in(field_prayer, "eliyent");
  EXPECT_EQ(player.skill_fire, 1);
  EXPECT_EQ(player.skill_earth, 2);
  EXPECT_EQ(player.skill_spirit, 1);
  EXPECT_EQ(god_eliyent.prayer_turns, 5);
  EXPECT_THAT(pray_in(field_prayer, "eliyent"), HasSubstr("Your previous prayer to Eliyent is still active"));

  god_ele.devotion = 6;
  pray_in(field_prayer, "ele");
  // A field prayer may leave devotion below 1: 6 falls to -2 here, with no clamp applied.
  EXPECT_EQ(god_ele.devotion, -2);
  EXPECT_THAT(pray_in(field_prayer, "Kydral"), EndsWith("There is no god or goddess by that name.\n"));
}

// A counter of 3 stands for two stacks, so it takes two successful prayers to reach 1, the value
// for no curse. Together they cost 40 - 22 = 18 devotion.
TEST_F(ReligionTest, SacriLiftsTheCurseStackByStack) {
  god_sacri.devotion = 40;
  fight.mummy_curse_stack = 3;
  rolls({8});
  EXPECT_THAT(pray_in(field_prayer, "sacri"), HasSubstr("cleanses your body of some of the curse.\n"));
  rolls({8});
  EXPECT_THAT(pray_in(field_prayer, "sacri"), HasSubstr("You have been cleansed of the mummy curse.\n"));
  EXPECT_EQ(fight.mummy_curse_stack, 1);
  EXPECT_EQ(god_sacri.devotion, 22);
}

// With a single poison turn left, the cure must come through without the line that reports the
// poison.
TEST_F(ReligionTest, BaelogCleansesTheLastPoisonRoundWithoutTheInflictedLine) {
  god_baelog.devotion = 30;
  fight.player_poisoned = 2;
  fight.player_poison_turns = 1;
  rolls({8});
  const std::string t = pray_in(field_prayer, "baelog");
  EXPECT_THAT(t, testing::Not(HasSubstr("You are inflicted with poison.")));
  EXPECT_THAT(t, HasSubstr("You have been cleansed of the poison.\n"));
  EXPECT_EQ(fight.player_poisoned, 1);
}

// Shows that a fighter without any cleric rank set can use a combat prayer: health rises from 10
// to 20, devotion falls from 9 to 1, and the pauses add up to 4000 ms.
TEST_F(ReligionTest, AFighterPraysToKydralInAFight) {
  player.class_name = "Fighter";
  world.zone = "thornwick village";
  god_kydral.devotion = 9;
  god_kydral.place_power[0] = 10;
  player.health = 10;
  player.health_max = 100;
  pray_in(combat_pray_command, "kydral");
  EXPECT_EQ(player.health, 20);
  EXPECT_EQ(god_kydral.devotion, 1);
  EXPECT_EQ(waited_ms(), 4000);
}

// Two prayers are active at once, and the damage hook uses them one per call: the first call adds
// the ball's 6, the second adds the strike's 6 and switches that prayer off.
TEST_F(ReligionTest, TheBallGoesOffBeforeTheDeathStrikeAndTheFightsEndClearsWhatIsLeft) {
  god_naej_cul.devotion = 12;
  god_eloj.devotion = 15;
  rolls({3});
  pray_in(combat_pray_command, "naej-cul");
  pray_in(combat_pray_command, "eloj");
  COMBAT_PRAYER_charging();
  EXPECT_EQ(god_naej_cul.prayer_power, 3 + 2 + 0 + 1);
  // Starts from zero so that the totals below are the prayers' share alone.
  combat_rolls.damage_dealt = 0;
  COMBAT_PRAYER_damage_buffs();
  EXPECT_EQ(combat_rolls.damage_dealt, 6);
  COMBAT_PRAYER_damage_buffs();
  EXPECT_EQ(combat_rolls.damage_dealt, 6 + 6);
  EXPECT_EQ(god_eloj.combat_prayer_active, 1);
  // Switched on again by hand, so that the end of the fight finds a ball still waiting.
  god_naej_cul.combat_prayer_active = 2;
  god_ori.devotion = 8;
  player.block = 4;
  pray_in(combat_pray_command, "ori");
  screen();
  DEACTIVATE_COMBAT_PRAYERS();
  // An exact comparison, so a line about the used-up death strike would fail the test. The block
  // must also return to the 4 it had before the prayer.
  EXPECT_EQ(screen(), "\nThe gathered ball of lightning dissipates.\nThe divine light on your shield fades.\n");
  EXPECT_EQ(player.block, 4);
}

// The block rises from 5 by 23. A second prayer must leave it at 28, so the shield does not stack.
TEST_F(ReligionTest, APaladinsDivineShieldIsCappedBeforeItsLastShare) {
  player.class_name = "Paladin";
  world.zone = "thornwick village";
  god_ori.devotion = 100;
  god_ori.place_power[0] = 150;
  player.wis_bonus = 3;
  player.block = 5;
  EXPECT_THAT(pray_in(combat_pray_command, "ori"), HasSubstr("Your divine shield is at its maximum strength.\n"));
  EXPECT_EQ(player.block, 5 + 23);
  // Devotion is refilled so that the second prayer starts with as much as the first.
  god_ori.devotion = 100;
  pray_in(combat_pray_command, "ori");
  EXPECT_EQ(player.block, 5 + 23);
}

// The loot becomes 5 + 2 + 4 + 5 = 16, where the 4 is the fixed roll. The prayer is off
// afterwards, so it pays for one kill.
TEST_F(ReligionTest, AClericsCoinBlessingPaysOnTheNextKill) {
  player.class_name = "Cleric";
  god_opulentus.devotion = 20;
  pray_in(combat_pray_command, "opulentus");
  god_opulentus.devotion = 20;
  fight.loot_satoshi = 5;
  rolls({4});
  opulentus_coin_blessing();
  EXPECT_EQ(fight.loot_satoshi, 5 + 2 + 4 + 5);
  EXPECT_EQ(god_opulentus.combat_prayer_active, 1);
}

// Both skills rise by 6 while the stored boost amount is 13. Ending the boosts must bring the
// skill back to 0 and set the active flag to 1, off.
TEST_F(ReligionTest, ThePreachingBoostOfEleWithTheAmulet) {
  player.main_hand = "amulet of naej-cul";
  god_ele.devotion = 40;
  world.zone = "thornwick village";
  prayer_skill_boost(god::ele);
  EXPECT_EQ(screen(), "You've gained a temporary boost to your hiding and sneak skills.\n");
  EXPECT_EQ(player.skill_hiding, 6);
  EXPECT_EQ(player.skill_sneak, 6);
  EXPECT_EQ(god_ele.skill_boost_amount, 13);
  end_preaching_boosts();
  EXPECT_EQ(player.skill_hiding, 0);
  EXPECT_EQ(god_ele.skill_boost_active, 1);
}

// Follows one donation through all its numbers: devotion 1 + 50 / 10 + 10 = 16, and shields 5 + 20
// + 5 = 30.
TEST_F(ReligionTest, AHolySentinelDonatesFiftyAtRankTen) {
  player.class_name = "Holy Sentinel";
  guilds.cleric_rank = 10;
  // Exactly the price, which must be enough.
  player.satoshi = 50;
  locations_state.holy_place = 2;
  world.zone = "town of orlan - church";
  type({"kydral", "50"});
  donate_command();
  EXPECT_THAT(screen(), HasSubstr("Your devotion to Kydral has increased by 15.\n"));
  EXPECT_EQ(god_kydral.devotion, 16);
  EXPECT_EQ(player.shields, 30);
  // The powers stay at 1 because this zone has no place-effect slot, though devotion and shields
  // still grow.
  EXPECT_EQ(god_kydral.place_power, (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
  // A cancelled donation must leave the devotion at 16.
  type({"kydral", "back"});
  donate_command();
  EXPECT_THAT(screen(), HasSubstr("You decide not to donate any satoshi.\n"));
  EXPECT_EQ(god_kydral.devotion, 16);
}

// The second prayer must take back the first boost before adding its own; otherwise the skill
// would read 10, not 5.
TEST_F(ReligionTest, ASecondOpulentusFieldPrayerReplacesTheFirstBoost) {
  god_opulentus.devotion = 40;
  pray_in(field_prayer, "opulentus");
  EXPECT_EQ(player.skill_appraisal, 5);
  god_opulentus.devotion = 40;
  pray_in(field_prayer, "opulentus");
  EXPECT_EQ(player.skill_appraisal, 5);
  EXPECT_EQ(religion.appraisal_boost_amount, 5);
}

// Raises the place power step by step: 9 is too low in the field, 18 is too low in a fight with
// the foe at distance 1, and 20 is enough there.
TEST_F(ReligionTest, LarosHidesOnlyWhereHisPowerIsHighEnough) {
  world.zone = "thornwick village";
  god_laros.devotion = 20;
  god_laros.place_power[0] = 9;
  EXPECT_THAT(pray_in(field_prayer, "laros"), HasSubstr("The power of Laros in this area is too low"));
  // A prayer refused for low power costs no devotion.
  EXPECT_EQ(god_laros.devotion, 20);
  god_laros.place_power[0] = 18;
  player.distance = 1;
  const std::string t = pray_in(combat_pray_command, "laros");
  EXPECT_THAT(t,
              HasSubstr("Your foe is close, making it harder for the shadows to conceal you...\nThe power of Laros"));
  god_laros.place_power[0] = 20;
  EXPECT_THAT(pray_in(combat_pray_command, "laros"),
              HasSubstr("Shadows emerge from the ground to embrace and hide you."));
  EXPECT_EQ(world.hidden, 2);
  // The refused combat prayer was free as well, so the whole drop from 20 to 11 belongs to the one
  // that worked.
  EXPECT_EQ(god_laros.devotion, 11);
  EXPECT_THAT(pray_in(field_prayer, "laros"), HasSubstr("You are already hidden, your prayer has not been heard.\n"));
}

}  // namespace
