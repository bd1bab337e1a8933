// The areas that make hiding and sneaking harder, matched on the whole area name.
#include <array>

#include "crime/stealth.h"

namespace {

// Gives the extra difficulty an area puts on hiding and sneaking, found by exact name in a fixed
// table, with zeros for a name not listed.
struct AreaRow {
  std::string_view zone;
  StealthArea adds;
};

// The numbers are hide difficulty, hide penalty and sneak difficulty: the rat den adds 2, 1 and 6.
constexpr auto area_rows = std::to_array<AreaRow>({
    {"space station 1st floor", {0, 0, 0}},
    {"space station 2nd floor", {0, 0, 0}},
    {"space station 3rd floor", {1, 0, 1}},
    {"thornwick village", {3, 1, 3}},
    {"western woods", {0, 0, 1}},
    {"rat den", {2, 1, 6}},
    {"eastern woods", {0, 0, 1}},
    {"northern woods", {1, 0, 1}},
    {"town of orlan", {5, 2, 5}},
    {"town of tenate", {5, 2, 5}},
    {"esu trading post", {4, 1, 4}},
    {"alysi village", {3, 1, 3}},
    {"yarom village", {3, 1, 3}},
    {"dengin village", {3, 1, 3}},
    {"esora village", {3, 1, 3}},
});

// Compares each pair at compile time, since the lookup stops at the first match and a second row
// would never be read.
constexpr bool zones_unique() {
  for (std::size_t i = 0; i < area_rows.size(); ++i)
    for (std::size_t j = i + 1; j < area_rows.size(); ++j)
      if (area_rows[i].zone == area_rows[j].zone) return false;
  return true;
}
static_assert(zones_unique(), "an area is listed twice");

}  // namespace

StealthArea stealth_area(std::string_view zone) {
  for (const AreaRow& row : area_rows)
    if (row.zone == zone) return row.adds;
  return {};
}
