// The armour and shield kinds, written into their pools at every start.
#pragma once

#include <span>
#include <string_view>

struct ArmourKindRow {
  std::string_view name;
  int size, weight, armour, durability;
  int max_durability;  // 0: the kind keeps the record default
  int value, evasion_penalty;
  std::string_view description, tap_text, hug_text, worn_text;
};

struct ShieldKindRow {
  std::string_view name;
  bool kite;  // a kite shield, else a buckler
  int size, weight, armour, block, durability, max_durability, value, evasion_penalty;
  std::string_view description, tap_text, hug_text, worn_text;
};

inline constexpr int armour_kind_count = 37;
inline constexpr int shield_kind_count = 8;
inline constexpr int armour_per_kind = 3;

// The shield kinds in pool order, three instances each.
std::span<const ShieldKindRow> shield_kinds();
// Whether a name is that of an armour kind (the station's suits and helms included) or a shield kind.
bool is_armour_kind(std::string_view name);
bool is_shield_kind(std::string_view name);

// Names, ids and texts of every armour piece and shield, then their numbers.
void init_armour_stats();
void init_armour_texts();
