// The weapon kinds and the weapon holders, written at every start, with the weapons that start in the station.
#pragma once

#include <span>
#include <string_view>

struct WeaponKindRow {
  std::string_view name;
  std::string_view id_prefix;  // empty: the kind keeps the record's id and texts ("generic weapon")
  int size, weight, durability, attack;
  int jab_damage, jab_time, slice_damage, slice_time, chop_damage, chop_time;
  int thrust_damage, thrust_time, feint_damage, feint_time, shoot_damage, shoot_time;
  int value, charges, max_charges;
  std::string_view description, tap_text, hug_text, worn_text;
};

inline constexpr int weapon_kind_count = 30;
inline constexpr int weapons_per_kind = 3;

// Names, ids, texts, moves and values of every weapon, and the station's weapons placed.
void init_weapon_catalogue();

// Sheaths, harnesses, holsters and quivers: names, ids, sizes, capacities, values and worn texts.
void init_weapon_container_catalogue();
