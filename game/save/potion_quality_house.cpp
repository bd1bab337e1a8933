// Lines 2630 to 2701: the quality of potion slots 1 to 50, the house's furnishings with five spare flags among them,
// and the posture.
#include "save/save_blocks.h"
#include "save/save_links.h"
#include "save/save_state.h"
#include "save/schema_rows.h"
#include "world/globals.h"
#include "world/house_furniture.h"
#include "world/item_pools.h"
#include "world/trade_state.h"

namespace {

using enum FieldKind;

// Fewer than the pool holds: the records block writes 55 slots, so the last five have no quality
// line here.
constexpr int slots_with_quality = 50;

}  // namespace

void potion_quality_house_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 2630);
  for (int slot = 0; slot < slots_with_quality; ++slot) {
    r.scaled(K28, BRV_INT_AT(potion_slots[static_cast<std::size_t>(at)].quality), slot);
  }
  // Twenty-two lines, 2680 to 2701, whose order has no regular pattern: the table and rug store
  // placed before owned, the bed and chest owned before placed. The spare flags on 2681, 2684,
  // 2686, 2693 and 2694 hold their lines, so removing one would shift every furnishing after it.
  // The last row reaches the sitting value through save_links(), which must give a valid pointer
  // whenever that value is read or written.
  r.scaled(K27, BRV_INT(property_ownership.pine_table_placed))
      .scaled(K27, BRV_INT(spare_flag(1)))
      .scaled(K27, BRV_INT(property_ownership.pine_table_owned))
      .scaled(K27, BRV_INT(house.house_pine_chair))
      .scaled(K27, BRV_INT(spare_flag(2)))
      .scaled(K27, BRV_INT(property_ownership.rug_placed))
      .scaled(K27, BRV_INT(spare_flag(3)))
      .scaled(K27, BRV_INT(property_ownership.rug_owned))
      .scaled(K27, BRV_INT(house.house_fireplace))
      .scaled(K27, BRV_INT(house.house_fire_lit))
      .scaled(K27, BRV_INT(property_ownership.bed_owned))
      .scaled(K27, BRV_INT(property_ownership.bed_placed))
      .scaled(K27, BRV_INT(house.house_sleep_bonus))
      .scaled(K27, BRV_INT(spare_flag(4)))
      .scaled(K27, BRV_INT(spare_flag(5)))
      .scaled(K27, BRV_INT(storage_rentals.storage_chest_owned))
      .scaled(K27, BRV_INT(storage_rentals.storage_chest_placed))
      .scaled(K27, BRV_INT(house.house_flower_vase))
      .scaled(K27, BRV_INT(house.house_vase_rose))
      .scaled(K27, BRV_INT(house.house_vase_slot))
      .scaled(K27, BRV_INT(world.kneeling))
      .scaled(K27, BRV_INT(*save_links().sitting()));
  r.at(2702);
}
