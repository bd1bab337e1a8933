// State of the items subsystem that other subsystems use before it is built.
#include "items/items.h"
#include "world/state.h"

BRV_STATE(LightItemsState, light_items)
