// The one instance of the locations state.
#include "locations/locations_state.h"

#include "world/state.h"

BRV_STATE(LocationsState, locations_state)
