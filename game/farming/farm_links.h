// The routines of higher folders that the farms run, passed in by their owners so that farming never includes them.
#pragma once

#include "platform/links.h"

struct FarmLinks {
  // One use of wear on the farming tools in the main hand.
  void (*tools_wear)() = nullptr;
  // The trading gain of a completed sale, rated against `trading_training_value`.
  void (*sale_trading_gain)() = nullptr;
  // The shared roll of the spell being cast.
  int* (*spell_roll)() = nullptr;
};
FarmLinks& farm_links();
// Appends the name of each link no owner has passed in; start-up stops on any.
void note_unset_farm_links(UnsetLinks& unset);

// Sets links from the owner's folder at start-up: `const FarmLinkSetter set([] { farm_links().x = y; });`.
struct FarmLinkSetter {
  explicit FarmLinkSetter(void (*set)()) { set(); }
};
