// The fighters' roars and the sword dances on fight fixtures: rank, stamina and turns; move histories to the dance performed.
#include <gmock/gmock.h>

#include <string>

#include "character/character.h"
#include "combat/combat.h"
#include "combat/fight_state.h"
#include "magic/magic.h"
#include "tests/harness/game_test.h"
#include "time/time_state.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;

// Runs the roars and sword dances on small set-ups and checks numbers and printed text. A dance
// test writes four moves with history, then calls performed, which runs the dance check and
// reports which dance became active. Reading screen() also empties it, so a bare call throws away
// text the next check should not see. Dances stay active until ended, so a test that performs
// several must end or reset them in between.
class CombatMoves : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    screen();
  }

  // Oldest move first, the move of this turn last, the same order as the move lists in the dance
  // cases.
  void history(std::string_view three, std::string_view two, std::string_view one, std::string_view now) {
    fight_state.move_3_turns_before = std::string(three);
    fight_state.move_2_turns_before = std::string(two);
    fight_state.move_1_turn_before = std::string(one);
    fight_state.current_move = std::string(now);
  }

  // The index of the active dance after the test, or -1.
  int performed() {
    check_sword_dances();
    for (int i = 0; i < sword_dance_count; ++i) {
      // 2 marks an active dance. The lowest index wins, so a dance left over from an earlier check
      // can hide a newer one with a higher index.
      if (sword_dances.dances[static_cast<size_t>(i)].active == 2) return i;
    }
    return -1;
  }
};

// Tests both sides of each limit: rank 12 is refused and 13 accepted, stamina 19 is too little for
// the defence roar and stays 19. The balance roar at rank 20 takes exactly the 25 there is, down
// to 0.
TEST_F(CombatMoves, TheRoarsRefuseByRankAndStamina) {
  guilds.fighter_rank = 12;
  player.stamina = 50;
  defence_roar();
  EXPECT_EQ(screen(), "You are not a high enough rank to use this ability.\n");
  guilds.fighter_rank = 13;
  player.stamina = 19;
  defence_roar();
  EXPECT_EQ(screen(), "You try to let out a mighty roar, but you are too exhausted and nothing comes out.\n");
  EXPECT_EQ(player.stamina, 19);
  guilds.fighter_rank = 20;
  player.stamina = 25;
  balance_roar();
  EXPECT_EQ(screen(), "You let out a mighty roar, increasing your footwork and balance.\n");
  EXPECT_EQ(player.stamina, 0);
}

// The roar costs 20 stamina, 30 down to 10, then takes 2 off each of four hits: 7 becomes 5. The
// fifth hit stays 7.
TEST_F(CombatMoves, ADefenceRoarAtRankThirteenTakesTwoOffFourHits) {
  guilds.fighter_rank = 13;
  player.stamina = 30;
  defence_roar();
  EXPECT_EQ(player.stamina, 10);
  screen();
  const std::string bolster = "Your mighty defence roar bolsters you, reducing the damage you take.\n";
  for (int hit = 1; hit <= 5; ++hit) {
    // Set afresh for each hit, as the roar lowers this value in place; otherwise the reductions
    // would pile up.
    combat_rolls.player_damage_taken = 7;
    defence_roar_wears_off();
    const int expected = hit <= 4 ? 5 : 7;
    EXPECT_EQ(combat_rolls.player_damage_taken, expected) << hit;
    // The fourth hit is still softened, so it prints the bolster line and the wearing off
    // together; the fifth prints nothing.
    const std::string lines = hit < 4    ? bolster
                              : hit == 4 ? bolster + "The effects of your mighty roar wear off.\n"
                                         : "";
    EXPECT_EQ(screen(), lines) << hit;
  }
}

TEST_F(CombatMoves, ABalanceRoarAtRankTwentyLastsSixRounds) {
  guilds.fighter_rank = 20;
  player.stamina = 30;
  balance_roar();
  screen();
  // Set after the roar, so only what the rounds add is measured.
  combat_rolls.balance = 20;
  // Seven rounds are run to show that the last adds nothing: 20 + 6 * 3 = 38, with the ending line
  // printed once.
  for (int round = 1; round <= 7; ++round) balance_roar_wears_off();
  EXPECT_EQ(combat_rolls.balance, 20 + 6 * 3);
  EXPECT_EQ(screen(), "The effects of your balance roar wears off.\n");
}

struct DanceCase {
  std::array<std::string_view, 4> moves;
  int dance;  // index in the table, -1 for none
};

TEST_F(CombatMoves, MoveHistoriesToTheDancePerformed) {
  // The rows with -1 are near misses: they hold real move words in an order that forms no dance.
  const DanceCase cases[] = {
      {{"parry", "parry", "dodge", "jab"}, 2},     {{"parry", "jab", "slice", "chop"}, 5},
      {{"dodge", "slice", "slice", "parry"}, 6},   {{"ambush slice", "parry", "slice", "slice"}, 7},
      {{"jab", "parry", "chop", "fire magic"}, 8}, {{"jab", "feint", "fire magic", "thrust"}, 10},
      {{"jab", "feint", "slice", "feint"}, 12},    {{"jab", "parry", "jab", "parry"}, 13},
      {{"parry", "dodge", "dodge", "parry"}, -1},  {{"nothing", "parry", "charge", "chop"}, -1},
      {{"slice", "dodge", "chop", "thrust"}, -1},  {{"jab", "feint", "feint", "parry"}, -1},
  };
  for (const DanceCase& c : cases) {
    // Each case needs fresh dances. Without this the first case's dance 2 would still be active
    // and be reported in place of the second case's 5.
    for (auto& d : sword_dances.dances) init_sword_dance(d);
    history(c.moves[0], c.moves[1], c.moves[2], c.moves[3]);
    EXPECT_EQ(performed(), c.dance) << c.moves[0] << ", " << c.moves[1] << ", " << c.moves[2] << ", " << c.moves[3];
  }
  // The screen has gathered the text of the whole loop, so only one dance's lines are looked for
  // within it.
  EXPECT_THAT(screen(),
              HasSubstr("You have performed the sword dance light whip.\n Your weapon darts out towards your foe!\n"));
}

// One move history serves two dances, told apart by balance: at 30 wind over mountain is
// performed, at 29 wolf breathing. The first lifts stamina from 10 to 45 and balance from 30 to
// 32.
TEST_F(CombatMoves, WindOverMountainAgainstWolfBreathing) {
  player.class_name = "Fighter";
  guilds.fighter_rank = 5;
  player.stamina_max = 60;
  player.stamina = 10;
  combat_rolls.balance = 30;
  history("dodge", "parry", "dodge", "parry");
  EXPECT_EQ(performed(), 0);
  EXPECT_EQ(player.stamina, 45);
  EXPECT_EQ(combat_rolls.balance, 32);
  EXPECT_EQ(
      screen(),
      "As you parry your breath becomes calm and measured.\nYou have performed the sword dance wind over mountain!\n");

  end_active_sword_dances();
  combat_rolls.balance = 29;
  player.stamina = 50;
  EXPECT_EQ(performed(), 1) << "below 30 the wolf breathes";
  // The gain ends at stamina_max, here 60.
  EXPECT_EQ(player.stamina, 60);

  end_active_sword_dances();
  combat_rolls.balance = 30;
  EXPECT_EQ(performed(), -1) << "both used today";
  // Holds the text of two checks, because the screen was not read after the wolf dance: its
  // success line, then both refusals.
  EXPECT_EQ(screen(),
            "You have performed the sword dance wolf breathing!\n"
            "Wind over mountain sword dance already performed for this day.\n"
            "Wolf breathing sword dance already performed this day.\n");
  // The history and balance are untouched, so only the reset can explain that dance 0 works again.
  sword_dance_daily_reset();
  EXPECT_EQ(performed(), 0);
}

// The dance lends 4 points of parry, 10 to 14. Two routines can give them back, and calling both
// must not take them twice, which would leave 6.
TEST_F(CombatMoves, AHeronLendsParryUntilTheNextRoundOrASave) {
  player.skill_parry = 10;
  history("dodge", "slice", "slice", "parry");
  EXPECT_EQ(performed(), 6);
  EXPECT_EQ(player.skill_parry, 14);
  return_lent_dance_points();
  EXPECT_EQ(player.skill_parry, 10);
  end_active_sword_dances();
  EXPECT_EQ(player.skill_parry, 10) << "given back once";
}

// The dance costs 20 mana and adds 3 to the attack roll. With holy skill 50 it adds 12 damage
// while undead_2 is engaged and 7 when it is not; skill 200 without the undead gives 15.
TEST_F(CombatMoves, DivineStrikeFigures) {
  guilds.cleric_rank = 5;
  player.mana = 40;
  player.skill_holy = 50;
  history("jab", "parry", "holy magic", "chop");
  EXPECT_EQ(performed(), 19);
  EXPECT_EQ(player.mana, 20);
  undead_2.engaged = "yes";
  combat_rolls.attack_roll = 0;
  combat_rolls.damage_dealt = 0;
  sword_dance_hit_bonus();
  sword_dance_damage_bonus();
  EXPECT_EQ(combat_rolls.attack_roll, 3);
  EXPECT_EQ(combat_rolls.damage_dealt, 12);
  undead_2.engaged = "no";
  // The bonus is added to what is already there, so the damage is cleared before each new figure.
  combat_rolls.damage_dealt = 0;
  sword_dance_damage_bonus();
  EXPECT_EQ(combat_rolls.damage_dealt, 7);
  player.skill_holy = 200;
  combat_rolls.damage_dealt = 0;
  sword_dance_damage_bonus();
  EXPECT_EQ(combat_rolls.damage_dealt, 15);
}

// performed is not called, so no dance is active and the 1 on each roll comes from being a fighter
// of rank 3.
TEST_F(CombatMoves, AFighterGainsWithoutADance) {
  player.class_name = "Fighter";
  guilds.fighter_rank = 3;
  sword_dance_hit_bonus();
  sword_dance_damage_bonus();
  sword_dance_enemy_penalty();
  EXPECT_EQ(combat_rolls.attack_roll, 1);
  EXPECT_EQ(combat_rolls.damage_dealt, 1);
  EXPECT_EQ(combat_rolls.evasion_roll, 1);
}

// Recording moves each entry one turn back: "jab" goes from one turn before to two, "spirit magic"
// from two to three.
TEST_F(CombatMoves, TheHistoryShiftsOnlyMoveWordsAndNotWhileHidden) {
  history("none", "spirit magic", "jab", "parry");
  record_combat_move();
  EXPECT_EQ(fight_state.move_3_turns_before, "spirit magic");
  EXPECT_EQ(fight_state.move_2_turns_before, "jab");
  fight_state.move_1_turn_before = "nothing";
  record_combat_move();
  EXPECT_EQ(fight_state.move_2_turns_before, "jab") << "a slot that holds no move is not copied";
  // "slice" is a real move word, so here only being hidden can keep it from being copied.
  world.hidden = 2;
  fight_state.move_1_turn_before = "slice";
  record_combat_move();
  EXPECT_EQ(fight_state.move_2_turns_before, "jab");
  clear_last_combat_moves();
  EXPECT_EQ(fight_state.move_1_turn_before, "none");
  EXPECT_EQ(fight_state.move_3_turns_before, "none");
}

// The strike's damage is 1 + 2 + 2 = 5, with fire taken as the school though the last move is a
// thrust. The pillar uses four schools and ends with shadow, the last one cast.
TEST_F(CombatMoves, TheFlameStrikeAndThePillarAddTheirDamage) {
  player.skill_fire = 10;
  spell_study.studied_flame_strike = 2;
  combat_rolls.balance = 20;
  history("jab", "feint", "fire magic", "thrust");
  EXPECT_EQ(performed(), 10);
  EXPECT_EQ(combat_rolls.balance, 22);
  sword_dance_hit_bonus();
  sword_dance_damage_bonus();
  EXPECT_EQ(combat_rolls.attack_roll, 3);
  EXPECT_EQ(combat_rolls.damage_dealt, 1 + 2 + 2);
  EXPECT_EQ(fight_state.school_of_magic, "fire");

  // Dance 10 must end first, as performed would find it before 11.
  end_active_sword_dances();
  player.class_name = "Mage";
  player.mana = 30;
  player.stamina = 11;
  player.skill_earth = player.skill_wind = player.skill_shadow = 90;
  player.skill_fire = 90;
  history("earth magic", "wind magic", "fire magic", "shadow magic");
  EXPECT_EQ(performed(), 11);
  // Clears the strike's 5, which would otherwise make the pillar's 30 read 35.
  combat_rolls.damage_dealt = 0;
  sword_dance_damage_bonus();
  EXPECT_EQ(combat_rolls.damage_dealt, 30);
  EXPECT_EQ(fight_state.school_of_magic, "shadow");
}

}  // namespace
