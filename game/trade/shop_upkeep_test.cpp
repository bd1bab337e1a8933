// The shops' daily counters: each rises by one a day up to its own cap, and the herb sales cap and keep back stock.
#include <gmock/gmock.h>

#include <string>

#include "tests/harness/game_test.h"
#include "trade/purchases.h"
#include "trade/shop_state.h"
#include "world/globals.h"
#include "world/house_furniture.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using ::testing::HasSubstr;

// Runs the shops' upkeep against the game state of the test harness and reads the counters
// afterwards. Time is played by calling restock_shops_daily() once per day, and a sale by typing
// an answer ahead and then running the purchase until its input ends. The herb test carries stock
// and money on from one purchase to the next, so its steps depend on their order.
class ShopUpkeepTest : public harness::GameTest {};

TEST_F(ShopUpkeepTest, EachCounterRisesDailyToItsCap) {
  struct Case {
    int ShopStock::*count;
    int cap;
  };
  // Repeats the table in shop_upkeep.cpp by hand, so a changed cap has to be changed here as well.
  const Case cases[] = {
      {&ShopStock::thornwick_herbs_stock_thornwick, 15}, {&ShopStock::gloomwort_stock_thornwick, 12},
      {&ShopStock::duskfern_stock_thornwick, 10},        {&ShopStock::coralwort_stock, 5},
      {&ShopStock::thornwick_herbs_stock_tenate, 10},    {&ShopStock::gloomwort_stock_tenate, 10},
      {&ShopStock::duskfern_stock_tenate, 10},           {&ShopStock::gloomwort_stock_orlan, 10},
      {&ShopStock::alchemist_pinewort_stock, 10},        {&ShopStock::alchemist_mistbloom_stock, 10},
  };
  restock_shops_daily();
  for (const Case& c : cases) EXPECT_EQ(shop_stock.*c.count, 1);
  // With the call above this makes 21 days, more than the highest cap of 15, so the counters have
  // time to run into their caps.
  for (int day = 0; day < 20; ++day) restock_shops_daily();
  for (const Case& c : cases) EXPECT_EQ(shop_stock.*c.count, c.cap);
  shop_stock.alchemist_pinewort_stock = 14;
  restock_shops_daily();
  EXPECT_EQ(shop_stock.alchemist_pinewort_stock, 14) << "a stock above its cap is left alone";
}

TEST_F(ShopUpkeepTest, AHerbStockAboveItsCapIsCutBeforeTheSaleAndCoralwortKeepsTwoBack) {
  find_by_id(containers, "foraging pouch 1a")->location = "waist";
  player.satoshi = 100;
  world.zone = "thornwick village";
  shop_stock.gloomwort_stock_thornwick = 12;
  type({"yes"});
  run_until_input_ends([] { buy_alchemy_herb("gloomwort"); });
  // Selling one from 12 would leave 11; 9 comes from cutting the stock to 10 first and then taking
  // one.
  EXPECT_EQ(shop_stock.gloomwort_stock_thornwick, 9);
  shop_stock.coralwort_stock = 2;
  type({"yes"});
  run_until_input_ends([] { buy_alchemy_herb("coralwort"); });
  EXPECT_THAT(screen(), HasSubstr("We have no more coralwort to sell, try again tomorrow.\n"));
  // Two are held back, so a stock of 2 refuses the sale and 3 lets exactly one go.
  shop_stock.coralwort_stock = 3;
  type({"yes"});
  run_until_input_ends([] { buy_alchemy_herb("coralwort"); });
  EXPECT_EQ(shop_stock.coralwort_stock, 2);
  // The gloomwort and the one coralwort cost 50 together; the refused sale took nothing.
  EXPECT_EQ(player.satoshi, 50u);
}

TEST_F(ShopUpkeepTest, TheFurnitureDefaultsPutBothPiecesBackUnsold) {
  house_bed.location = "thornwick house - bedroom";
  // 2 marks a piece as owned and 1 as not owned, so the reset has to bring this back to 1.
  house_bed.owned = 2;
  furniture_defaults();
  EXPECT_EQ(house_bed.location, "nowhere");
  EXPECT_EQ(house_bed.owned, 1);
  EXPECT_EQ(house_bed.price, 500);
  EXPECT_EQ(house_storage_chest.name, "pine storage chest");
  EXPECT_EQ(house_storage_chest.price, 600);
}

}  // namespace
