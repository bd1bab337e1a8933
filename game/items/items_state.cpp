// The one instance of the items subsystem's state, reset with the world.
#include "items/items_state.h"

#include "platform/state.h"

BRV_STATE(ItemsState, items_state)
