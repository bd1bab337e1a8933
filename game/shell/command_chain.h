// The walk of the command chain over the normalised command_line of a turn.
#pragma once

#include <string_view>

#include "shell/command_table.h"

enum class TurnOutcome { next_turn, reload, quit, unmatched };

TurnOutcome run_command_chain();

// True when the line is taken by the row's words (the argument texts are not assigned).
bool row_matches(const CommandEntry& row, std::string_view line);
