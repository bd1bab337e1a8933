// Stand-ins for the crime routines still to come: the loot a burglary places and the chests.
#include "crime/burglary.h"
#include "crime/crime.h"

void place_burglary_loot(BurglaryLoot) {}
void steal_chest_into_hand() {}
void spawn_old_oak_chest() {}
int chest_trap_roll() { return 1; }
