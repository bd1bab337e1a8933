// Stand-ins for the magic and religion routines, until that subsystem is built.
#include "magic/magic.h"
#include "world/state.h"

void daily_prayer_reset() {}
void reset_preaching_day() {}
void reset_epoh_capimao_day() {}
void read_occult_tome() {}

BRV_STATE(MagicWordsState, magic_words)
