// State of the magic subsystem that other subsystems use before it is built.
#include "magic/magic.h"
#include "world/state.h"

BRV_STATE(MagicWordsState, magic_words)
