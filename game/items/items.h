// What the rest of the game calls of the item subsystems: storage rent, the stray-item sweep and the ranged flag.
#pragma once

// One day less of inn storage box rent, down to 0.
void count_down_storage_box_rent();
void sweep_lost_items();
void is_ranged_weapon_held();
