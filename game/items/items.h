// What the rest of the game calls of the item subsystems: the stray-item sweep and the ranged-weapon flag.
#pragma once

void sweep_lost_items();
void is_ranged_weapon_held();
