// The one instance of the guild ranks and title flags, back to its start values with every new world.
#include "world/guild_state.h"

#include "platform/state.h"

BRV_STATE(GuildState, guilds)
