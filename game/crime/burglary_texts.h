// The variant texts of the four burglary places and the names rolled into their titles.
#pragma once

#include <array>
#include <string_view>

using Variants = std::array<std::string_view, 7>;
using TitleWords = std::array<std::string_view, 10>;

// The views own no characters, so the text behind them must outlive the record, as a string
// literal does.
struct ChestSpot {
  std::string_view with_chest;
  std::string_view empty;
};

// Text, name and difficulty share one entry, so a single index keeps the three in step.
struct NamedVariant {
  std::string_view text;
  std::string_view name;
  int difficulty;
};

struct OwnerName {
  std::string_view first;
  std::string_view surname;
};

// A const at namespace scope is private to its source file unless declared extern. The size is
// part of the type: a definition that sees this header must repeat it, and one with too few
// initialisers still compiles, leaving blank entries at the end.
extern const std::array<std::string_view, 8> entry_names;
extern const std::array<OwnerName, 20> owner_names;
extern const Variants house_shapes;
extern const std::array<ChestSpot, 7> chest_spots;
extern const Variants house_wardrobes;
extern const Variants house_fireplaces;
extern const Variants house_shelves;
extern const Variants house_desks;
extern const Variants house_openings;
extern const Variants garden_atmospheres;
extern const std::array<std::string_view, 8> garden_house_views;
extern const Variants garden_enclosures;
extern const Variants garden_sounds;
extern const TitleWords title_prefixes;
extern const TitleWords garden_names;
extern const TitleWords roof_names;
extern const Variants alley_surroundings;
extern const Variants alley_smells;
extern const Variants alley_walls;
extern const std::array<NamedVariant, 7> alley_features;
extern const Variants roof_surfaces;
extern const Variants roof_skylines;
extern const Variants roof_views;
extern const std::array<NamedVariant, 7> roof_gardens;
