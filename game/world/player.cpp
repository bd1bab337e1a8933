// The one player record, registered for reset.
#include "world/player.h"

#include "platform/state.h"

BRV_STATE(PlayerRecord, player)
