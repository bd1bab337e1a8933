// Stand-ins for the crime routines, until that subsystem is built.
#include "crime/burglary.h"
#include "crime/crime.h"

void advance_rogue_jobs_daily() {}
void expire_house_jobs_daily() {}
void place_burglary_loot(BurglaryLoot) {}
void steal_chest_into_hand() {}
