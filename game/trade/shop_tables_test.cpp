// The shop tables check themselves: every stock and sell word names a known kind, numbers run in order, no word twice.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "trade/purchases.h"
#include "trade/sell_table.h"
#include "trade/shop_menus.h"
#include "trade/stock.h"

namespace {

TEST(ShopTables, TheSellTableHoldsItsHundredAndSeventyWordsEachOnceAndEachAKind) {
  std::set<std::string_view> words;
  for (const SellCategory& category : sell_categories())
    for (std::string_view word : category.words) {
      EXPECT_TRUE(words.insert(word).second) << word;
      EXPECT_NE(stock_kind(word), nullptr) << "sell word " << word;
    }
  EXPECT_FALSE(words.contains("foraging pouch"));
  EXPECT_EQ(words.size() + 1, 170u) << "with the foraging pouch, which no one buys";
}

TEST(ShopTables, EveryMenuNumbersItsGoodsInOrderAndSellsKnownKinds) {
  for (const ShopMenu* menu : {&thornwick_blacksmith_menu, &esu_blacksmith_menu, &thornwick_inn_menu, &esu_inn_menu}) {
    int number = 0;
    for (const Good& good : menu->goods) {
      EXPECT_EQ(good.number, ++number) << menu->id << " " << good.word;
      EXPECT_NE(good.buy, nullptr) << menu->id << " " << good.word;
      if (good.buy == buy_forged_item || good.buy == buy_supply_record) {
        EXPECT_NE(stock_kind(good.stock), nullptr) << menu->id << " " << good.stock;
      }
    }
  }
}

}  // namespace
