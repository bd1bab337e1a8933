// The tables the inventory file is built from: worn slots and belt holder kinds.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "world/player.h"

struct WornSlot {
  std::string_view label;
  std::string PlayerRecord::*item;
};

// A holder kind worn at the belt (the label is also its kind name and its instance ids' stem) and the weapon
// kinds looked for in it, in order; each kind has the instances 1a to 1c.
struct BeltHolderKind {
  std::string_view label;
  std::span<const std::string_view> weapon_kinds;
};

std::span<const WornSlot> worn_slots();
std::span<const BeltHolderKind> belt_holder_kinds();

inline constexpr std::string_view instance_suffixes[] = {"1a", "1b", "1c"};
