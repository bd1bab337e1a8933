// The house furniture and rack texts, registered for reset.
#include "world/house_furniture.h"

#include "platform/state.h"

BRV_STATE(HouseState, house)
