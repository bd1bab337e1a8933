// The world's single globals and the forage areas with their start values.
#include "world/globals.h"

#include "platform/state.h"

namespace {

// Holds the shared world state and fills the forage areas from a constant table. The records are
// copies, so play can lower their counts while the table keeps the start values, and lookups hand
// out pointers to the live records.
struct ForageAreaRow {
  std::string_view name;
  int left;
  int max;
};

// An area may start below its maximum, as erstu hills does with 10 of 14. The array size is fixed,
// so an area added without raising forage_area_count will not compile, and a missing row would
// leave an unnamed area with zeros.
constexpr std::array<ForageAreaRow, forage_area_count> forage_area_rows{{
    {"space station", 5, 5},
    {"thornwick village", 5, 6},
    {"rat den", 4, 4},
    {"western woods", 10, 10},
    {"eastern woods", 10, 10},
    {"northern woods", 10, 10},
    {"erstu hills", 10, 14},
    {"esu trading post outskirts", 8, 8},
    {"esu catacombs", 6, 6},
    {"esora village", 6, 6},
    {"alysi village", 6, 6},
    {"yarom village", 6, 6},
    {"dengin village", 7, 7},
    {"yarom seafront", 10, 10},
    {"dengin mines", 8, 8},
    {"yekom swamp", 10, 12},
    {"town of orlan - castle", 4, 4},
    {"town of orlan - sewers", 8, 8},
    {"town of tenate - sewers", 8, 8},
    {"thornwick caravan route", 6, 6},
    {"tenate caravan route", 6, 6},
    {"orlan caravan route", 6, 6},
    {"yarom caravan route", 6, 6},
    {"orlan-yarom caravan route", 6, 6},
    {"orlan-dengin caravan route", 6, 6},
    {"tenate-esora caravan route", 6, 6},
    {"tenate-alysi caravan route", 6, 6},
}};

void build_forage_areas(ForageAreaPool& pool) {
  for (std::size_t i = 0; i < pool.size(); ++i) {
    pool[i] =
        ForageAreaRecord{std::string(forage_area_rows[i].name), forage_area_rows[i].left, forage_area_rows[i].max};
  }
}

}  // namespace

BRV_STATE(WorldState, world)
BRV_STATE_INIT(ForageAreaPool, forage_areas, build_forage_areas)

ForageAreaRecord* find_forage_area(std::string_view name) {
  for (ForageAreaRecord& area : forage_areas) {
    // The label must match exactly, case and " - " included; otherwise the result is null.
    if (area.forage_area_name == name) return &area;
  }
  return nullptr;
}
