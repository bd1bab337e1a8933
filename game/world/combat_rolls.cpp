// The one instance of a fight's roll state, back to its start values with every new world.
#include "platform/state.h"
#include "world/fight.h"

BRV_STATE(CombatRolls, combat_rolls)
