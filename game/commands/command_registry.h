// Binding the rows of the command chain to their handlers, from the subsystem that owns each row.
//
// A subsystem binds its rows in its own .cpp with a static registration object, by the row's id
// (command_table.cpp lists every id, with the owning folder and the routine the row names):
//
//   namespace {
//   RowResult inventory_row(const ChainMatch&) { show_inventory(); return RowResult::done; }
//   const CommandBinding bind_inventory("inv", inventory_row);
//   }
//
// The chain adds the row's cost (Timing::first before the action, Timing::after once it returned done);
// a row with Timing::in_handler adds its own cost through add_command_cost on the branch that costs.
// A row whose words only count in some rooms passes an `accepts` test: false passes the line on before
// any cost is added. A row whose shared refusal comes before its cost (full hands, hidden) passes a
// `refuses` test, run before `accepts`: true has printed the refusal and ends the turn at no cost. An action may pass the line on as well by returning RowResult::pass_on; a cost the
// chain took first is then given back, as if the words had not matched.
// An unbound row passes every line on, as if it were absent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/command_table.h"

enum class RowResult {
  done,          // the row ran; the turn ends
  pass_on,       // the walk goes on with the next position
  skip_to_move,  // the walk goes on at the movement words
  reload,        // a hidden load word ran: back to the outer loop's quit test
  quit,          // the end question was answered yes
};

// What the chain hands a row: the row, the rest its words left, and the whole line of the turn.
struct ChainMatch {
  const CommandEntry* row = nullptr;
  std::string_view rest;  // prefix rows: the rest of the line; container rows: the item text
  std::string_view line;  // as typed, trimmed and lower-cased
};

using CommandAction = RowResult (*)(const ChainMatch&);
using CommandCondition = bool (*)();

struct CommandHandlers {
  CommandAction action = nullptr;
  CommandCondition accepts = nullptr;
  CommandCondition refuses = nullptr;
};

// Binds a row; an unknown id or a second binding of a row is recorded in binding_errors().
bool bind_command(std::string_view id, CommandAction action, CommandCondition accepts = nullptr,
                  CommandCondition refuses = nullptr);

struct CommandBinding {
  CommandBinding(std::string_view id, CommandAction action, CommandCondition accepts = nullptr,
                 CommandCondition refuses = nullptr) {
    bind_command(id, action, accepts, refuses);
  }
};

// The row's place in command_table(), or -1.
int command_index(std::string_view id);
const CommandHandlers& command_handlers(int index);
// Replaces a row's handlers and returns the old ones (tests use this to stand in for other subsystems).
CommandHandlers replace_command_handlers(std::string_view id, CommandHandlers handlers);
const std::vector<std::string>& binding_errors();

// Adds a cost to the clock counters, unnormalised; the next turn's clock step carries it.
void add_command_cost(const Cost& cost);
