// The shops' routines the rest of the game runs: the daily renewals and the clearing of the current items.
#include "items/item_instances.h"
#include "trade/shop_state.h"
#include "world/trade_state.h"

namespace {

void count_down(int& days) {
  if (days > 0) --days;
}

}  // namespace

void end_workshop_rental() {
  workshop_rental.workshop_rented_today = 1;
  count_down(storage_rentals.tenate_vault_rent_days);
  count_down(storage_rentals.orlan_vault_rent_days);
}

void restock_shops_daily() {}

void reset_shop_item_pointers() {
  for (ItemCategory category : {ItemCategory::lockpick, ItemCategory::gemstone, ItemCategory::junk, ItemCategory::weapon,
                                ItemCategory::weapon_container, ItemCategory::container, ItemCategory::healing_item})
    clear_current(category);
}
