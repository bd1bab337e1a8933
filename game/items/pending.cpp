// Stand-ins for the item routines, until those subsystems are built.
#include "items/items.h"
#include "world/state.h"

void count_down_storage_box_rent() {}
void sweep_lost_items() {}
void is_ranged_weapon_held() {}

BRV_STATE(LightItemsState, light_items)
