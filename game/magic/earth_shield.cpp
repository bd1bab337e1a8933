// The one instance of the earth shield's state, worn off by the clock's hour step.
#include "magic/magic.h"
#include "platform/state.h"

BRV_STATE(EarthShieldState, earth_shield)
