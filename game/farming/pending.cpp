// Stand-ins for the farm routines, until the farms are built.
#include "farming/farming.h"

void farm_daily_update() {}
void weed_spell_choice(int) {}
void grow_planted_crops_one_day(int) {}
