// The six fields in farm order: their rooms' titles and compass words and their exoria numbers.
#pragma once

#include <array>
#include <string_view>

#include "farming/farm_state.h"

struct FieldRow {
  std::string_view key;
  std::string_view zone;
  std::string_view title_prefix;  // followed by the player's first name
  std::string_view registered;    // the compass word the mapper records for the farm gate
  int exoria_roll;                // the growth roll that starts exoria weeds
};

inline constexpr std::array<FieldRow, farm_count> field_rows{{
    {"esora farm1", "esora village outskirts", "Old Oak Farm of ", "east", 3},
    {"esora farm2", "esora village outskirts", "Straw Scarecrow Farm of ", "northeast", 9},
    {"esora farm3", "esora village outskirts", "Stonehaven Farm of ", "north", 9},
    {"yarom farm1", "yarom village outskirts", "Seaview Farm of ", "north", 9},
    {"yarom farm2", "yarom village outskirts", "Willowshade Farm of ", "south", 9},
    {"yarom farm3", "yarom village outskirts", "Sunbeam Farm of ", "west", 9},
}};

constexpr bool fields_follow_farm_keys() {
  for (std::size_t i = 0; i < field_rows.size(); ++i)
    if (field_rows[i].key != farm_keys[i]) return false;
  return true;
}
static_assert(fields_follow_farm_keys());
