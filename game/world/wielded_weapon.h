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

// Whether the hands hold what they held when standard3 last ran. Many routines move an item into or out
// of a hand and leave the deriving to their command's row, and some rows derive nothing; the turn loop runs
// `refresh_if_hands_changed` (standard3 when they differ) after each command and before each prompt, so that the
// player neither fights nor saves with the values of an item he no longer holds.
bool values_follow_hands();
void refresh_if_hands_changed();

// After an attribute changed: its bonus and the fighting values fed by it, as a load derives them, so that a save
// holds what its load will derive.
void derive_fighting_values();
