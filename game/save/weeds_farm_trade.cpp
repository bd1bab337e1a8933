// Lines 5954 to 6153: the twelve weed patches, the farming values after them, the farmhouses and fields owned, the
// Dengin full plate stocks, the farm spares and the house's bed and storage chest.
#include "farming/farm_state.h"
#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "trade/shop_state.h"
#include "world/globals.h"
#include "world/house_furniture.h"
#include "world/trade_state.h"

namespace {

using enum FieldKind;

constexpr int weed_lines = 13;

// Patch w of the file's order: each village's three fields with normal weeds, then the same three with exoria.
WeedPatch& patch(int w) {
  const int village = w / 6, kind = (w % 6) / 3, farm = village * 3 + w % 3;
  return farms.weed_patches[static_cast<std::size_t>(farm)][static_cast<std::size_t>(kind)];
}

// Position p (0 to 12) of patch w: index w * weed_lines + p.
int& weed_value(int at) {
  WeedPatch& w = patch(at / weed_lines);
  switch (const int p = at % weed_lines) {
    case 0: return w.present;
    case 1: return w.age;
    case 2: return w.spare_2;
    case 3: return w.damage;
    case 4: return w.health;
    default: return w.spare_3_to_10[static_cast<std::size_t>(p - 5)];
  }
}

// Village v's nine tallies, the last a spare: index v * crop_count + crop.
int& sale_tally(int at) {
  return farms.crop_sale_tally[static_cast<std::size_t>(at / crop_count)][static_cast<std::size_t>(at % crop_count)];
}

}  // namespace

void weed_farm_trade_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 5954);
  for (int at = 0; at < 2 * farm_count * weed_lines; ++at) r.scaled(K34, weed_value, at);
  r.scaled(K34, BRV_INT(farms.weed_killer_count))
      .scaled(K34, BRV_INT(farms.selected_crop_area), 0, {1, area_count})
      .scaled(K34, BRV_INT(farms.wagon_cap_flags[0]))
      .scaled(K34, BRV_INT(farms.wagon_cap_flags[1]));
  for (int at = 0; at < village_count * crop_count; ++at) r.scaled(K34, sale_tally, at);
  r.scaled(K34, BRV_INT(property_ownership.esora_farmhouse_owned))
      .scaled(K34, BRV_INT(property_ownership.old_oak_farm_owned))
      .scaled(K34, BRV_INT(property_ownership.straw_scarecrow_farm_owned))
      .scaled(K34, BRV_INT(property_ownership.stonehaven_farm_owned))
      .scaled(K34, BRV_INT(property_ownership.yarom_farmhouse_owned))
      .scaled(K34, BRV_INT(property_ownership.seaview_farm_owned))
      .scaled(K34, BRV_INT(property_ownership.willowshade_farm_owned))
      .scaled(K34, BRV_INT(property_ownership.sunbeam_farm_owned))
      .scaled(K34, BRV_INT(shop_stock.full_plate_armour_stock))
      .scaled(K34, BRV_INT(shop_stock.full_plate_helm_stock))
      .scaled(K34, BRV_INT(shop_stock.full_plate_gauntlets_stock));
  for (int i = 0; i < static_cast<int>(farms.farm_spare.size()); ++i) {
    r.scaled(K34, BRV_INT_AT(farms.farm_spare[static_cast<std::size_t>(at)]), i);
  }
  r.location(BRV_TEXT(house_bed.location))
      .scaled(K34, BRV_INT(house_bed.owned))
      .location(BRV_TEXT(house_storage_chest.location))
      .scaled(K34, BRV_INT(house_storage_chest.owned));
  r.at(6154);
}
