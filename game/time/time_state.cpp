// The one instance of the time subsystem's state, reset with the world.
#include "time/time_state.h"

#include "platform/state.h"

BRV_STATE(TimeState, time_state)
