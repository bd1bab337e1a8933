// Foraging: the area table the search reads and the forage command.
#pragma once

#include <span>
#include <string_view>

// One row of a find table: a find roll below `bound` that no earlier row took finds `item`.
struct ForageFind {
  int bound;
  std::string_view item;  // a herb of the herb order, or a rose ("red rose")
  std::string_view line =
      {};  // a find line of its own; otherwise "You foraged some <herb>." or "You foraged a <rose>."
};

enum class ForagePlace { zone, room };

// An area chosen when the zone (or, for a sub-area, the room key) equals `place`; `counter` names its daily counter in
// forage_areas. An empty find table is the space station's junk search.
struct ForageAreaRow {
  std::string_view place;
  ForagePlace by;
  std::string_view counter;
  int difficulty;
  std::span<const ForageFind> finds;
};

std::span<const ForageAreaRow> forage_area_table();

// The forage command: 1 when refused, 2 when a search was made.
int forage();
