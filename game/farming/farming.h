// What the rest of the game calls of the farms: the daily pass, the spells' hooks and the farm commands.
#pragma once

// The farms' daily pass: rats, weeds, overgrowth, tended flags and crop growth.
void farm_daily_update();

// The weed spell of the farm (0..5 in farm order): asks which weeds to target and casts the weed killer on them.
void weed_spell_choice(int farm);
// Every planted crop slot of the farm grows one day, as the crop charm of "ator phio" makes it.
void grow_planted_crops_one_day(int farm);

void plant_seeds();
void list_seeds();
void tend_crops();
void weed_field();
void apply_weed_killer();
void harvest_crop();
// Harvests the plot's first slot into the wagon, or discards an unripe crop, and frees the slot and the area.
void harvest_plot(int farm, int area);
void check_wagon();
void sell_harvest();
