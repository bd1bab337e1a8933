// Stand-ins for the character's guild powers, until the guilds and class abilities are built.
#include "character/character.h"

void soul_tinkerer_wears_off() {}
void soul_silence_wears_off() {}
void soul_alchemy_wears_off() {}
void soul_thief_wears_off() {}
void soul_chef_wears_off() {}
void soul_shadow_wears_off() {}
void soul_disguise_wears_off() {}
void soul_stabber_wears_off() {}
void soul_combat_wears_off() {}
void soul_eyes_wears_off() {}
void soul_resist_wears_off() {}
void sword_dance_daily_reset() {}
void reset_soul_powers_daily() {}
