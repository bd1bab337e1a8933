// Stand-ins for the soul powers and the sword dances until the rogues' powers and the combat moves are built.
#include "character/soul_powers.h"
#include "character/sword_dances.h"

void end_all_soul_buffs() {}
void unlearn_soul_powers() {}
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
void reset_soul_powers_daily() {}
void sword_dance_daily_reset() {}
void record_combat_move() {}
void check_sword_dances() {}
