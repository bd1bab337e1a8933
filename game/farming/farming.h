// What the rest of the game calls of the farms.
#pragma once

// The farms' daily pass: rats, weeds, tended flags and crop growth.
void farm_daily_update();

// The weed spell of the farm (0..5 in farm order): asks which weeds to target and casts the weed killer on them.
void weed_spell_choice(int farm);
// Every planted crop slot of the farm grows one day, as the crop charm of "ator phio" makes it.
void grow_planted_crops_one_day(int farm);
