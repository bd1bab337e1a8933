// The player's attack: the backstab multiplier, the balance bands and steps of the moves, and the moves' dots.
#include <gtest/gtest.h>

#include "combat/attack.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "combat/move_lines.h"
#include "magic/casting.h"
#include "tests/harness/game_test.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"

namespace {

// The tests read printed text with screen(), which returns only what came since the last call, and
// fix the dice by queueing results with rolls().
class PlayerAttack : public harness::GameTest {};

TEST_F(PlayerAttack, BackstabAndAttacksFromHidingMultiplyTheDamage) {
  struct Case {
    std::string_view class_name;
    std::string_view backstab;
    int damage;
    int expected;
  };
  // Fractions are cut, not rounded: 19 x 1.3 is 24.7 and gives 24, and -3 x 1.3 is -3.9 and gives
  // -3.
  const Case cases[] = {
      {"Rogue", "yes", 10, 24},  // int(10 x 1.6) + 8 / 4 + 1 = 19, then x 1.3
      {"Rogue", "no", 10, 16},
      {"Fighter", "no", 10, 13},
      {"Fighter", "no", -3, -3},  // truncated toward zero
  };
  for (const Case& c : cases) {
    player.class_name = std::string(c.class_name);
    player.skill_backstab = 8;
    // Both flags are set again for each case because the multiplier puts them back to "no"; left
    // alone, the second case would no longer be an attack from hiding.
    fight_state.attack_from_hiding = "yes";
    fight_state.backstab_attack = std::string(c.backstab);
    combat_rolls.damage_dealt = c.damage;
    backstab_damage_multiplier();
    EXPECT_EQ(combat_rolls.damage_dealt, c.expected) << c.class_name << " " << c.backstab;
    EXPECT_EQ(fight_state.attack_from_hiding, "no");
    EXPECT_EQ(fight_state.backstab_attack, "no");
  }
}

TEST_F(PlayerAttack, TheBalanceBandsGiveTheRollsTheirModifiers) {
  struct Case {
    int balance;
    int attack;
    int evasion;
  };
  // The pairs 5 and 6, and 25 and 26, sit on either side of a band's upper limit. -3 falls into
  // the first band because it is below 5, and 50 lies past the last limit of 46, so it gets the
  // last band through the fallback of band_of.
  const Case cases[] = {{-3, -6, -4}, {5, -6, -4}, {6, -4, -2}, {15, -2, -1}, {25, 0, 0},
                        {26, 1, 0},   {31, 2, 1},  {37, 3, 2},  {50, 3, 2}};
  for (const Case& c : cases) {
    combat_rolls.balance = c.balance;
    // The balance functions add to the rolls instead of setting them, so both start from 10 in
    // each case.
    combat_rolls.attack_roll = 10;
    combat_rolls.evasion_roll = 10;
    balance_attack();
    balance_dodge();
    EXPECT_EQ(combat_rolls.attack_roll, 10 + c.attack) << c.balance;
    EXPECT_EQ(combat_rolls.evasion_roll, 10 + c.evasion) << c.balance;
  }
}

TEST_F(PlayerAttack, TheBalanceLineClampsAndNamesTheBand) {
  player.stamina = player.stamina_max = 40;
  // 50 is above the cap, so it is cut to 46 and written back before the band is looked up.
  combat_rolls.balance = 50;
  balance_description();
  EXPECT_EQ(combat_rolls.balance, 46);
  // balance_description itself prints only up to "and "; the rest of the line, with the closing
  // bracket, comes from the stamina status step.
  EXPECT_EQ(screen(), "[You are extremely well balanced and your stamina is ok.]\n");
  combat_rolls.balance = -3;
  balance_description();
  EXPECT_EQ(combat_rolls.balance, 0);
  EXPECT_EQ(screen(), "[You are extremely unbalanced and your stamina is ok.]\n");
}

TEST_F(PlayerAttack, EachMoveStepsTheBalanceByTheMoveBeforeIt) {
  struct Case {
    void (*move)();
    std::string_view before;
    int balance;
    int expected;
  };
  // The step depends on the pair of moves, not on the new move alone: a parry gains 2 after a chop
  // (3 to 5) but 3 after another parry (20 to 23). A backstab before a jab counts like a jab
  // before it, both going from 20 to 19.
  const Case cases[] = {
      {parry_move, "chop", 3, 5},     {dodge_move, "slice", 2, 3},   {dodge_move, "dodge", 23, 27},
      {chop_move, "thrust", 1, 0},    {jab_move, "jab", 20, 19},     {parry_move, "parry", 20, 23},
      {jab_move, "backstab", 20, 19}, {feint_move, "parry", 20, 23},
  };
  for (const Case& c : cases) {
    // A move records itself as the move before, so this has to be set anew for each case.
    fight_state.move_1_turn_before = std::string(c.before);
    combat_rolls.balance = c.balance;
    c.move();
    EXPECT_EQ(combat_rolls.balance, c.expected) << c.before << " " << c.balance;
  }
}

TEST_F(PlayerAttack, AnUnarmedJabRaisesItsTimeToTheFloorAndPrintsTheTimeBefore) {
  // One second is below the floor of two. The printed line still shows the 1, while the player's
  // stored time becomes 2.
  player.jab_seconds = 1;
  player.jab_damage = 1;
  jab_move();
  const std::string shown = screen();
  EXPECT_NE(shown.find("1 second attack...\n"), std::string::npos);
  EXPECT_EQ(player.jab_seconds, 2);
  EXPECT_EQ(fight_state.move_damage, 1);
  EXPECT_EQ(fight_state.move_1_turn_before, "jab");
  // The number is printed in full, but the row of dots stops at its limit, well short of twenty.
  player.feint_seconds = 20;
  feint_move();
  EXPECT_NE(screen().find("20 second attack..............\n"), std::string::npos);
}

TEST_F(PlayerAttack, AHiddenRoguesJabIsABackstabFromHiding) {
  player.class_name = "Rogue";
  // The value 2 means hidden. Together with the Rogue class it turns the jab into a backstab, and
  // the move itself ends the hiding by setting 1.
  world.hidden = 2;
  fight_state.move_1_turn_before = "slice";
  fight_state.move_2_turns_before = "chop";
  jab_move();
  const std::string shown = screen();
  // Position 0 means that the loss of hiding is told before anything else about the move.
  EXPECT_EQ(shown.find("You are no longer hidden.\n"), 0u);
  EXPECT_EQ(world.hidden, 1);
  // The move is remembered as "backstab" and not as "jab", which is why the balance cases above
  // include a jab after a backstab.
  EXPECT_EQ(fight_state.move_1_turn_before, "backstab");
  EXPECT_EQ(fight_state.attack_from_hiding, "yes");
  EXPECT_EQ(fight_state.backstab_attack, "yes");
}

TEST_F(PlayerAttack, EveryFlavourSetHasItsCountOfVariants) {
  // Only the sizes of the sets are held here, so a lost or added line fails the test while a
  // reworded one does not; the first jab line is the one text compared.
  const std::pair<MoveLines, std::size_t> counts[] = {
      {MoveLines::parry_unarmed, 5},
      {MoveLines::parry_armed, 10},
      {MoveLines::dodge, 10},
      {MoveLines::backstab, 10},
      {MoveLines::jab_punch, 6},
      {MoveLines::jab_hidden, 6},
      {MoveLines::jab, 8},
      {MoveLines::slice_hidden, 8},
      {MoveLines::slice_kick, 6},
      {MoveLines::slice, 10},
      {MoveLines::chop_rogue_hidden, 8},
      {MoveLines::chop_hidden, 8},
      {MoveLines::chop_hand, 6},
      {MoveLines::chop, 10},
      {MoveLines::thrust_rogue_hidden, 8},
      {MoveLines::thrust_hidden, 8},
      {MoveLines::thrust_front_kick, 6},
      {MoveLines::thrust, 10},
      {MoveLines::feint_unarmed, 10},
      {MoveLines::feint, 10},
  };
  for (const auto& [set, count] : counts) EXPECT_EQ(move_lines(set).size(), count);
  EXPECT_EQ(move_lines(MoveLines::jab)[0], "You jab forward with speed, aiming to disrupt their balance.");
}

TEST_F(PlayerAttack, SpecialWeaponsAndHolyMagicHurtTheUndeadMore) {
  struct Case {
    std::string_view hand;
    std::string_view class_name;
    std::string_view school;
    int expected;
  };
  // The damage starts at 0, so the expected number is the whole bonus. With the same magic attack
  // of 2, the shadow school takes 2 away where the holy school adds.
  const Case cases[] = {
      {"mithril dagger", "Fighter", "holy", 4},  // the dagger stops before the magic
      {"blessed blade", "Fighter", "holy", 6},
      {"nothing", "Cleric", "holy", 5},  // rank 7: 2 + 1 + 7 / 3
      {"nothing", "Fighter", "shadow", -2},
  };
  for (const Case& c : cases) {
    player.main_hand = std::string(c.hand);
    player.class_name = std::string(c.class_name);
    guilds.cleric_rank = 7;
    casting.magic_attack = 2;
    fight_state.school_of_magic = std::string(c.school);
    combat_rolls.damage_dealt = 0;
    // A queued 0 pins the random part, so the expected sums stay exact.
    rolls({0});
    special_weapon_undead_bonus();
    EXPECT_EQ(combat_rolls.damage_dealt, c.expected) << c.hand << " " << c.class_name;
  }
}

TEST_F(PlayerAttack, AHiddenAdvanceSneaksCloserOrIsSpotted) {
  CreatureRecord& rat = creature_instance(CreatureFamily::rat, 1, 0);
  rat.engaged = "yes";
  // A perception this high makes the rat notice the player even with a stealth roll of 9; the -100
  // further down makes sure that it does not.
  rat.perception = 50;
  enemy_record(CreatureFamily::rat).engaged = "yes";
  current_name(CreatureFamily::rat) = "forest rat";
  world.hidden = 2;
  rolls({9});
  sneak_towards_creature();
  EXPECT_EQ(screen(), "You are spotted as you try to sneak closer.\nYou are forced out of hiding.\n");
  EXPECT_EQ(world.hidden, 1);
  rat.perception = -100;
  rat.distance = 3;
  // Being spotted has just set this to 1, so the player has to be hidden again for the second
  // attempt.
  world.hidden = 2;
  player.skill_sneak = 95;
  rolls({0, 0});
  sneak_towards_creature();
  EXPECT_NE(screen().find("You sneak towards the forest rat.\n"), std::string::npos);
}

}  // namespace
