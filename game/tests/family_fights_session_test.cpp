// Fights with the later families in their own rooms: each kind's lines, its ability and the kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "combat/fight_state.h"
#include "shell/turn_loop.h"
#include "tests/harness/fight_setup.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;
using harness::ready_to_fight;

// Plays fights against four creatures through the real turn loop and checks both the printed text
// and the state left behind. Each test puts a creature in the player's room with ready_to_fight,
// types a harmless "inv" and runs the loop until the input is used up, by which time the creature
// has acted. Three of the tests then weaken the creature through the reference they kept and enter
// the loop again for a killing jab. The fixture gives the player enough health and stamina to
// outlast the opening blows.
class FamilyFights : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 60;
    player.stamina = player.stamina_max = 40;
    player.skill_unarmed = 60;
  }
  // One match is enough: a test does not fix which of its kind's attacks the creature picks, so
  // each listed line is an equally good result.
  static bool shows_one_of(const std::string& shown, std::span<const std::string_view> lines) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](std::string_view l) { return shown.find(l) != std::string::npos; });
  }
};

constexpr std::array<std::string_view, 4> thug_lines{
    "The Ork Thug swings a massive spiked club overhead.", "It swings a spiked club in a brutal horizontal arc.",
    "The Thug sweeps the spiked club low at your legs.", "It smashes down with a heavy spiked club."};

TEST_F(FamilyFights, AnOrkThugInTheEasternWoodsSwingsItsClubAndDies) {
  CreatureRecord& thug = ready_to_fight(F::ork, 1, "southern trail start", "eastern woods");
  type({"inv"});
  run_until_input_ends([] { run_turn_loop(); });
  std::string shown = screen();
  EXPECT_NE(shown.find("\nIt is the ork thug's turn.\n"), std::string::npos) << shown;
  EXPECT_TRUE(shows_one_of(shown, thug_lines)) << shown;
  EXPECT_NE(shown.find("The ork thug attack roll was "), std::string::npos);
  // With one health left, a jab that does any damage kills. The change reaches the running fight
  // because thug refers to the creature's own record, not to a copy.
  thug.health = 1;
  type({"jab"});
  run_until_input_ends([] {
    // The first run stopped with the fight still open, so the round is marked as pending before
    // the loop is entered again to take the jab.
    fight_state.combat_round_pending = 2;
    run_turn_loop();
  });
  shown = screen();
  EXPECT_NE(shown.find("Well done you killed the ork thug.\n"), std::string::npos) << shown;
  // "no" is the value for a player outside a fight, so the kill has to release the player as well
  // as print its line.
  EXPECT_EQ(player.engaged_with, "no");
}

TEST_F(FamilyFights, AZombieInTheNorthernWoodsGroansAndDies) {
  constexpr std::array<std::string_view, 4> lines{
      "It groans hungrily and swings a mouldy fist.", "Rotting arms flail wildly as it tries to grab you.",
      "It shambles forward and bites at your throat.", "A putrid hand claws at your face with surprising force."};
  CreatureRecord& zombie = ready_to_fight(F::undead, 0, "hollowfen", "northern woods");
  type({"inv"});
  run_until_input_ends([] { run_turn_loop(); });
  std::string shown = screen();
  EXPECT_NE(shown.find("\nIt is the zombie's turn.\n"), std::string::npos) << shown;
  EXPECT_TRUE(shows_one_of(shown, lines)) << shown;
  zombie.health = 1;
  type({"jab"});
  run_until_input_ends([] {
    fight_state.combat_round_pending = 2;
    run_turn_loop();
  });
  shown = screen();
  EXPECT_NE(shown.find("Well done you killed the zombie.\n"), std::string::npos) << shown;
}

TEST_F(FamilyFights, AShadowsHitDrainsStamina) {
  CreatureRecord& shadow = ready_to_fight(F::undead, 1, "hollowfen", "northern woods");
  // A high attack against a player without shields makes the hit land, and without a hit there is
  // no drain to see.
  shadow.attack = 40;
  player.shields = 0;
  const int stamina = player.stamina;
  type({"inv"});
  run_until_input_ends([] { run_turn_loop(); });
  const std::string shown = screen();
  EXPECT_NE(shown.find("You feel like some of your stamina has been drained.\n"), std::string::npos) << shown;
  // Only the direction is checked, as the test does not fix how much stamina a hit drains.
  EXPECT_LT(player.stamina, stamina);
}

TEST_F(FamilyFights, AVenomSerpentPoisonsAndThePoisonTicksEachGameMinuteAfterTheFight) {
  CreatureRecord& serpent = ready_to_fight(F::manimal, 6, "whispering clearing", "eastern woods");
  // No resistance and two bonuses of -10 weigh the player's chances down, because the lines and
  // values below belong to a bite that lands and is not resisted.
  player.poison_resistance = 0;
  player.dex_bonus = -10;
  player.con_bonus = -10;
  type({"inv"});
  run_until_input_ends([] { run_turn_loop(); });
  std::string shown = screen();
  EXPECT_NE(shown.find("The venom serpent sinks its fangs into you, injecting a potent poison!\n"
                       "You fail to resist the venom serpent's poison, taking full damage over time!\n"),
            std::string::npos)
      << shown;
  // 2 means poisoned and 1 means not poisoned; the last check of this test expects the 1.
  EXPECT_EQ(fight.player_poisoned, 2);
  // Bitten in the creatures' turn, the player feels the first round at the next prompt.
  EXPECT_EQ(fight.player_poison_turns, 2);
  EXPECT_EQ(fight.player_poison_damage, 2);
  // Lowered defence and no armour help the jab both land and do damage; a miss would leave the
  // fight open and spoil the rest of the test.
  serpent.health = 1;
  serpent.defense = -40;
  serpent.armour = 0;
  type({"jab"});
  run_until_input_ends([] {
    fight_state.combat_round_pending = 2;
    run_turn_loop();
  });
  shown = screen();
  // ASSERT stops the test here if the serpent lives, since the ticks below are meant to be those
  // outside a fight.
  ASSERT_NE(shown.find("Well done you killed the venom serpent.\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("The poison in your body courses through your veins"), std::string::npos);
  // Rounds of the fight may have used up poison turns, so the count is set back to exactly two.
  // The damage per tick stays as the bite left it, at 2.
  fight.player_poisoned = 2;
  fight.player_poison_turns = 2;
  for (int minute = 0; minute < 2; ++minute) {
    const int health = player.health;
    // Sixty seconds are a full minute, so each pass brings one tick. From a health of 50 the two
    // passes would leave 48 and then 46, and the second uses up the last poison turn.
    calendar.clock_seconds = 60;
    type({"inv"});
    run_until_input_ends([] { run_turn_loop(); });
    EXPECT_EQ(player.health, health - 2) << minute;
    EXPECT_NE(screen().find("The poison in your body courses through your veins, dealing damage over time!\n"),
              std::string::npos);
  }
  EXPECT_EQ(fight.player_poisoned, 1);
}

}  // namespace
