// The shots: the ammunition menu and checks, the shot's roll and time, and the missiles' damage.
#include <gtest/gtest.h>

#include "combat/attack.h"
#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/fight_state.h"
#include "tests/harness/game_test.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

class Shots : public harness::GameTest {
 protected:
  // Quiver 1a is the one whose counts the menu and the checks read, so wearing this one opens
  // both.
  void wear_quiver() {
    for (WeaponContainerRecord& c : weapon_containers)
      if (c.id == "quiver 1a") c.location = "shoulder";
  }
};

TEST_F(Shots, TheMenuAsksAgainUntilAKnownAnswer) {
  wear_quiver();
  common_arrow.count_in_quiver_1a = 5;
  // The first answer matches no missile and brings the prompt back; the second picks the common
  // arrows and ends the menu.
  type({"xx", "ca"});
  run_until_input_ends([] { select_ammunition(); });
  const std::string shown = screen();
  EXPECT_NE(shown.find("ca = common arrows.You have 5.\n"), std::string::npos);
  const auto ask = shown.find("Please select the relevant letters or type exit.\n");
  ASSERT_NE(ask, std::string::npos);
  // The search starts one character past the first prompt, so it succeeds only if the prompt was
  // printed a second time.
  EXPECT_NE(shown.find("Please select the relevant letters or type exit.\n", ask + 1), std::string::npos);
  EXPECT_NE(shown.find("You have chosen common arrows. You will use these until they run out or you select something "
                       "else.\n"),
            std::string::npos);
  EXPECT_EQ(ammunition_choice.arrow_choice, 2);
}

TEST_F(Shots, WithoutAQuiverThereIsNoMenu) {
  select_ammunition();
  EXPECT_EQ(screen(), "You need to be wearing a quiver on your shoulder to select an arrow or quarrel\n");
}

TEST_F(Shots, TheChecksRefuseAFullOffHandAndTheWrongMissile) {
  player.main_hand = "longbow";
  player.off_hand_used = 1;
  two_handed_weapon_check();
  EXPECT_EQ(fight_state.two_hands_missing, 2);
  EXPECT_EQ(screen(), "You need two hands to use this weapon.\n");
  player.main_hand = "light crossbow";
  // Put back to 1 so that the next check can be seen to leave it alone: a light crossbow is
  // allowed with the off hand in use.
  fight_state.two_hands_missing = 1;
  two_handed_weapon_check();
  EXPECT_EQ(fight_state.two_hands_missing, 1);
  // Without the quiver the check would stop at its first refusal and never reach the choice of
  // missile.
  wear_quiver();
  player.main_hand = "shortbow";
  // A quarrel chosen for a bow: the check prints its refusal, sets the missing flag to 2 and
  // returns the choice to 1.
  ammunition_choice.quarrel_choice = 2;
  ammunition_check();
  EXPECT_EQ(screen(), "You need to use arrows with a bow.\n");
  EXPECT_EQ(fight_state.ammunition_missing, 2);
  EXPECT_EQ(ammunition_choice.quarrel_choice, 1);
}

// At distance 1 the skill counts by tenths, so 30 gives 3, where a longer shot would give 30 / 3 =
// 10. With the die fixed at 2 and attack 5 the roll is 10.
TEST_F(Shots, AShotAtMeleeRangeRollsLessAndElvenArrowsAddThree) {
  player.main_hand = "longbow";
  // The line is printed before the shot time is raised to its floor, so the screen shows 1 second.
  player.ranged_seconds = 1;
  player.attack = 5;
  player.weapon_skill = 30;
  player.distance = 1;
  combat_rolls.balance = 20;
  rolls({2});
  EXPECT_EQ(ranged_attack_roll(), 0);
  EXPECT_EQ(combat_rolls.attack_roll, 2 + 5 + 3);
  EXPECT_EQ(combat_rolls.balance, 19);
  EXPECT_EQ(screen(), "1 second attack..\n");
  // Needed for the second half: the bow's missile bonus is added only while quiver 1a is on the
  // shoulder.
  wear_quiver();
  elven_arrow.count_in_quiver_1a = 2;
  ammunition_choice.arrow_choice = 3;
  // This has to be one of the exact shooting words, or the additions would return without touching
  // the damage or the count. The elven arrow then adds 3 and leaves one of the two.
  fight_state.combat_input_line = "loose";
  combat_rolls.damage_dealt = 0;
  ranged_damage_additions();
  EXPECT_EQ(combat_rolls.damage_dealt, 3);
  EXPECT_EQ(elven_arrow.count_in_quiver_1a, 1);
}

}  // namespace
