// The carried items' own lasting values outside the item records.
#pragma once

struct ItemsState {
  int storage_box_load = 0;  // load of the rented storage box at the Thornwick inn
};
extern ItemsState items_state;
