// The one instance of the words of power the player knows.
#include "world/words_of_power.h"

#include "platform/state.h"

BRV_STATE(MagicWordsState, magic_words)
