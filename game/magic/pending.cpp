// Stand-ins for the magic and religion routines, until that subsystem is built.
#include "magic/magic.h"
#include "world/state.h"

void daily_prayer_reset() {}
void reset_preaching_day() {}
void reset_epoh_capimao_day() {}
void read_occult_tome() {}

BRV_STATE(MagicWordsState, magic_words)

void opulentus_coin_blessing() {}
void COMBAT_PRAYER_charging() {}
void DEACTIVATE_COMBAT_PRAYERS() {}
void no_undead_text() {}
void elent_fades() {}
void cast_spell_command() {}
void combat_pray_command() {}
void turn_undead_command() {}
void banish_undead_command() {}
void destroy_undead_command() {}
