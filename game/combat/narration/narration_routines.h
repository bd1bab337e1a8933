// The named narration routines: each prints one text of its table for the health of the one struck.
#pragma once

// Magic against the early families and the corporeal undead.
void magic_attack_fire_messages();
void magic_attack_wind_messages();
void magic_attack_holy_messages();
void magic_attack_shadow_messages();
void magic_attack_fire_messages_goblins();
void magic_attack_wind_messages_goblins();
void magic_attack_holy_messages_goblins();
void magic_attack_shadow_messages_goblins();
void magic_attack_fire_messages_orks();
void magic_attack_wind_messages_orks();
void magic_attack_holy_messages_orks();
void magic_attack_shadow_messages_orks();
void magic_attack_fire_messages_trolls();
void magic_attack_wind_messages_trolls();
void magic_attack_holy_messages_trolls();
void magic_attack_shadow_messages_trolls();
void magic_attack_fire_messages_undead();
void magic_attack_wind_messages_undead();
void magic_attack_holy_messages_undead();
void magic_attack_shadow_messages_undead();
void magic_attack_fire_messages_corvin();
void magic_attack_wind_messages_corvin();
void magic_attack_holy_messages_corvin();
void magic_attack_shadow_messages_corvin();

// Arrows and crossbow quarrels against the early families and the corporeal undead.
void arrow_attack_messages();
void quarrel_attack_messages();
void arrow_attack_messages_goblins();
void quarrel_attack_messages_goblins();
void arrow_attack_messages_orks();
void quarrel_attack_messages_orks();
void arrow_attack_messages_trolls();
void quarrel_attack_messages_trolls();
void arrow_attack_messages_undead();
void quarrel_attack_messages_undead();

// Blasters against the early families, and the melee and blaster blows on the undead.
void rat_2_blaster_attack();
void goblin_2_blaster_attack();
void ork_2_blaster_attack();
void troll_2_blaster_attack();
void corvin_slate_2_blaster_attack();
void undead_melee_blow();
void undead_blaster_blow();

// The insubstantial undead: shadows and spectres.
void insubstantial_undead_quarrel_attack();
void insubstantial_undead_arrow_attack();
void insubstantial_undead_shadow_attack();
void insubstantial_undead_holy_attack();
void insubstantial_undead_wind_attack();
void insubstantial_undead_fire_attack();
void insubstantial_undead_fight_attack_mode1();
// 2 while a shadow or a spectre is engaged, else 1.
void insubstantial_undead_check();

// The ranged blows creatures land on the player, continuing the attacker's line.
void player_necrotic_attack_messages();
void player_energy_attack_messages();
void player_phase_pistol_attack_messages();
void player_acid_attack_messages();
void player_chaos_attack();
void uni_dmg_ranged();
void uni_dmg_ranged_boulder();
void uni_dmg_ranged_hellfire();
