// The creature abilities' shared effects: the casters' search, charges, the creature bolt and the player's losses.
#pragma once

#include <string_view>

#include "combat/families.h"
#include "world/creatures.h"
#include "world/player.h"

// The first instance of a kind in its turn (state 5) that passes `ok`, in the order 1a to 1e.
template <class Test>
CreatureRecord* acting_caster(CreatureFamily family, int kind_index, Test ok) {
  for (CreatureRecord& r : kind_pool(family, kind_index))
    if (r.turn_state == 5 && ok(r)) return &r;
  return nullptr;
}
CreatureRecord* acting_caster(CreatureFamily family, int kind_index, int charges = 0, int max_distance = 99);
// Every acting instance of the kind spends (or, negative, regains) `n` charges.
void spend_charges(CreatureFamily family, int kind_index, int n);

void clamp_stamina_and_mana();
void shield_absorbs_special_damage();
void armour_skill_save_bonus();
// Takes the demon aura's fire part from the player's health.
void apply_aura_fire_damage();

// One bolt of the creature bolt template: its damage roll, difficulty, the resistance that meets it and its lead-in.
struct BoltRow {
  int die;
  int base;
  int difficulty;
  int PlayerRecord::*resistance;
  std::string_view lead_in;
  std::string_view debug_label;
};
// Casts the bolt of the acting caster of the kind.
void creature_bolt(const BoltRow& bolt, CreatureFamily family, int kind_index);

// True when the player chose to dodge this round.
bool dodging_this_round();
