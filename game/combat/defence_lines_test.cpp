// The defence lines: the acting family's dodged and parried lines, the cultists' fixed word and the stances cleared.
#include <gtest/gtest.h>

#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Checks the lines printed when a blow is dodged or parried, and which stance flag each one
// clears. A test marks one creature as acting, sets the stances, calls the message function
// directly and compares the captured screen text.
class DefenceLines : public harness::GameTest {
 protected:
  void acting(std::string_view kind) {
    // Turn state 5 is what first_acting looks for when it searches for the creature whose attack
    // is being resolved.
    kind_instances(kind)[0].turn_state = 5;
    CreatureFamily family;
    int index = 0;
    find_kind(kind, family, index);
    current_name(family) = std::string(kind);
  }
  void SetUp() override {
    GameTest::SetUp();
    player.stamina = player.stamina_max = 40;
  }
};

TEST_F(DefenceLines, ADodgedGoblinIsNamedAndOnlyTheDodgeEnds) {
  acting("forest goblin");
  fight_state.dodge_stance = fight_state.parry_stance = "yes";
  dodge_messages();
  EXPECT_EQ(screen(), "The forest goblin missed you.\n[You are balanced and your stamina is ok.]\n");
  EXPECT_EQ(fight_state.dodge_stance, "no");
  EXPECT_EQ(fight_state.parry_stance, "yes");
}

TEST_F(DefenceLines, AParriedCultistIsACultistWhateverItsKind) {
  acting("fanatic");
  fight_state.parry_stance = "yes";
  parry_messages();
  // Position 0 requires the parry line to open the output; the text after it is left unchecked.
  EXPECT_EQ(screen().find("You parried the attack from the cultist.\n"), 0u);
  EXPECT_EQ(fight_state.parry_stance, "no");
}

}  // namespace
