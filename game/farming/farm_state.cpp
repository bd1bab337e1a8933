// The farms' shared state, the lookups every farm routine goes through and the developer's farm set-up.
#include "farming/farm_state.h"

#include "platform/state.h"
#include "world/globals.h"

// Keeps the farms' one shared state object and the index arithmetic into its arrays. Other farm
// code reaches a record through these lookups and gets a reference or pointer into the state, so a
// write through it changes the game at once. Marks are ints: 2 is yes, 1 is no.
BRV_STATE(FarmState, farms)

CropSlot& crop_slot(Crop crop, int number) {
  // Wheat is crop 8, so its slot 3 is index 8 * 10 + 2 = 82. Keep number within 1 to 10: 11 would
  // pass at() and land on the next crop.
  return farms.crop_slots.at(static_cast<size_t>(crop * slots_per_crop + number - 1));
}

// Needs a reference into the pool itself; a copied slot has no position to divide.
Crop slot_crop(const CropSlot& slot) { return static_cast<Crop>((&slot - farms.crop_slots.data()) / slots_per_crop); }

int farm_here() {
  for (std::size_t i = 0; i < farm_keys.size(); ++i)
    if (farm_keys[i] == world.location) return static_cast<int>(i);
  return -1;
}

CropSlot* plot_slot(int farm, int area) {
  for (CropSlot& slot : farms.crop_slots)
    if (slot.planted_on[static_cast<std::size_t>(farm)] == 2 && slot.area == area) return &slot;
  return nullptr;
}

FarmRecord& farm_field(int farm) { return farms.farm_fields.at(static_cast<std::size_t>(farm)); }

WeedPatch& weed_patch(int farm, WeedKind kind) {
  return farms.weed_patches.at(static_cast<std::size_t>(farm))[static_cast<std::size_t>(kind)];
}

CropStock& stock_of(Crop crop) { return farms.crop_stock.at(static_cast<std::size_t>(crop)); }

void reset_farm_settings() {
  for (auto& field : farms.farm_fields) field.owned = 2;
  auto& esora1 = farms.farm_fields[0];
  esora1.area_used = {2, 2, 2};
  struct TestCrop {
    Crop crop;
    int slot, area, days, health;
  };
  for (TestCrop t : {TestCrop{carrot, 1, 1, 9, 12}, TestCrop{wheat, 3, 2, 8, 11}, TestCrop{wheat, 6, 3, 4, 5}}) {
    CropSlot& s = crop_slot(t.crop, t.slot);
    s.area = t.area;
    s.days_grown = t.days;
    s.health = t.health;
    s.planted_on[0] = 2;
  }
  WeedPatch& exoria = farms.weed_patches[0][exoria_weeds];
  exoria.present = 2;
  exoria.damage = 1;
  exoria.age = 12;
}
