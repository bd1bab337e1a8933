// Words of power cast as spells: the casting state, the cast command and phrase matcher, the casting steps and the
// magic of a fight (the attack roll, damage, resistances and element moves).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "world/words_of_power.h"

// The casting state between casts; `school_of_magic` is the fight's.
struct CastingState {
  int magic_attack = 1;  // 2 pending, 1 none, 0 the last spell failed
  int spell_mana_cost = 0;
  int spell_base_difficulty = 0;
  int spell_roll = 0;
  int magic_roll_bonus = 0;
  int magic_attack_roll = 0;
  int magic_damage_value = 0;
  int elent_might_active = 1;
  int elent_might_damage = 1;  // the element damage the might adds to weapon hits, 0 once it faded
  int epoh_used_today = 1;
  int heal_base = 10;
  int heal_amount = 0;
  int vexar_stamina_cost = 12;
  int shadow_key_active = 1;
  int shadow_helper_charges = 0;
  int gonif_lockpick_added = 0;          // what the shadow key added to lockpicking, taken back when it ends
  std::string spoken_words = "nothing";  // the words of the last cast
};
extern CastingState casting;

// The elements of the spells, each with its combat move word.
enum class School { fire, earth, wind, holy, shadow, spirit, unaligned };

// One spell: its phrase, its numbers and the hook that runs its casting steps.
struct SpellRow {
  std::string_view phrase;
  int mana_cost;
  int roll_bonus;  // -1: leaves `magic_roll_bonus` as it was
  int base;
  int min_rank;  // the least mage rank; 0 none
  School school;
  void (*cast)(const SpellRow&);
};

// The 23 spells in the order the matcher tests them.
const std::array<SpellRow, 23>& spell_rows();

void cast_spell_command();
void match_spell_phrase();
void armour_spell_penalty();
int spell_fizzle_text();
void mages_guild_mana_return();
void power_command();
void gm_all_words_on();
void gm_all_words_off();
void cancel_shield();

// The magic of a fight, called by the families' attack resolution and damage additions.
void magic_attack_roll_calc();
void magic_damage();
void eliyent_prayer_magic_bonus();
void apply_magic_resistances();
void clear_magic_attack();
void elent_fades();
void magic_move(School school);
// True while the player fights a creature of the undead family.
bool fighting_undead();
