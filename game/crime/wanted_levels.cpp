// The one instance of the wanted levels, back to its start values with every new world.
#include "crime/crime.h"
#include "platform/state.h"

BRV_STATE(WantedLevels, wanted_levels)
