// The farms' shared state and the lookup of a crop's slot.
#include "farming/farm_state.h"

#include "world/state.h"

BRV_STATE(FarmState, farms)

CropSlot& crop_slot(Crop crop, int number) {
  return farms.crop_slots.at(static_cast<size_t>(crop * slots_per_crop + number - 1));
}
