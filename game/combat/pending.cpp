// Stand-ins for the combat routines until combat is built.
#include "combat/creature_picks.h"

void pick_engaged_creature() {}
void pick_acting_creature() {}
