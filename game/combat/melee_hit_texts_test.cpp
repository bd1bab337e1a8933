// The melee blow descriptions: every cell's form, the quoted leads and row, the bands, and a landed blow's text.
#include <gtest/gtest.h>

#include "combat/combat_actions.h"
#include "combat/melee_hit_texts.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

class MeleeHitTextsTest : public harness::GameTest {};

// All 72 cells are walked, twelve variants by six bands, so a cell left empty in the table is
// caught here.
TEST_F(MeleeHitTextsTest, EveryCellContinuesTheSentenceInThreeFullLines) {
  for (const auto& variant : melee_hit_texts())
    for (const HitText& t : variant) {
      // The blow carries on a sentence begun elsewhere, hence the lower case "with" and the blank
      // after it.
      EXPECT_TRUE(t.blow.starts_with("with ")) << t.blow;
      for (std::string_view line : {t.blow, t.blood, t.reaction}) {
        // This has to stop the test at once, because back() on an empty view is undefined.
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '.') << line;
      }
    }
}

TEST_F(MeleeHitTextsTest, TheFirstBandsBeginAsGivenAndTheSecondVariantIsWordForWord) {
  // These are prefixes, so the rest of each text may vary. The fourth includes its full stop and
  // so fixes the end of its sentence as well.
  constexpr std::string_view leads[] = {
      "with a brutal strike across your face", "with a firm hit to your cheek", "with a hard blow to your jaw",
      "with a powerful strike to your nose.",  "with a glancing blow to your ribs", "with a sharp strike to your arm",
      "with a swift blow to your ear",         "with a quick strike to your shoulder", "with a light blow to your side",
      "with a swift hit to your wrist",        "with a quick strike to your chin", "with a light hit to your leg"};
  for (int v = 0; v < melee_hit_variants; ++v)
    EXPECT_TRUE(melee_hit_texts()[static_cast<std::size_t>(v)][0].blow.starts_with(leads[v])) << v;
  // Index 1 is the second variant. Band 3 and the killing band 5 are sampled here.
  const auto& quoted = melee_hit_texts()[1];
  EXPECT_EQ(quoted[3].blow, "with a crushing blow to your ribs, the crack of weapon against bone echoing loudly.");
  EXPECT_EQ(quoted[5].reaction, "You fall, death's cold grip claiming your final breath.");
}

TEST_F(MeleeHitTextsTest, TheBandFollowsTheHealthLeft) {
  // With a maximum of 100, health reads as a percentage. The pairs sit on the edges: 80 is still
  // band 0 and 79 is band 1, 20 is band 3 and 19 is band 4. Zero and below both give the killing
  // band.
  const int cases[][2] = {{100, 0}, {80, 0}, {79, 1}, {40, 2}, {20, 3}, {19, 4}, {1, 4}, {0, 5}, {-3, 5}};
  player.health_max = 100;
  for (const auto& c : cases) {
    player.health = c[0];
    EXPECT_EQ(player_health_band(), c[1]) << c[0];
  }
}

TEST_F(MeleeHitTextsTest, AMeleeBlowPrintsItsVariantForTheHealthLeft) {
  // 79 of 100 is just under the first edge, so the text must come from band 1, and the single
  // scripted roll settles which variant is used.
  player.health = 79;
  player.health_max = 100;
  world.ranged_enemy_attack = "no";
  rolls({1});
  player_hit_mode1_a();
  // The three parts of a cell are printed in order, blow, blood and reaction, each on its own
  // line.
  EXPECT_EQ(screen(),
            "with a hard smack to your arm, the force jarring your shoulder socket.\n"
            "Blood seeps from a deep gash, staining your sleeve a vivid crimson.\n"
            "You wince in torment, your grip weakening as pain surges.\n");
}

}  // namespace
