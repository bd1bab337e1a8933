// Stand-ins for the crime routines, until that subsystem is built.
#include "crime/burglary.h"

void place_burglary_loot(BurglaryLoot) {}
void steal_chest_into_hand() {}
