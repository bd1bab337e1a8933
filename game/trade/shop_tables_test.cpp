// The shop tables check themselves: every stock and sell word names a known kind, numbers run in order, no word twice.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "trade/purchases.h"
#include "trade/sell_table.h"
#include "trade/shop_menus.h"
#include "trade/stock.h"

namespace {

// Walks the sell table and the shop menus, with sets to catch repeated words and stock_kind() to
// show that a word names something. Failed expectations carry the word or menu id and let the
// loops go on, so one run lists the bad rows.
TEST(ShopTables, TheSellTableHoldsItsHundredAndSeventyWordsEachOnceAndEachAKind) {
  std::set<std::string_view> words;
  for (const SellCategory& category : sell_categories())
    for (std::string_view word : category.words) {
      EXPECT_TRUE(words.insert(word).second) << word;
      EXPECT_NE(stock_kind(word), nullptr) << "sell word " << word;
    }
  EXPECT_FALSE(words.contains("foraging pouch"));
  // 169 words in the table and the pouch make 170, so a new sell word must raise this number.
  EXPECT_EQ(words.size() + 1, 170u) << "with the foraging pouch, which no one buys";
}

TEST(ShopTables, EveryMenuNumbersItsGoodsInOrderAndSellsKnownKinds) {
  // Goods bought through these functions need a stock word that stock_kind() knows; others, such
  // as the storage box, may leave it empty.
  const std::set<Purchase> from_records{buy_forged_item, buy_supply_record, buy_wearable,
                                        buy_kept_goods,  buy_recipe,        buy_full_plate};
  std::set<std::string_view> ids;
  for (const ShopMenu* menu : shop_menus()) {
    EXPECT_TRUE(ids.insert(menu->id).second) << menu->id << " opened by two rooms";
    int number = 0;
    std::set<std::string_view> words;
    for (const Good& good : menu->goods) {
      // Counting starts again at 1 for a new menu, so goods numbered 1, 2, 4 fail at the 4, where
      // 3 is due.
      EXPECT_EQ(good.number, ++number) << menu->id << " " << good.word;
      EXPECT_NE(good.buy, nullptr) << menu->id << " " << good.word;
      EXPECT_TRUE(words.insert(good.word).second) << menu->id << " " << good.word;
      if (from_records.contains(good.buy)) {
        EXPECT_NE(stock_kind(good.stock), nullptr) << menu->id << " " << good.stock;
      }
    }
  }
  EXPECT_EQ(ids.size(), 32u);
}

}  // namespace
