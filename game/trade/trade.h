// What the rest of the game calls of shops, contracts and housing: the shop pointers and the furniture records.
#pragma once

void reset_shop_item_pointers();
void furniture_defaults();
