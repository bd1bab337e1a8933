// Stand-ins for the combat routines, until combat is built.
#include "combat/combat.h"

int player_poison_turns_left() { return 0; }
void poison_while_sleeping() {}
