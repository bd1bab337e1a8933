// The study and theft commands' shared target and its start value.
#include "crime/crime.h"
#include "world/state.h"

BRV_STATE(TheftTarget, theft_target)
