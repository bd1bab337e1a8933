// The one instance of the fight's globals, back to its start values with every new world.
#include "combat/fight_state.h"

#include "platform/state.h"

BRV_STATE(FightState, fight_state)
