// Stand-ins for the combat routines until combat is built.
#include "combat/combat.h"
#include "combat/creature_picks.h"

void pick_engaged_creature() {}
void pick_acting_creature() {}
int player_poison_turns_left() { return 0; }
void poison_while_sleeping() {}
