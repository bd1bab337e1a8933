// The values derived from what the player wields, refreshed before the screens that show them.
#pragma once

// Bonuses, the wielded weapon's values, evasion and carry weight, recomputed.
void evaluate_wielded_weapon();
