// Stand-ins for the combat routines until combat is built.
#include "combat/combat.h"
#include "combat/creature_picks.h"
#include "world/state.h"

void pick_engaged_creature() {}
void pick_acting_creature() {}
int player_poison_turns_left() { return 0; }
void poison_while_sleeping() {}
int eloj_death_save() { return 0; }
void disengage_all_and_reset() {}
void clear_player_conditions() {}
void combat_round_by_family() {}
void uni_com() {}
void readiness_tick_all() {}
void clear_player_holds() {}
void player_poison_tick() {}
int creature_ambush_check() { return 1; }
void bandit_appears() {}
void brigand_appears() {}

BRV_STATE(AmmunitionChoice, ammunition_choice)
