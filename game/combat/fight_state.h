// The fight's own globals: the loop's triggers, the round flags, the per-family flags and the enemy attack's values.
#pragma once

#include <array>
#include <string>

#include "world/creatures.h"

struct FightState {
  // Triggers the turn loop reads at the top of every turn.
  int combat_continues = 1;      // 2: a creature died and another is still engaged
  int combat_round_pending = 1;  // 2: the next turn runs the fight loop
  int in_combat_state = 1;       // 2 while a fight runs

  int enemy_turns_done = 1;    // 2: the enemy turn pass already ran (or a charge skips it) this round
  int force_enemy_turns = 1;   // 2: the pass runs at the end of this action all the same
  int melee_notice_given = 1;  // 2: the advance's melee-range line was printed this round
  int facing_flag = 1;         // 2: the last facing faced a creature
  int attack_made = 1;
  int notice_gate = 1;
  int unseen_target_refused = 1;
  int hidden_aggressor_sensed = 1;
  int suppress_not_here_message = 1;

  // Forced actions and holds set by the creatures' abilities.
  int forced_dodge = 1;
  int forced_dodge_turns = 0;
  int forced_parry = 1;
  int forced_parry_turns = 0;
  int player_stunned = 1;
  int stun_turns = 0;
  int player_held = 1;
  int held_turns = 0;
  int hidden_turns = 0;

  // The enemy attack being resolved.
  int enemy_attack = 1;
  int enemy_attack_roll = 0;
  int extra_rng_damage = 0;
  int monster_extra_damage = 0;
  int monster_buff_damage = 0;
  int monster_special_done = 1;
  int monster_spell_cast = 1;
  // The creature abilities' save against the current bolt, drain, push or roar, and the bolt's damage.
  int spell_save = 0;
  int spell_save_difficulty = 0;
  int monster_spell_damage = 0;
  int heal_bonus = 1;  // 8 while the ork shaman's heal is being cast
  int aura_fire_damage = 0;
  int enemy_perception = 0;
  int stealth_roll = 0;
  int retreat_roll = 0;
  int rat_retreat_roll = 0;
  int stamina_drain = 1;
  int readiness_gain = 0;
  int player_rng_damage = 0;
  int move_damage = 0;
  int spell_damage = 0;
  int snipe_shot = 1;
  int stamina_loss = 0;       // kept after a hit: a missed spell spends it again
  int earth_magic_bonus = 0;  // grows to 5 with the elent might and never falls
  int attack_time = 0;        // seconds of the move under way
  int two_hands_missing = 1;  // 2: this shot is refused
  int ammunition_missing = 1;
  int armour_sneak_bonus = 0;    // the armour skill's help to a sneak, kept when the armour comes off
  int balance_wear_counter = 3;  // every blow counts it down; at 0 the player loses a point of balance

  // Per family, in pool order: the killed flags and the fight-started flags (the villain's is never cleared).
  std::array<int, creature_family_count> killed{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<int, creature_family_count> fight_started{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // The kill tallies (rats, goblins, orks, trolls, undead, the villain's defeats) and the two woods counters.
  std::array<int, creature_family_count> kills{};
  int woods_goblins_cleared = 1;
  int woods_orks_cleared = 1;

  // The turn's fight words and stances, the moves of the last turns and which vital bars show.
  std::string combat_input_line;
  std::string engaged_globally = "maybe";
  std::string ranged_weapon_wielded = "no";
  std::string ranged_enemy_attack = "no";
  std::string parry_stance = "no";
  std::string dodge_stance = "no";
  std::string attack_from_hiding = "no";
  std::string backstab_attack = "no";
  std::string shield_hit = "reset";
  std::string current_move;
  std::string move_1_turn_before;
  std::string move_2_turns_before;
  std::string move_3_turns_before;
  std::string acting_creature_name;
  std::string wielded_weapon_class;
  std::string school_of_magic = "none";
  int health_bar_on = 2;
  int stamina_bar_on = 2;
  int mana_bar_on = 2;
};
extern FightState fight_state;

inline int& killed_flag(CreatureFamily f) { return fight_state.killed[static_cast<int>(f)]; }
inline int& fight_started(CreatureFamily f) { return fight_state.fight_started[static_cast<int>(f)]; }
