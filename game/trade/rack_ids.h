// The closed tables of rack ids: which instance a stored number stands for on each rack.
#pragma once

#include <span>
#include <string_view>

struct RackId {
  std::string_view instance;  // "longsword 1a"
  int rack_id;
};

std::span<const RackId> weapon_rack_ids();
std::span<const RackId> armour_stand_ids();
std::span<const RackId> farmers_rack_ids();
