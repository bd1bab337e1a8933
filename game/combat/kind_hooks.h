// The named hooks of the kinds that really differ: own turns, own steps and damage modifiers.
#pragma once

void boss_rat_1a_turn();
void corvin_slate_1a_turn();
void boss_rat_extra_damage();
void boss_rat_bite_bonus();
void goblin_archer_extra_damage();
void goblin_archer_melee_penalty();
void troll_regeneration();
int troll_steps();
int swamp_troll_steps();
void swamp_troll_extra_damage();
void swamp_troll_melee_penalty();
void corvin_slate_pistol_drain();
void corvin_slate_sword_bonus();

// Orks.
void ork_scout_extra_damage();
void ork_scout_melee_penalty();
int ork_berserker_steps();
int ork_shaman_steps();
int ork_warlock_steps();
int ork_assassin_hide_step();

// Undead.
int undead_banishment_check();
int skeleton_mage_steps();
int death_knight_steps();
void undead_drain_by_type();
void undead_ranged_extra_damage();
void undead_ranged_melee_penalty();
void mummy_curse_roll();
void mummy_curse_stack_up();

// Cultists.
int cultist_taunt_step();
void cultist_taunts();
// The taunt of `strength` on the ladder, 0 to 12; out-of-range strengths take the nearest end.
void cultist_taunt_effect(int strength);
void cultist_ranged_extra_damage();
void cultist_ranged_melee_penalty();

// Animals.
int angry_boar_steps();
int giant_toad_steps();
int venom_serpent_steps();
int huge_spider_steps();
int drop_bear_hide_step();
int ael_crocodile_hide_step();
void manimal_extra_damage();
void venom_serpent_melee_penalty();

// Humanoids.
void bandit_steal();
void brigand_steal();
int bandit_steps();
int brigand_steps();
int dark_elf_hide_step();
int ogre_brute_steps();
int ogre_warrior_steps();
int ogre_mage_steps();
int ogre_warlord_steps();
void humanoid_extra_damage();
void dark_elf_melee_penalty();

// Monstrous beasts.
int minotaur_steps();
int medusa_steps();
int werewolf_steps();
void mbeast_giant_extra_damage();

// Demons.
int demon_aura_steps();
int inferno_mage_steps();
int abyss_sorcerer_steps();
int demon_noble_steps();
void demon_extra_damage();
void demon_ranged_melee_penalty();
