// The route mover's own rules: the guarded passages of the gate table, the flooded meadow and the blocked ways.
#pragma once

#include "locations/exits.h"

// What a route row does: a passage of the gate table is tested first, then the row's own check.
ExitOutcome route_row_outcome(const ExitRow& row, std::string_view line);

// Prints the way's refusal from the refusals table.
ExitOutcome refused_way(const ExitRow& row, std::string_view);
// While the vast meadow is waterlogged the way on is a swim; the player stays when it fails.
ExitOutcome waterlogged_crossing(const ExitRow& row, std::string_view);
