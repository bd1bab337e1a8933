// The price rule and its variants on one table of cases, the reputation by area, and money that never wraps.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "trade/prices.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/reset.h"
#include "world/trade_state.h"

namespace {

// Checks prices and payments through the same globals the game uses: a test writes the player, the
// zone and the reputations, then calls the pricing code and compares the result. Those globals
// outlive a test, so the fixture resets the world before each one. The first test runs a table of
// rules and player values, the second varies the zone, and the third empties the purse and asks
// what it can still pay.
class PricesTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_world(); }
};

struct PriceCase {
  const char* what;
  std::int64_t base;
  PriceRule rule;
  int charisma, reputation, trading;
  const char* class_name;
  std::int64_t price;
};

// A floor given here replaces the seven tenths: the farmhouse row goes from 12000 to 5400 by
// charisma and to 5360 by a Trader's doubled skill, far below 8400.
constexpr PriceRule farm_rule{.reputation = false, .floor = 16};
constexpr PriceRule arrow_rule{
    .charisma = false, .reputation = false, .trading = TradingTerms::trader_only, .floor = 3};
constexpr PriceRule herb_rule{
    .trading = TradingTerms::second_after_ceiling, .ceiling = Ceiling::base_when_above_base, .floor = 17};
// Same as the rule above but for a floor higher than the list price of 25: the price rises to 33,
// is cut to 25 and ends at 31.
constexpr PriceRule herb_tenate_rule{
    .trading = TradingTerms::second_after_ceiling, .ceiling = Ceiling::base_when_above_base, .floor = 31};

TEST_F(PricesTest, OneRuleForEveryFamily) {
  // The worked example runs 600 - 60 - 5 - 8 = 527. The two ceiling rows both reach 215 before
  // they part, and "Master Trader" pays off the skill once because the class name must be exactly
  // "Trader".
  const PriceCase cases[] = {
      {"ninety", 90, store_rule, 11, 50, 20, "Fighter", 62},
      {"one hundred seventy", 170, store_rule, 11, 50, 20, "Fighter", 118},
      {"three hundred thirty", 330, store_rule, 11, 50, 20, "Fighter", 230},
      {"worked example", 600, item_rule, 2, 5, 4, "Trader", 527},
      {"charisma -7", 100, wearable_rule, -7, 0, 0, "Fighter", 135},
      {"charisma 11 floors", 100, wearable_rule, 11, 0, 0, "Fighter", 70},
      {"huge discounts floor", 120, item_rule, 11, 200, 99, "Trader", 84},
      {"item ceiling back to base", 100, item_rule, -7, -80, 0, "Fighter", 100},
      {"store ceiling at twice", 100, store_rule, -7, -80, 0, "Fighter", 200},
      {"master trader once", 600, item_rule, 0, 0, 10, "Master Trader", 590},
      {"list price 0", 0, store_rule, 3, 5, 5, "Trader", 0},
      {"farmhouse", 12000, farm_rule, 11, 90, 20, "Trader", 5360},
      {"vault", 300, {.floor = 210}, 2, 10, 12, "Fighter", 248},
      {"vault trader", 300, {.floor = 210}, 2, 10, 12, "Trader", 236},
      {"vault floor", 300, {.floor = 210}, 11, 40, 20, "Fighter", 210},
      {"storage box", 100, {.floor = 70}, 11, 40, 20, "Fighter", 70},
      {"gloomwort trader", 25, herb_rule, 0, 0, 10, "Trader", 17},
      {"gloomwort tenate", 25, herb_tenate_rule, -7, 0, 0, "Fighter", 31},
      {"arrow trader", 5, arrow_rule, 0, 0, 4, "Trader", 3},
      {"arrow fighter", 5, arrow_rule, 0, 0, 4, "Fighter", 5},
  };
  // The cases put their reputation in Thornwick's field, so the zone has to name that village or
  // the reputation would count as 0.
  world.zone = "thornwick village";
  for (const PriceCase& c : cases) {
    player.char_bonus = c.charisma;
    town_reputations.thornwick_reputation = c.reputation;
    player.skill_trading = c.trading;
    player.class_name = c.class_name;
    EXPECT_EQ(rule_price(c.base, c.rule), c.price) << c.what;
  }
}

TEST_F(PricesTest, OnlyATownsOwnZoneTakesItsReputation) {
  town_reputations.tenate_reputation = 10;
  // Set to show that it has no effect: the price stays at 100 in the trading post.
  town_reputations.esu_reputation = 10;
  for (const char* zone :
       {"esu trading post", "town of tenate - inside traders guild", "esu trading post - inside inn"}) {
    world.zone = zone;
    EXPECT_EQ(rule_price(100, store_rule), 100) << zone;
  }
  world.zone = "town of tenate";
  EXPECT_EQ(rule_price(100, store_rule), 90);
  town_reputations.tenate_reputation = -5;
  EXPECT_EQ(rule_price(100, store_rule), 105);
}

TEST_F(PricesTest, PaymentsStopAtZero) {
  player.satoshi = 50;
  // Paying 80 from a purse of 50 shows that the payment clamps by itself, with no can_pay before
  // it.
  shop_prices.current_price = 80;
  pay_current_price();
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_FALSE(can_pay(std::numeric_limits<std::int64_t>::max()) && player.satoshi < 5);
  player.satoshi = 5;
  EXPECT_TRUE(can_pay(5));
  EXPECT_FALSE(can_pay(6));
  EXPECT_TRUE(can_pay(-3));
}

}  // namespace
