// "swap": the main-hand item to the off hand and the off-hand item to the main hand, found by one list of instances.
#pragma once

#include <span>

#include "items/item_view.h"

void swap_hands();
// Every mark the pointers name back to 1, then the held weapon class recomputed.
void reset_swap_marks();

// The instances both searches walk, category by category (578 in all).
std::span<const KindRun> swap_list();
