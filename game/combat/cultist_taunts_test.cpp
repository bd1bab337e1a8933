// The cultists' taunts with queued rolls: every strength at its difficulty and one below, the bands and the leader's push.
#include <gtest/gtest.h>

#include <array>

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

// Puts every test in the same place with known pools, so the expected losses can be written as
// plain numbers.
class CultistTaunts : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "hollowfen";
    refill();
  }
  void refill() {
    player.health = 100;
    player.stamina = 20;
    player.mana = 20;
    // Back to 1, so a 2 seen later was set by the taunt under test and not by an earlier one.
    fight_state.forced_dodge = fight_state.forced_parry = fight_state.player_stunned = 1;
  }
  CreatureRecord& cultist(int kind, int distance = 1) { return place_in_room(F::cultist, kind, distance); }
};

TEST_F(CultistTaunts, EveryStrengthIsResistedAtItsDifficultyAndPiercesOneBelow) {
  constexpr std::array<int, 13> difficulty{4, 5, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 15};
  // Written out again instead of read from the ladder, so a changed loss there must be changed
  // here too.
  constexpr std::array<int, 13> failed_health{1, 1, 0, 1, 2, 0, 2, 0, 3, 3, 4, 4, 5};
  constexpr std::array<int, 13> resisted_health{0, 0, 0, 0, 1, 0, 1, 0, 1, 2, 2, 2, 3};
  player.wis_bonus = player.char_bonus = player.spirit_resistance = 0;
  for (int s = 0; s < 13; ++s) {
    // Makes a roll of 5 land exactly on the difficulty and 4 one below. At strength 0 the bonus is
    // -1, giving 4 against 4 and then 3.
    player.int_bonus = difficulty[s] - 5;
    // The resisted run comes first, so the flags checked after this loop are those of the failed
    // run.
    for (const bool resisted : {true, false}) {
      refill();
      rolls({resisted ? 5 : 4});
      cultist_taunt_effect(s);
      const std::string shown = screen();
      EXPECT_EQ(shown.find("pierces your mind") == std::string::npos, resisted) << s;
      EXPECT_EQ(100 - player.health, resisted ? resisted_health[s] : failed_health[s]) << s << resisted;
      EXPECT_GE(player.stamina, 0);
    }
    EXPECT_EQ(fight_state.forced_dodge == 2, s == 10) << s;
    EXPECT_EQ(fight_state.forced_parry == 2, s == 11) << s;
    EXPECT_EQ(fight_state.player_stunned == 2, s == 12) << s;
  }
}

TEST_F(CultistTaunts, ALowlyStaminaEndsAtZeroAndTheStunLastsOneTurn) {
  player.int_bonus = player.wis_bonus = player.char_bonus = player.spirit_resistance = 0;
  player.stamina = 1;
  // A total of 0 fails against strength 7, whose stamina loss of 4 exceeds the 1 left.
  rolls({0});
  cultist_taunt_effect(7);
  EXPECT_EQ(player.stamina, 0);
  // Even the highest roll fails here without bonuses, 9 against 15.
  rolls({9});
  cultist_taunt_effect(12);
  EXPECT_EQ(fight_state.stun_turns, 1);
}

TEST_F(CultistTaunts, APuppetMastersWeakestTauntIsStrengthSixAndTwoTurnsInThreeBringNone) {
  cultist(9, 3);
  player.int_bonus = 20;
  // The single roll of 0 stops at the one-in-three check, so no announcement appears.
  rolls({0});
  enemy_turn_pass();
  EXPECT_EQ(screen().find("taunt"), std::string::npos);
  CreatureRecord& master = cultist(9, 3);
  master.turn_state = 1;
  // In turn: 1 lets the taunt through, 0 gives strength 6 + 0, and the last 0 is the save, which
  // the bonus of 20 lifts over difficulty 9.
  rolls({1, 0, 0});
  enemy_turn_pass();
  const std::string shown = screen();
  EXPECT_NE(shown.find("The cultist puppet master delivers a chilling taunt, whilst frothing at the mouth.\n"
                       "The pyramid scheme will claim your soul!\n"
                       "You resist the taunt, only taking some of the damage.\n"),
            std::string::npos)
      << shown;
}

TEST_F(CultistTaunts, AnEngagedLeaderPushesThePlayerBackInsteadOfStriking) {
  CreatureRecord& leader = cultist(7, 1);
  leader.engaged = "yes";
  leader.spell_charges = 1;
  // Zeros suit both checks: 0 % 3 is not 1, so no taunt comes, and 0 % 7 is 0, so the push does.
  rolls({0, 0, 0, 0, 0, 0});
  enemy_turn_pass();
  const std::string shown = screen();
  EXPECT_NE(shown.find("\nIt is the leader's turn.\nThe cult leader raises a black altar dagger"), std::string::npos)
      << shown;
  EXPECT_NE(shown.find("He chants and archaic magic pushes you back.\n"), std::string::npos);
  EXPECT_EQ(shown.find("attack roll was"), std::string::npos);
  EXPECT_EQ(leader.distance, 3);
  EXPECT_EQ(player.distance, 3);
  EXPECT_EQ(leader.spell_charges, 0);
  // enemy_spells sets 2, so this also shows that the pass puts the flag back.
  EXPECT_EQ(fight_state.monster_special_done, 1);
}

}  // namespace
