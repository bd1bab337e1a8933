// Stand-ins for the combat routines still to come: the loot and the narration.
#include "combat/attack.h"
#include "combat/combat.h"
#include "combat/combat_actions.h"

void kill_loot(CreatureFamily) {}

void hit_description(CreatureFamily) {}
void player_acid_attack_messages() {}
void player_acid_attack_messages_a() {}
void player_energy_attack_messages() {}
void player_energy_attack_messages_a() {}
void player_chaos_attack() {}
void uni_dmg_ranged() {}
void uni_dmg_ranged_boulder() {}
void uni_dmg_ranged_hellfire() {}
