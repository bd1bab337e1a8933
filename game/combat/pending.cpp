// Stand-ins for the combat routines still to come: conditions, death saves, the combat actions and their narration.
#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "text/coloured_text.h"
#include "world/state.h"

int player_poison_turns_left() { return 0; }
void poison_while_sleeping() {}
int eloj_death_save() { return 0; }
void clear_player_conditions() {}
void clear_player_holds() {}
void player_poison_tick() {}
void bandit_appears() {}
void brigand_appears() {}

void enemy_spells() {}
void ork_berserker_buffs_step() {}
void class_armour_damage_reduction() {}
void train_worn_armour_skill() {}
void player_hit_mode1_a() { print("\n"); }
void health_bar() {}
void balance_description() {}
void dodge_messages() {}
void parry_messages() {}
void sneak_towards_creature() {}
void kill_dispatch() {}
void kill_loot(CreatureFamily) {}
void parry_move() {}
void dodge_move() {}
void jab_move() {}
void slice_move() {}
void chop_move() {}
void thrust_move() {}
void feint_move() {}
void attack_resolution(CreatureFamily) {}
void weapon_attack(CreatureFamily) {}
int ranged_attack_roll() { return 0; }
void two_handed_weapon_check() {}
void ammunition_check() {}
void select_ammunition() {}
void chainmail_worn_check() {}

BRV_STATE(AmmunitionChoice, ammunition_choice)
