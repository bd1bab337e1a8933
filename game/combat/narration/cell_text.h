// A cell's pieces as the one text they print, for the checks over the tables.
#pragma once

#include <string>

#include "combat/narration/narration_table.h"

inline std::string cell_text(const Cell& cell) {
  std::string text;
  for (std::string_view piece : cell) text += piece;
  return text;
}
