// The spellbook's one-day study bonuses, kept for spellcasting and set back every day.
#include "magic/magic.h"
#include "platform/state.h"

BRV_STATE(SpellStudyState, spell_study)

void reset_spell_study_flags() { spell_study = SpellStudyState{}; }
