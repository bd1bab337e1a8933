// The one instance of the Thornwick region's lasting state.
#include "locations/thornwick_state.h"

#include "world/state.h"

BRV_STATE(ThornwickState, thornwick_state)
