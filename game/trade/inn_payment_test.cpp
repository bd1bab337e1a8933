// The inn room's payment and the stabled horses' rest.
#include "tests/harness/game_test.h"
#include "trade/prices.h"
#include "world/mounts.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

class InnPaymentTest : public harness::GameTest {};

// The second payment asks 80 of the 45 left by the first, so the balance has to end at zero rather
// than wrap around.
TEST_F(InnPaymentTest, TheRoomIsPaidAndNoPriceIsLeftPending) {
  player.satoshi = 100;
  pay_and_clear_current_price(55);
  EXPECT_EQ(player.satoshi, 45u);
  EXPECT_EQ(shop_prices.current_price, 0);
  pay_and_clear_current_price(80);
  EXPECT_EQ(player.satoshi, 0u) << "a payment stops at nothing";
}

// The second horse is ridden and not stabled, so its stamina of 40 must stay as it was.
TEST_F(InnPaymentTest, OnlyTheHorsesInAStablesAreRested) {
  horse1.stabled = 2;
  horse1.stamina = 30;
  horse2.ridden = 2;
  horse2.stamina = 40;
  refresh_stabled_horses();
  EXPECT_EQ(horse1.stamina, 120);
  EXPECT_EQ(horse2.stamina, 40);
}

}  // namespace
