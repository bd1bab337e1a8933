// The one instance of the character's own values, back to its start values with every new world.
#include "character/character_state.h"

#include "platform/state.h"

BRV_STATE(CharacterState, character)
