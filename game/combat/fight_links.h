// The routines of higher folders that the fight runs, passed in by their owners so that combat never includes them.
#pragma once

#include "platform/links.h"

struct FightLinks {
  void (*before_prompt)() = nullptr;      // the mapper's status files
  void (*held_weapon_class)() = nullptr;  // the wielded weapon's class word
  int (*movement_speed)() = nullptr;      // 1 on foot, 2 driving, 3 riding
  bool (*sitting_or_kneeling)() = nullptr;
  void (*stand_up)() = nullptr;  // "You stand back up." with its seconds
  void (*dismount)() = nullptr;
  void (*advance_clock)() = nullptr;        // after the round's seconds
  void (*stamina_status)() = nullptr;       // the stamina phrase that ends the balance line
  void (*bridge_scout_killed)() = nullptr;  // the bridge approach no longer places the scout
  int* (*mohrt_has_helped)() = nullptr;     // 0 until Mohrt stepped in once, then 1 (saved with the game)
  // The prayers to Ele that help a retreat roll, with their lines, each spending one use; gives the bonus.
  int (*retreat_prayer_bonus)() = nullptr;
  // The Fenimyr prayer's share of a melee roll, with its lines, spending one attack; 0 while it is not in force.
  int (*fenimyr_prayer_hit_bonus)() = nullptr;
  int (*aura_of_fear_power)() = nullptr;   // what a creature's health and roll must stay under to flee the aura
  void (*round_line_spacing)() = nullptr;  // the empty line between a weather line and the round
  void (*left_combat)() = nullptr;         // the line state the main loop's listing reads
  void (*balance_roar_wears_off)() = nullptr;
  void (*end_active_sword_dances)() = nullptr;
  void (*sword_dance_enemy_penalty)() = nullptr;
  void (*fighter_balance_bonus)() = nullptr;  // the fighters' start balance by rank
  void (*mage_shield_bonus)() = nullptr;
  void (*check_level_up)() = nullptr;
  void (*train_hiding)() = nullptr;
  void (*defence_roar_reduction)() = nullptr;  // once per enemy hit, after armour and the blessing
  void (*clear_last_combat_moves)() = nullptr;
  // Magic and religion.
  void (*combat_prayer_charging)() = nullptr;
  void (*deactivate_combat_prayers)() = nullptr;
  void (*opulentus_coin_blessing)() = nullptr;
  void (*elent_fades)() = nullptr;
  // Resolves the turning, banishing or destroying asked for last round; true when it destroyed the undead.
  bool (*undead_destroyed)() = nullptr;
  // The spell side of an attack: the pending spell's state (2 pending, 1 none, 0 failed), its roll and damage steps.
  int (*magic_attack)() = nullptr;
  void (*set_magic_attack)(int) = nullptr;
  int (*magic_attack_roll)() = nullptr;  // rolls the spell's attack roll and gives it
  void (*magic_damage)() = nullptr;
  void (*combat_prayer_damage)() = nullptr;
  void (*magic_resistances)() = nullptr;
  void (*clear_magic_attack)() = nullptr;
  bool (*elent_might_active)() = nullptr;
  int (*elent_might_damage)() = nullptr;  // the element damage the might adds to weapon hits
  // Training, the dances and the weapon in hand on a hit.
  void (*sword_dance_hit_bonus)() = nullptr;
  void (*sword_dance_damage_bonus)() = nullptr;
  void (*check_sword_dances)() = nullptr;
  void (*record_combat_move)() = nullptr;
  void (*train_wielded_weapon_skill)() = nullptr;
  void (*train_backstab)() = nullptr;
  void (*train_evasion)() = nullptr;
  void (*train_parry)() = nullptr;
  void (*train_sneak)() = nullptr;
  void (*train_armour)(int armour_type) = nullptr;  // one step of the worn body armour's skill
  void (*weapon_wear)() = nullptr;
};

FightLinks& fight_links();

// Appends the name of each link no owner has passed in; start-up stops on any.
void note_unset_fight_links(UnsetLinks& unset);

// Sets links from the owner's folder at start-up: `const FightLinkSetter set([] { fight_links().x = y; });`.
struct FightLinkSetter {
  explicit FightLinkSetter(void (*set)()) { set(); }
};
