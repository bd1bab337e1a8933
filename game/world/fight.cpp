// The one instance of the shared fight values.
#include "world/fight.h"

#include "platform/state.h"

BRV_STATE(SharedFightValues, fight)
