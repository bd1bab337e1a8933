// The walk of the command chain over the normalised command_line of a turn.
#pragma once

#include "commands/command_table.h"

enum class TurnOutcome { next_turn, reload, quit, unmatched };

TurnOutcome run_command_chain();
