// Appraising the reagents of the alchemy satchel and the potions of the potion pouch.
#pragma once

void appraise_herbs();
void appraise_potion();
