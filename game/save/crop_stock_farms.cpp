// Lines 4686 to 5953: the crops in the wagon and the seed pouches, the water barrels, the six farm fields and the
// ninety crop slots.
#include "farming/farm_state.h"
#include "save/save_blocks.h"
#include "save/schema_rows.h"

namespace {

using enum FieldKind;

CropStock& stock(int at) { return farms.crop_stock[static_cast<std::size_t>(at)]; }
FarmRecord& field(int at) { return farms.farm_fields[static_cast<std::size_t>(at / 10)]; }
// A crop slot's thirteen values, its area third.
constexpr int slot_values = 13;
constexpr int area_position = 2;

CropSlot& slot(int at) { return farms.crop_slots[static_cast<std::size_t>(at / slot_values)]; }

// Position p (0 to 9) of a farm field: index field * 10 + p.
int& farm_value(int at) {
  FarmRecord& f = field(at);
  const int p = at % 10;
  if (p == 0) return f.owned;
  const auto area = static_cast<std::size_t>((p - 1) % area_count);
  return p <= 3 ? f.area_selected[area] : p <= 6 ? f.area_used[area] : f.area_tended[area];
}

// Position p (0 to 12) of a crop slot: index slot * 13 + p.
int& slot_value(int at) {
  CropSlot& s = slot(at);
  switch (const int p = at % slot_values) {
    case 0: return s.spare_1;
    case 1: return s.spare_2;
    case area_position: return s.area;
    case 3: return s.days_grown;
    case 4: return s.health;
    case 5: return s.in_use;
    case 6: return s.reserved;
    default: return s.planted_on[static_cast<std::size_t>(p - 7)];
  }
}

}  // namespace

void crop_stock_farm_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 4686);
  for (int crop = 0; crop < crop_count; ++crop) {
    r.scaled(
        K04, [](int i) -> int& { return stock(i).wagon_count; }, crop);
    r.scaled(
        K04, [](int i) -> int& { return stock(i).wagon_spare; }, crop);
  }
  for (int crop = 0; crop < crop_count; ++crop) {
    r.scaled(
        K04, [](int i) -> int& { return stock(i).seed_count; }, crop);
    r.scaled(
        K04, [](int i) -> int& { return stock(i).seeds_owned; }, crop);
  }
  r.scaled(K04, BRV_INT(farms.water_barrels)).scaled(K04, BRV_INT(farms.water_spare));
  for (int at = 0; at < farm_count * 10; ++at) r.scaled(K04, farm_value, at);
  r.at(4784);
  // A slot's area is one of the field's three, or 0 while the slot is free: a crop elsewhere no field shows.
  for (int at = 0; at < crop_count * slots_per_crop * slot_values; ++at)
    r.scaled(K34, slot_value, at, at % slot_values == area_position ? Bound{0, area_count} : Bound{});
  r.at(5954);
}
