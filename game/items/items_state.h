// The items subsystem's own state: the camping supplies carried, bought at the store and used up by a night outdoors.
#pragma once

struct ItemsState {
  int camping_supplies_count = 1;  // one above the supplies carried; the store sells up to four
};
extern ItemsState items_state;
