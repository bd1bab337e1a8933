// The named hooks of the kinds that really differ: own turns, own steps and damage modifiers.
#pragma once

void boss_rat_1a_turn();
void corvin_slate_1a_turn();
void boss_rat_extra_damage();
void boss_rat_bite_bonus();
void goblin_archer_extra_damage();
void goblin_archer_melee_penalty();
void troll_regeneration();
void swamp_troll_steps();
void swamp_troll_extra_damage();
void swamp_troll_melee_penalty();
void corvin_slate_pistol_drain();
void corvin_slate_sword_bonus();
