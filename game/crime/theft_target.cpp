// The study and theft commands' shared target and its start value.
#include "crime/crime.h"
#include "platform/state.h"

BRV_STATE(TheftTarget, theft_target)
