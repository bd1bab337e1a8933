// The six attributes' bonus rule, the operations that apply it and the start values of a new game.
#pragma once

// The bonus of an attribute value; every value has one.
int attribute_bonus(int value);

void update_strength_bonus();
void update_dexterity_bonus();
void update_constitution_bonus();
void update_intelligence_bonus();
void update_wisdom_bonus();
void update_charisma_bonus();
// The six, strength first.
void update_attribute_bonuses();

// Run once at the title menu, before the player chooses a new game or a load.
void new_game_base_values();
