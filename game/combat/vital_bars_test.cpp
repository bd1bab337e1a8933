// The vital bars: the band widths by tenths, the empty and the over-full bar, and the switches.
#include <gtest/gtest.h>

#include "combat/combat_actions.h"
#include "combat/fight_state.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

class VitalBars : public harness::GameTest {
 protected:
  // With both other switches at 1, each bar's separating space and the closing " \n" still print,
  // which gives the three spaces before the newline.
  std::string health_only(int health) {
    fight_state.stamina_bar_on = fight_state.mana_bar_on = 1;
    player.health = health;
    player.health_max = 100;
    health_bar();
    return screen();
  }
};

std::string cells(int n) { return n <= 0 ? "" : "|" + std::string(static_cast<std::size_t>(n - 2), ' ') + "|"; }

// 65 of 100 misses the 0.7 band and meets 0.6, giving 8 and 5 cells. A negative value passes every
// band and draws 12 missing cells alone.
TEST_F(VitalBars, TheHealthBarIsBandedByTenths) {
  const int cases[][3] = {{100, 13, 0}, {99, 11, 2}, {90, 11, 2}, {89, 10, 3}, {65, 8, 5}, {0, 2, 11}, {-5, 0, 12}};
  for (const auto& c : cases) EXPECT_EQ(health_only(c[0]), "Health " + cells(c[1]) + cells(c[2]) + "   \n") << c[0];
}

// 130 of 120 is refused before the label prints, so just the two separating spaces remain between
// the bars.
TEST_F(VitalBars, AStaminaAboveItsMaximumLeavesItsBarOut) {
  player.health = player.health_max = 10;
  player.stamina = 130;
  player.stamina_max = 120;
  player.mana = player.mana_max = 5;
  health_bar();
  EXPECT_EQ(screen(), "Health " + cells(13) + "  Mana " + cells(13) + " \n");
}

TEST_F(VitalBars, TheHealthSwitchHidesEveryBar) {
  fight_state.health_bar_on = 1;
  player.health = player.health_max = 10;
  health_bar();
  EXPECT_EQ(screen(), "");
}

}  // namespace
