// The casting rules on fixtures: the armour penalty, the magic damage and resistances, refusals, shields and the tome.
#include <gmock/gmock.h>

#include "character/training.h"
#include "combat/fight_state.h"
#include "magic/casting.h"
#include "magic/magic.h"
#include "magic/religion.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/house_furniture.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

using ::testing::HasSubstr;

// The cases script the die with `rolls`, feed the typed line with `type` and read what was printed
// with `screen`, so each expected number can be worked out by hand.
class CastingTest : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A new game starts with one blessing pending, which would print its line and be used up in
    // the middle of a damage case.
    god_eliyent.blessing_uses = 0;
  }
  // Sets the global flag, which `engaged` reads, and the flag on the family's own record, which
  // tells the magic who the foe is.
  void engage(CreatureFamily family) {
    fight_state.engaged_globally = "yes";
    family_records(family).current.engaged = "yes";
  }
  // The first `screen` call throws away earlier output, so the answer holds this cast alone.
  std::string cast(std::string_view words) {
    type(words);
    screen();
    cast_spell_command();
    return screen();
  }
};

// Calls the penalty directly, without a roll, so class, armour and skill are the only things that
// move the difficulty.
TEST_F(CastingTest, TheArmourPenaltyByClassAndArmourSkill) {
  struct Case {
    std::string_view class_name;
    int armour, armour_type, light_skill, base, difficulty;
  };
  // The Archmage row tells the divisors apart: 16 / 8 = 2 gives 5, where 16 / 9 = 1 would give 4.
  // In the last row 4 + 7 / 7 - 99 / 5 is -14, which the floor turns into 4.
  const Case cases[] = {
      {"Mage", 20, 2, 10, 2, 2},                               // 2 + 20/7 - 10/5
      {"Fighter", 9, 2, 0, 2, 5},                              // no caster: armour / 3
      {"Cleric", 25, 1, 0, 3, 8},                              // armour / 5, no body armour skill
      {"Archmage", 16, 1, 0, 3, 5},                            // 8, not 9
      {"Sorcerer", 18, 1, 0, 3, 5}, {"Mage", 7, 2, 99, 4, 4},  // relief below the base stops at the base
  };
  for (const Case& c : cases) {
    player.class_name = std::string(c.class_name);
    player.armour = c.armour;
    world.armour_type = c.armour_type;
    player.skill_light_armour = c.light_skill;
    casting.spell_base_difficulty = c.base;
    // Starts at the base, as `casting_roll` does for a spell without the caster share.
    training.spell_difficulty = c.base;
    armour_spell_penalty();
    EXPECT_EQ(training.spell_difficulty, c.difficulty) << c.class_name << " " << c.armour;
  }
}

// Runs the two steps in the order their numbers need: `magic_damage` for the phrase, then
// `apply_magic_resistances` for the family.
TEST_F(CastingTest, MagicDamageByPhraseThenTheFamilysResistance) {
  struct Case {
    std::string_view phrase;
    std::string_view school;
    CreatureFamily family;
    int damage;
  };
  player.skill_fire = 10;
  player.skill_holy = 10;
  player.skill_shadow = 10;
  player.skill_spirit = 10;
  player.skill_earth = 10;
  // The three ignis rows share 1 + 2 + 3 = 6, and the last term is the family's change: 2 against
  // a demon, 9 against a troll, 7 against a rat.
  const Case cases[] = {
      {"ignis", "fire", CreatureFamily::demon, 1 + 2 + 3 - 4},
      {"ignis", "fire", CreatureFamily::troll, 1 + 2 + 3 + 3},
      {"ignis", "fire", CreatureFamily::rat, 1 + 2 + 3 + 1},
      {"ignis fulmen", "fire", CreatureFamily::goblin, 3 + 2 + 3},
      {"myr fulmen", "holy", CreatureFamily::undead, 3 + 2 + 4 + 3 + 3},
      {"ator fulmen", "earth", CreatureFamily::undead, 5 + 2 + 3},
      {"tasin rosal", "shadow", CreatureFamily::undead, 2 + 2 + 3 - 3},
      {"sircas lardyk", "spirit", CreatureFamily::demon, 10 + 2 + 4},
  };
  for (const Case& c : cases) {
    // Clears the engagement and damage of the previous case. It also brings back the new game's
    // values, so the skills and the blessing have to be set after it.
    reset_world();
    player.skill_fire = player.skill_holy = player.skill_shadow = player.skill_spirit = player.skill_earth = 10;
    god_eliyent.blessing_uses = 0;
    engage(c.family);
    casting.spoken_words = std::string(c.phrase);
    // No spell is cast here, so the school that `close_spell` would have stored is set by hand.
    fight_state.school_of_magic = std::string(c.school);
    rolls({2});
    magic_damage();
    apply_magic_resistances();
    EXPECT_EQ(combat_rolls.damage_dealt, c.damage) << c.phrase;
  }
}

// Against a goblin the first bolt does nothing while the second works and heals. The heal is cut
// to whole points: 40 % of 9 is 3.6, so health goes from 10 to 13.
TEST_F(CastingTest, TheDrainingBoltsActOnlyOnTheirOwnFoes) {
  engage(CreatureFamily::goblin);
  casting.spoken_words = "tasin rosal";
  // Starts above zero to show that the bolt wipes damage already counted instead of merely adding
  // none.
  combat_rolls.damage_dealt = 5;
  magic_damage();
  EXPECT_THAT(screen(), HasSubstr("The energy blasts your foe, washing over them, and doing nothing.\n"));
  EXPECT_EQ(combat_rolls.damage_dealt, 0);
  casting.spoken_words = "tasin lardyk";
  player.health = player.health_max = 10;
  rolls({7});
  magic_damage();
  EXPECT_EQ(combat_rolls.damage_dealt, 9);
  EXPECT_EQ(player.health, 13);  // 40 % of 9, past the maximum
}

// Resets the world again because `SetUp` has removed the blessing this case is about. With the die
// at 0 the damage stays at 1, and the blessing is spent all the same.
TEST_F(CastingTest, ANewGameHasOneEliyentBlessingPendingThatAddsNothing) {
  reset_world();
  engage(CreatureFamily::rat);
  casting.spoken_words = "ignis";
  rolls({0});
  magic_damage();
  EXPECT_THAT(screen(), HasSubstr("Your prayer to Eliyent blesses your magic damage.\n"));
  EXPECT_EQ(combat_rolls.damage_dealt, 1);
  EXPECT_EQ(god_eliyent.blessing_uses, 0);
}

// Both classes have rank 4, shadow skill 10 and the same die, so the 4 between 13 and 9 is the
// rank.
TEST_F(CastingTest, TheMagicRollAddsTheRankOnlyForAMage) {
  guilds.mage_rank = 4;
  player.skill_shadow = 10;
  casting.spoken_words = "mortas";
  for (auto [class_name, roll] : {std::pair{"Mage", 1 + 3 + 5 + 4}, std::pair{"Sorcerer", 1 + 3 + 5}}) {
    player.class_name = class_name;
    // Set again for each class, because the attack roll uses the bonus up and leaves 0.
    casting.magic_roll_bonus = 3;
    rolls({1});
    magic_attack_roll_calc();
    EXPECT_EQ(casting.magic_attack_roll, roll + player.int_bonus) << class_name;
    EXPECT_EQ(casting.magic_roll_bonus, 0);
  }
}

// With no mana at all the house fire still lights, so that branch must come before the mana test.
// The same cast elsewhere is refused, and marks a failed attack only once the player is engaged.
TEST_F(CastingTest, IgnisLightsTheHouseFireForNothingAndAFailedSpellFailsOnlyInAFight) {
  magic_words.word_ignis_known = 2;
  world.location = "players house main room";
  player.mana = 0;
  EXPECT_THAT(cast("ignis"), HasSubstr("lighting the wood that is there.\n"));
  EXPECT_EQ(house.house_fire_lit, 2);
  world.location = "village square";
  EXPECT_THAT(cast("ignis"), HasSubstr("not have enough mana"));
  EXPECT_EQ(casting.magic_attack, 1);
  fight_state.engaged_globally = "yes";
  cast("ignis");
  EXPECT_EQ(casting.magic_attack, 0);
}

// The cost of 8 is recorded before the mana test refuses, so the room gives back 8 / 3 = 2. The
// second phrase matches no spell, its cost stays 0, and the mana does not move.
TEST_F(CastingTest, ARefusedCastStillReturnsManaInTheSpellcastingRoom) {
  magic_words.word_ignis_known = 2;
  world.location = "town of tenate - mages guild spellcasting room";
  player.mana = 0;
  EXPECT_THAT(cast("ignis"), HasSubstr("You feel some of your mana return to you.\n"));
  EXPECT_EQ(player.mana, 2);
  EXPECT_THAT(cast("not a spell"), testing::Not(HasSubstr("mana return")));
  EXPECT_EQ(player.mana, 2);
}

// The attack is left at 2 for the fight to resolve, with the bonus of 3 still waiting for the
// attack roll. Mana falls by the row's cost, 20 - 8 = 12.
TEST_F(CastingTest, ABoltCastInAFightLeavesItsAttackPending) {
  magic_words.word_ignis_known = 2;
  fight_state.engaged_globally = "yes";
  player.mana = 20;
  world.hidden = 2;
  rolls({7});
  const std::string t = cast("ignis");
  EXPECT_THAT(t, HasSubstr("Casting spell.....\n"));
  EXPECT_THAT(t, HasSubstr("You raise a hand, palm outwards, and sparks of fire fly towards your foe!\n"));
  EXPECT_THAT(t, HasSubstr("You come out of hiding as you cast your spell.\n"));
  EXPECT_EQ(casting.magic_attack, 2);
  EXPECT_EQ(fight_state.school_of_magic, "fire");
  EXPECT_EQ(fight_state.move_1_turn_before, "fire magic");
  EXPECT_EQ(casting.magic_roll_bonus, 3);
  EXPECT_EQ(player.mana, 12);
  EXPECT_EQ(training.weapon_training_skip, 2);
  // Forgets the phrase as well as the attack, so a later hit cannot take its damage from an old
  // spell.
  clear_magic_attack();
  EXPECT_EQ(casting.spoken_words, "nothing");
  EXPECT_EQ(casting.magic_attack, 1);
}

TEST_F(CastingTest, AegertReplacesTheShieldAndCancelShieldDropsIt) {
  player.shields = 8;
  cancel_shield();
  EXPECT_EQ(screen(), "You utter the words of power and the magical shield around you dissipates.\n");
  EXPECT_EQ(player.shields, 0);
}

// The spell adds 3 to armour 5. Were the old 3 not taken off first, the second cast would give 11
// instead of 8. Rank 3 is the least the row allows, and 50 mana covers its cost of 14 twice.
TEST_F(CastingTest, StoneSkinRecastTakesTheOldAmountOffFirst) {
  magic_words.word_ator_known = magic_words.word_aegert_known = 2;
  guilds.mage_rank = 3;
  player.mana = 50;
  player.skill_earth = 10;
  player.armour = 5;
  rolls({7});
  cast("ator aegert");
  EXPECT_EQ(player.armour, 5 + 2 + 1);
  rolls({7});
  cast("ator aegert");
  EXPECT_EQ(player.armour, 5 + 2 + 1);
  EXPECT_EQ(earth_shield.earth_shield_active, 2);
}

// The refusal at hour 1 does not use up the day, since the cast at hour 2 still gets as far as its
// roll. That failed cast does use it up, and takes 30 mana, half of the 60.
TEST_F(CastingTest, EpohCapimaoIsRefusedLateAtNightAndFailsOnAnEqualRoll) {
  magic_words.word_epoh_known = magic_words.word_capimao_known = 2;
  player.mana = 100;
  calendar.clock_hours = 1;
  EXPECT_THAT(cast("epoh capimao"), HasSubstr("It is too late at night to use this power.\n"));
  // From here the hour no longer refuses the cast, and zero skills, bonus and die make it fail.
  calendar.clock_hours = 2;
  player.skill_shadow = player.skill_wind = player.skill_spirit = 0;
  player.int_bonus = 0;
  rolls({0});
  EXPECT_THAT(cast("epoh capimao"), HasSubstr("You fail to cast the spell properly and nothing happens.\n"));
  EXPECT_EQ(player.mana, 70);
  EXPECT_THAT(cast("epoh capimao"), HasSubstr("You have already used this power today.\n"));
  reset_epoh_capimao_day();
  EXPECT_EQ(casting.epoh_used_today, 1);
}

// The developer switch writes only the words in the `power_words` table. Mortas also depends on
// `spell_mortas.spell_known`, which the switch does not touch.
TEST_F(CastingTest, PowerWordsOnListsAllFortyFourButMortasStaysUnknown) {
  gm_all_words_on();
  power_command();
  const std::string listed = screen();
  // `power_command` prints one line per learned word, so the line breaks count the words.
  EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 44);
  EXPECT_THAT(listed, testing::StartsWith("ignis learned\nator learned\n"));
  EXPECT_THAT(listed, testing::EndsWith("voiden learned\nmentis learned\n"));
  // Engaged and at melee, the player meets the other conditions of mortas, which leaves the
  // unknown word as the reason for the refusal.
  fight_state.engaged_globally = "yes";
  player.distance = 1;
  EXPECT_THAT(cast("mortas"), HasSubstr("You do not know this word of power.\n"));
  gm_all_words_off();
  power_command();
  EXPECT_EQ(screen(), "");
}

// Two tomes lie in the camp and the same die draws the same word twice. A word already known still
// costs the tome, so the third reading finds none.
TEST_F(CastingTest, AnOccultTomeTeachesItsDrawnWordOnceAndDissolves) {
  world.location = "cultist camp";
  find_by_id(recipes, "occult tome 1b")->location = "cultist camp";
  find_by_id(recipes, "occult tome 1c")->location = "cultist camp";
  rolls({1});
  read_occult_tome();
  EXPECT_THAT(screen(), HasSubstr("You read the word of power sircas in the occult tome and commit it to memory.\n"));
  EXPECT_EQ(magic_words.word_sircas_known, 2);
  EXPECT_EQ(find_by_id(recipes, "occult tome 1b")->location, "nowhere");
  EXPECT_EQ(find_by_id(recipes, "occult tome 1c")->location, "cultist camp");
  rolls({1});
  read_occult_tome();
  EXPECT_THAT(screen(),
              HasSubstr("You have already learned this word of power.\nThe occult tome dissolves in your hands.\n"));
  read_occult_tome();
  EXPECT_THAT(screen(), HasSubstr("There is no occult tome here.\n"));
}

// Each cast is short of mana, and the waited time shows where the test stands. With 16 against a
// cost of 17, tasin rosal stops before any pause; with 14 against 15, tasin lardyk stops only
// after its four seconds.
TEST_F(CastingTest, TheDrainingBoltsTestTheirManaBeforeAndAfterTheCastingTime) {
  gm_all_words_on();
  // Rank 4 is the least both rows allow, so the rank test lets them through to the mana test.
  guilds.mage_rank = 4;
  player.mana = 16;
  EXPECT_EQ(cast("tasin rosal"),
            "What do you want to say?\n>You intone: tasin rosal\nYou try to focus your mana, but "
            "you do not have enough mana and nothing happens.\n");
  EXPECT_EQ(waited_ms(), 0);
  player.mana = 14;
  EXPECT_THAT(cast("tasin lardyk"), HasSubstr("Casting spell, 4 seconds....\nYou try to focus your mana"));
  EXPECT_EQ(waited_ms(), 4000);
}

// Each spell is stopped by a different want. Elent is refused at 79 mana although its row says 60,
// so its test asks for more than the listed cost.
TEST_F(CastingTest, TheRefusalsOfElentMortasAndVexar) {
  gm_all_words_on();
  // The switch above does not set this flag, and without it mortas would stop at the unknown word.
  spell_mortas.spell_known = 2;
  player.skill_earth = 40;
  player.mana = 79;
  EXPECT_THAT(cast("elent"), HasSubstr("not have enough mana\n and nothing happens.\n"));
  EXPECT_THAT(cast("mortas"), HasSubstr("You need to be engaged with an enemy to cast this spell.\n"));
  fight_state.engaged_globally = "yes";
  player.distance = 2;
  EXPECT_THAT(cast("mortas"), HasSubstr("You need to be at melee to cast this spell.\n"));
  // One below `vexar_stamina_cost`, which starts at 12, while the mana is well above the row's 20.
  player.stamina = 11;
  EXPECT_THAT(cast("vexar"), HasSubstr("You try to focus but you do not have enough to cast this spell.\n"));
  EXPECT_EQ(casting.magic_attack, 1);  // elent failed outside a fight; the mortas and vexar refusals leave it
}

// Both costs are taken: mana 30 - 20 = 10 and stamina 20 - 12 = 8. The wind skill of 60 is enough
// for the mastery line.
TEST_F(CastingTest, VexarWithWindMasteryInAFightLastsFourActions) {
  magic_words.word_vexar_known = 2;
  fight_state.engaged_globally = "yes";
  player.mana = 30;
  player.stamina = 20;
  player.skill_wind = 60;
  rolls({7});
  EXPECT_THAT(cast("vexar"),
              HasSubstr("Your mastery of wind magic allows you to move with even more speed and grace.\n"));
  EXPECT_EQ(spell_vexar.spell_active, 2);
  EXPECT_EQ(spell_vexar.spell_turns, 4);
  EXPECT_EQ(player.mana, 10);
  EXPECT_EQ(player.stamina, 8);
  EXPECT_EQ(fight_state.school_of_magic, "wind");
}

}  // namespace
