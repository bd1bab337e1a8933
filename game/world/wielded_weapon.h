// The player's fighting values derived from the hands, the strength and the body armour worn.
#pragma once

// Attack, damage, weapon skill, move values and weight of the main hand; then shield class, evasion and carry
// weight. Result 0.
int evaluate_wielded_weapon();

// 1 when the main hand holds something that is no weapon of the weapon table, else 2.
int classify_main_hand();

// Shield class, then evasion, then carry weight. Result 0.
int evaluate_shield_and_carryweight();
void evaluate_shield_class();
void evaluate_evasion();

// The weight class of the body armour worn, into `armour_type`. Result 0.
int evaluate_worn_armour_class();

// After an item changes hands: the wielded weapon's values, then what the higher folders refresh (the ranged
// flag, the shop pointers), which the shell wires in at start-up.
void standard3();
extern void (*refresh_after_hands_change)();

// After an attribute changed: its bonus and the fighting values fed by it, as a load derives them, so that a save
// holds what its load will derive.
void derive_fighting_values();
