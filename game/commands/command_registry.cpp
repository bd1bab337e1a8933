// The handler of each chain row, filled by the owners' static registrations.
#include "commands/command_registry.h"

#include <array>

#include "world/calendar.h"

namespace {

// Zero-initialised before any registration runs, so registrations from any file may fill it.
std::array<CommandHandlers, command_chain_length> bound;

// A function-local static is built on first use, so a registration in any file can record an error
// during static start-up, whatever the order of the files.
std::vector<std::string>& errors() {
  static std::vector<std::string> list;
  return list;
}

}  // namespace

// The result counts from 0, one less than the row's position, and also indexes bound.
int command_index(std::string_view id) {
  auto rows = command_table();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].id == id) return static_cast<int>(i);
  return -1;
}

bool bind_command(std::string_view id, CommandAction action, CommandCondition accepts, CommandCondition refuses) {
  int i = command_index(id);
  if (i < 0) {
    errors().push_back("no chain row has the id " + std::string(id));
    return false;
  }
  // A set action marks the row as taken; the first binding stays in force.
  if (bound[i].action) {
    errors().push_back("the chain row " + std::string(id) + " is bound twice");
    return false;
  }
  bound[i] = {action, accepts, refuses};
  return true;
}

// The index is not checked, so a -1 from command_index must be caught by the caller.
const CommandHandlers& command_handlers(int index) { return bound[index]; }

// Skips the double-binding check on purpose of replacing; passing the returned handlers back in
// restores the row.
CommandHandlers replace_command_handlers(std::string_view id, CommandHandlers handlers) {
  int i = command_index(id);
  if (i < 0) return {};
  CommandHandlers old = bound[i];
  bound[i] = handlers;
  return old;
}

const std::vector<std::string>& binding_errors() { return errors(); }

// Ignores the cost's timing and carries nothing over: 90 minutes simply raises clock_minutes by
// 90.
void add_command_cost(const Cost& cost) {
  switch (cost.unit) {
    case Unit::seconds: calendar.clock_seconds += cost.amount; break;
    case Unit::minutes: calendar.clock_minutes += cost.amount; break;
    case Unit::hours: calendar.clock_hours += cost.amount; break;
    case Unit::none: break;
  }
}
