// The one instance of the Thornwick region's lasting state.
#include "locations/thornwick_state.h"

#include "platform/state.h"

BRV_STATE(ThornwickState, thornwick_state)
