// The routines of higher folders that the town rooms run, passed in by their owners so that rooms never include them.
#pragma once

struct TownLinks {
  void (*armour_offers_withdrawn)() = nullptr;  // the armour shop's unsigned contracts are no longer pending
};

TownLinks& town_links();
