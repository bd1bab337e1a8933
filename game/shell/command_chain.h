// The walk of the command chain over the normalised line of a turn.
#pragma once

#include <string_view>

#include "commands/command_registry.h"
#include "commands/command_table.h"

enum class TurnOutcome { next_turn, reload, quit, unmatched };

TurnOutcome run_command_chain(std::string_view line);

// Whether the row's words take the line, as the chain tests a row it reaches (a prefix or container row puts its
// rest in the match). The chain reaches only the rows its index offers; tests walk every row with this.
bool row_takes_line(const CommandEntry& row, std::string_view line, ChainMatch& match);
