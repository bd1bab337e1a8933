// Stand-ins for the combat routines still to come: the loot.
#include "combat/attack.h"
#include "combat/combat.h"
#include "combat/combat_actions.h"

void kill_loot(CreatureFamily) {}
