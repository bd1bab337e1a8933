// The one instance of the room listing's line flags, reset with the world.
#include "world/listing_state.h"

#include "platform/state.h"

BRV_STATE(ListingState, listing_state)
