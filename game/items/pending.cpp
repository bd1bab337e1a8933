// Routines of the item subsystems that other subsystems call before they are built.
#include "items/items.h"

void sweep_lost_items() {}
void is_ranged_weapon_held() {}
