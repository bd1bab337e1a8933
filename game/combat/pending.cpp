// Routines of the combat subsystems that other subsystems call before they are built.
#include "combat/combat.h"

int eloj_death_save() { return 0; }
void disengage_all_and_reset() {}
void clear_player_conditions() {}
void combat_round_by_family() {}
void uni_com() {}
void readiness_tick_all() {}
void clear_player_holds() {}
void player_poison_tick() {}
int creature_ambush_check() { return 1; }
