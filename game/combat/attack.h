// The player's attack on a family: the family rows of its differences and the shared steps of the pipeline.
#pragma once

#include <span>

#include "world/creatures.h"

// Which game-master trace a family's attack prints; the other families print none of their own.
enum class AttackTrace { none, rat, goblin, ork, corvin_slate };

// Where one family's attack differs from the template.
struct AttackRow {
  CreatureFamily family;
  bool balance_twice;         // the balance modifier is applied again after the firing step
  int ranged_close_penalty;   // damage lost by a bow, crossbow or blaster at melee range
  void (*after_additions)();  // the family's own step after the damage additions, or none
  AttackTrace trace;
};

const AttackRow& attack_row(CreatureFamily family);
inline void run_family_hook(void (*hook)()) {
  if (hook) hook();
}

void melee_attack_roll();
void weapon_damage_roll();
void earth_magic_buff();
void damage_additions();
void attack_stamina_loss();
// 1 when the hit did no damage (it said so), else 0.
int no_damage_message();
void after_hit_balance();
void backstab_damage_multiplier();
void player_attack_missed();
void apply_damage(CreatureFamily family);
void fire_ranged_weapon();

// The steps other parts fill: the shot's missile damage, the curse, the blaster's charge, balance and the hit text
// (the family's hit dispatcher of the narration).
void ranged_damage_additions();
void mummy_curse_damage_reduction();
void fire_energy_weapon();
void balance_attack();
void hit_description(CreatureFamily family);
// The undead family's step: the blunt bonus on skeletons and the special weapons.
void undead_weapon_bonus();
void special_weapon_undead_bonus();
