// The melee blow descriptions: every cell's form, the quoted leads and row, and a landed blow's text.
#include <gtest/gtest.h>

#include "combat/combat_actions.h"
#include "combat/fight_state.h"
#include "combat/narration/narration_tables.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Each test runs on the game harness fixture, which supplies the scripted rolls and the captured
// screen text.
class MeleeHitTextsTest : public harness::GameTest {};

TEST_F(MeleeHitTextsTest, EveryCellContinuesTheSentenceInThreeFullLines) {
  // Bands count from 1 up to and including band_count, while variants count from 0.
  for (int v = 0; v < player_melee.variant_count(); ++v)
    for (int band = 1; band <= band_count; ++band) {
      const Cell& cell = player_melee.cell(v, band);
      // The cell has no leading space, so the attacker's line before it must supply one.
      EXPECT_TRUE(cell[0].starts_with("with ")) << cell[0];
      for (std::string_view line : cell) EXPECT_TRUE(line.ends_with(".\n")) << line;
    }
}

TEST_F(MeleeHitTextsTest, TheFirstBandsBeginAsGivenAndTheSecondVariantIsWordForWord) {
  // These are prefixes in variant order. The fourth ends in a full stop, so it fixes the end of
  // its sentence too.
  constexpr std::string_view leads[] = {"with a brutal strike across your face", "with a firm hit to your cheek",
                                        "with a hard blow to your jaw",          "with a powerful strike to your nose.",
                                        "with a glancing blow to your ribs",     "with a sharp strike to your arm",
                                        "with a swift blow to your ear",         "with a quick strike to your shoulder",
                                        "with a light blow to your side",        "with a swift hit to your wrist",
                                        "with a quick strike to your chin",      "with a light hit to your leg"};
  for (int v = 0; v < 12; ++v) EXPECT_TRUE(player_melee.cell(v, 1)[0].starts_with(leads[v])) << v;
  EXPECT_EQ(player_melee.cell(1, 4)[0],
            "with a crushing blow to your ribs, the crack of weapon against bone echoing loudly.\n");
  // Index 2 is the cell's last line, here the one that tells of the death.
  EXPECT_EQ(player_melee.cell(1, kill_band)[2], "You fall, death's cold grip claiming your final breath.\n");
}

TEST_F(MeleeHitTextsTest, AMeleeBlowPrintsItsVariantForTheHealthLeftAndKeepsTheDraw) {
  player.health = 79;
  player.health_max = 100;
  // This steers the shared hit routine to the melee texts.
  fight_state.ranged_enemy_attack = "no";
  // The draw of 13 ends as variant 1, as the remainder over twelve variants gives.
  rolls({13});
  player_hit_mode1_a();
  // At 79 of 100 health the text is no longer variant 1's first-band "firm hit to your cheek".
  EXPECT_EQ(screen(),
            "with a hard smack to your arm, the force jarring your shoulder socket.\n"
            "Blood seeps from a deep gash, staining your sleeve a vivid crimson.\n"
            "You wince in torment, your grip weakening as pain surges.\n");
  EXPECT_EQ(narration.hit_message_variant, 1);
}

}  // namespace
