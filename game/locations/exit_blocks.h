// Ways that never open: the line a row prints where its room and first word match, plain or in light red.
#pragma once

#include <span>
#include <string_view>

#include "locations/exits.h"

struct BlockedWay {
  std::string_view room;
  std::string_view word;
  std::string_view message;
  bool light_red = false;
};

// Prints the way's line and refuses; a row without a line is a fault of the table.
ExitOutcome refuse_blocked_way(const ExitRow& row, std::span<const BlockedWay> ways);
