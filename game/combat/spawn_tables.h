// The spawn member table and the spawn and arrival line tables, one row per creature kind.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "combat/combat.h"

// A line with a name slot prints prefix, the name, suffix; a whole line is its prefix alone.
struct CreatureLine {
  std::string_view prefix;
  std::string_view suffix;
  bool has_name = false;
};

// A kind's lines in roll order; spawns have seven, arrivals five (the drop bear's arrivals seven).
struct KindLines {
  std::string_view kind;
  std::array<CreatureLine, 7> lines;
};

enum class LineShape { display, instance, whole };

// floor T, start A, spread K: a readiness below T becomes A + rand() % K. The monstrous beasts have no floor (-1).
struct SpawnKindRow {
  SpawnFamily family;
  std::string_view kind;
  int floor;
  int start;
  int spread;
  LineShape shape;
};

std::span<const SpawnKindRow> spawn_kind_rows();
std::span<const KindLines> spawn_lines();
std::span<const KindLines> arrival_lines();

const KindLines* find_kind_lines(std::span<const KindLines> table, std::string_view kind);
int line_count(const KindLines& lines);
