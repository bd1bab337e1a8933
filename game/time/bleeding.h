// Bleeding below half health, and tending the wounds with First Aid and held bandages.
#pragma once

void update_bleeding();
void bleeding_after_move();
void bleeding_damage();
void tend_wounds();
// Adds the first held kind of bandage's bonus to the tending roll.
int bandage_roll(int roll);
void use_held_bandages();
void use_bandage_charge();
