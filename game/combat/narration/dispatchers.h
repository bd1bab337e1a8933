// The hit dispatchers of the families: the opening of a player's hit and the narration that finishes it.
#pragma once

#include "world/creatures.h"

void rat_2_fight_attack_mode1();
void goblin_2_fight_attack_mode1();
void ork_2_fight_attack_mode1();
void troll_2_fight_attack_mode1();
void corvin_slate_2_fight_attack_mode1();
void undead_2_fight_attack_mode1();
void cultist_2_fight_attack_mode1_a();
void mbeast_2_fight_attack_mode1_a();
void demon_2_fight_attack_mode1_a();
void humanoid_2_fight_attack_mode1_a();
void manimal_2_fight_attack_mode1_a();
