// The combat actions the fight runs: the creature turn's shared steps, the rolls and damage, and the player's moves.
#pragma once

#include <string_view>

#include "combat/families.h"

// Creature turns.
void begin_creature_turn();
int fear_retreat_test();
// The rat's flight roll with the aura of fear's bonus; spends one of the aura's rounds.
int aura_of_fear_tick(int roll);
void creature_approach();
void creature_approach_variant();
void found_hidden_player_attacks();
void found_hidden_player_closes_in();
void mob_perception_roll();
void release_current_creature();
void fleeing_creature_escapes();
// The hide step of a hiding kind: an attempt one turn in `die` but the first, from distance 3 on; 2 when it took the turn.
int creature_hide_step(int die, std::string_view hidden_line = " melts into the shadows.\n");
// The act of a kind that closes in unseen and hunts a hidden player; 1 when the slot is to move it closer.
int stalking_act(CreatureFamily family);

// The enemy attack's rolls and damage.
void enemy_attack_and_evasion_rolls();
void balance_dodge();
void enemy_spells();
void hidden_attacker_roll_bonus();
void class_evasion_penalty();
void extra_melee_rng_damage_roll();
void armour_piece_damage();
void ork_berserker_buffs();
void ork_berserker_buffs_step();
void monster_damage_additions();
void fenimyr_blessing_reduction();
// After a landed ork or humanoid hit the rage bonus is spent.
void clear_monster_buff_damage();
void shield_check();
void shield_takes_hit();
void class_armour_damage_reduction();
void train_worn_armour_skill();
// Counts a blow (2 damaging, 1 barely felt) toward the next point of balance lost.
void balance_wear(int count);
void take_damage();
void take_minimal_damage();
void player_hit_mode1_a();
void health_bar();
void balance_description();
int player_death_check();
// The death test and Mohrt's rescue after a damage-taken description; always 0.
int player_damage_taken_check();
void mohrt_intervenes();
void dodge_messages();
void parry_messages();

// The player's side.
// Engages the first free creature the attack line names in the room and marks the family's fight started.
void attack_family_command(CreatureFamily family, std::string_view line);
void attack_corvin_slate_command();
void combat_turn_prompt();
void roll_player_retreat();
void retreat_mount_bonus();
void sneak_towards_creature();
void kill_dispatch();
void parry_move();
void dodge_move();
void jab_move();
void slice_move();
void chop_move();
void thrust_move();
void feint_move();
// Waits out the move's seconds, a dot each, at most 14.
void attack_time_pause();
void weapon_element_flavour();
void mark_creature_dead();
void attack_resolution(CreatureFamily family);
void weapon_attack(CreatureFamily family);
// 3 when the blaster had no charges (it said why), else 0.
int ranged_attack_roll();
void two_handed_weapon_check();
void ammunition_check();
void select_ammunition();
// 2 when an energy weapon is in the main hand (the current weapon points at it), else 1.
int energy_weapon_in_main_hand_check();
// Once per fight round: any chainmail armour worn applies the first one's enchantment.
void chainmail_worn_check();
void chainmail_regeneration();
void hidden_target_blocks_advance();
// An engaged instance of one of the family's hiding kinds is hidden (only orks, humanoids and animals have them).
bool engaged_hidden_in(CreatureFamily family);
void hidden_target_blocks_attack();
