// The creature description table: a row per kind, with the words after "look " or "l " that describe it.
#pragma once

#include <span>
#include <string_view>

#include "world/creature_kinds.h"

struct CreatureLookRow {
  CreatureFamily family;
  std::string_view kind;   // the kind's name in the creature kind table
  std::string_view words;  // the accepted words, separated by '|'
  std::string_view text;   // the lines, each ending in a newline
};

std::span<const CreatureLookRow> creature_look_rows();
