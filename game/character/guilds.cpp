// The one instance of the guild ranks and title flags, back to its start values with every new world.
#include "character/guilds.h"

#include "world/state.h"

BRV_STATE(GuildState, guilds)
