// For the farm tests: a crop slot growing on a field, set directly.
#pragma once

#include "farming/farm_state.h"

inline CropSlot& plant_slot(Crop crop, int number, int farm, int area, int days, int health) {
  CropSlot& slot = crop_slot(crop, number);
  slot.in_use = 2;
  slot.planted_on[static_cast<std::size_t>(farm)] = 2;
  slot.area = area;
  slot.days_grown = days;
  slot.health = health;
  return slot;
}
