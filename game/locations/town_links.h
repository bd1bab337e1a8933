// The routines of higher folders that the town rooms run, passed in by their owners so that rooms never include them.
#pragma once

#include "platform/links.h"

struct TownLinks {
  void (*armour_offers_withdrawn)() = nullptr;  // the armour shop's unsigned contracts are no longer pending
};

TownLinks& town_links();
// Appends the name of each link no owner has passed in; start-up stops on any.
void note_unset_town_links(UnsetLinks& unset);
