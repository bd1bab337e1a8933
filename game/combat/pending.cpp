// Stand-ins for the combat routines still to come: poison, the road robbers, abilities, wear and loot.
#include "combat/attack.h"
#include "combat/combat.h"
#include "combat/combat_actions.h"

int player_poison_turns_left() { return 0; }
void poison_while_sleeping() {}
void player_poison_tick() {}
void bandit_appears() {}
void brigand_appears() {}

void enemy_spells() {}
void ork_berserker_buffs_step() {}
void kill_loot(CreatureFamily) {}

void mummy_curse_damage_reduction() {}
