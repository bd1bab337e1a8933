// The shops' routines the rest of the game runs: the daily renewals, the house furniture's defaults and the clearing
// of the current items.
#include <array>

#include "items/item_instances.h"
#include "trade/shop_state.h"
#include "world/house_furniture.h"
#include "world/trade_state.h"

namespace {

// Renews and resets shared game state on behalf of callers elsewhere. Vault rentals count down and
// stop at 0, herb counts climb by one per call up to their caps, and the furniture and current
// items are put back. The daily routines don't look at the date, so a second call on one day
// counts that day twice.
void count_down(int& days) {
  if (days > 0) --days;
}

struct DailyCount {
  // A pointer to a member, so that one loop serves the ten counters; restock_shops_daily() joins
  // it to shop_stock.
  int ShopStock::*count;
  int cap;
};

constexpr std::array<DailyCount, 10> daily_counts{{
    {&ShopStock::thornwick_herbs_stock_thornwick, 15},
    {&ShopStock::gloomwort_stock_thornwick, 12},
    {&ShopStock::duskfern_stock_thornwick, 10},
    {&ShopStock::coralwort_stock, 5},
    {&ShopStock::thornwick_herbs_stock_tenate, 10},
    {&ShopStock::gloomwort_stock_tenate, 10},
    {&ShopStock::duskfern_stock_tenate, 10},
    {&ShopStock::gloomwort_stock_orlan, 10},
    {&ShopStock::alchemist_pinewort_stock, 10},
    {&ShopStock::alchemist_mistbloom_stock, 10},
}};

}  // namespace

void end_workshop_rental() {
  workshop_rental.workshop_rented_today = 1;
  count_down(storage_rentals.tenate_vault_rent_days);
  count_down(storage_rentals.orlan_vault_rent_days);
}

void restock_shops_daily() {
  for (const DailyCount& daily : daily_counts) {
    int& count = shop_stock.*daily.count;
    // A count already over its cap stays: 14 against a cap of 10 is neither raised nor cut.
    if (count < daily.cap) ++count;
  }
}

void furniture_defaults() {
  // A fresh HouseState supplies the start values, so they needn't be repeated here.
  const HouseState unsold;
  house_bed = unsold.house_bed;
  house_storage_chest = unsold.house_storage_chest;
}

void reset_shop_item_pointers() {
  for (ItemCategory category :
       {ItemCategory::lockpick, ItemCategory::gemstone, ItemCategory::junk, ItemCategory::weapon,
        ItemCategory::weapon_container, ItemCategory::container, ItemCategory::healing_item})
    clear_current(category);
}
