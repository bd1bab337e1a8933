// The one instance of the carried items' lasting values.
#include "items/items_state.h"

#include "world/state.h"

BRV_STATE(ItemsState, items_state)
