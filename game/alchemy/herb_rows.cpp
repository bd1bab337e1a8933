// The herb table: the 28 herbs in herb order with the base quality of their raw form and their label.
#include "alchemy/reagents.h"

// Name, raw base quality and, where it differs from the name, the word of the developer lines.
constexpr std::array<HerbRow, herb_count> herb_rows{{
    {"thornwick herbs", 10, "thornwick"},
    {"meadowcress", 15},
    {"valebloom", 20},
    {"sunthistle", 25},
    {"gloomwort", 30},
    {"moldspike", 35},
    {"fetid root", 40, "fetid_root"},
    {"duskfern", 20},
    {"barkmallow", 45},
    {"starpetal", 25},
    {"crimson vine", 35, "crimson_vine"},
    {"mistbloom", 20},
    {"saffron moss", 30, "saffron_moss"},
    {"frostneedle", 35},
    {"pinewort", 40},
    {"stonebloom", 50},
    {"seaspume", 15},
    {"tidekelp", 30},
    {"brineshroom", 25},
    {"coralwort", 35},
    {"grasswhistle", 10},
    {"plainsage", 20},
    {"windreed", 15},
    {"steppebloom", 25},
    {"cliffmoss", 40},
    {"ridgepine", 45},
    {"cragthistle", 35},
    {"peakroot", 50},
}};

namespace {
constexpr bool names_unique() {
  for (std::size_t i = 0; i < herb_rows.size(); ++i)
    for (std::size_t j = i + 1; j < herb_rows.size(); ++j)
      if (herb_rows[i].name == herb_rows[j].name) return false;
  return true;
}
static_assert(names_unique(), "a herb is listed twice");
}  // namespace
