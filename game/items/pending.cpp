// Stand-ins for the item routines, until those subsystems are built.
#include "items/items.h"
#include "items/shields.h"

void is_ranged_weapon_held() {}

int pick_up_wooden_buckler() { return 1; }
int pick_up_steel_buckler() { return 1; }
int pick_up_mithril_buckler() { return 1; }
int pick_up_dwarven_buckler() { return 1; }
int pick_up_oak_kite_shield() { return 1; }
int pick_up_steel_kite_shield() { return 1; }
int pick_up_adamantine_kite_shield() { return 1; }
int pick_up_dragonscale_kite_shield() { return 1; }
