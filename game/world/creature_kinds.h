// The creature kinds: each kind's start values, in family and kind order.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "world/creatures.h"

struct CreatureKindRow {
  CreatureFamily family;
  std::string_view name;
  int health;
  int health_max;
  int attack;
  int defense;
  int armour;
  int damage;
  int perception;
  int retreat_skill;
  int level;
  // Written to the kind's 1a instance only (the template copy does not carry them); -1 = not written.
  int spell_charges;
  int hide_skill;
  int kill_experience;
  int potions;
};

inline constexpr int creature_kind_count = 82;

std::span<const CreatureKindRow> creature_kinds();

// The family word written into every instance ("rat", "mbeast"); the villain's family keeps "monster".
std::string_view creature_family_word(CreatureFamily family);

// The kinds of one family in kind order; none for the villain's family.
std::span<const CreatureKindRow> family_kinds(CreatureFamily family);

// Where a kind's instances sit: its family's pool and its place among that family's kinds.
struct CreatureKindPlace {
  CreatureFamily family;
  int kind;
};
// The place of the kind with this name, or none.
std::optional<CreatureKindPlace> creature_kind_place(std::string_view name);
