// The one instance of a fight's roll state, back to its start values with every new world.
#include "world/fight.h"
#include "world/state.h"

BRV_STATE(CombatRolls, combat_rolls)
