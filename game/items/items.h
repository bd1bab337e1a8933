// What the rest of the game reads of the items subsystem.
#pragma once

// The glow orb: 2 while it glows.
struct LightItemsState {
  int glow_orb_lit = 1;
};
extern LightItemsState light_items;
