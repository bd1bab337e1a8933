// The attribute bonus rule over the player record: the bonus of a value, and the operations that set the six bonuses.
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
