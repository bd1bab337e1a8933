// Potions from the pouch: the potion command, drinking, applying to the main-hand weapon, and coatings on a hit.
#pragma once

#include "world/item_records.h"

void drink_potion_slot(int slot);  // 1-based
void apply_potion_slot(int slot);
// A used-up potion's record back to a free slot.
void reset_potion(PotionRecord& potion);
