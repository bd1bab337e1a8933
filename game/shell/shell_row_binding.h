// What the shell's row files share: a list of rows bound at start-up, a row looked up by its id, the room test.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_registry.h"
#include "world/globals.h"

struct ShellRow {
  std::string_view id;
  CommandAction action;
  CommandCondition accepts = nullptr;
};

// Binds every row of a list; a file keeps the result so that its list is bound before main.
inline bool bind_shell_rows(std::span<const ShellRow> rows) {
  for (const ShellRow& r : rows) bind_command(r.id, r.action, r.accepts);
  return true;
}

// The row of a table whose own id is `id`, or none.
template <typename Row>
const Row* row_by_id(std::span<const Row> rows, std::string_view id) {
  for (const Row& r : rows)
    if (r.id == id) return &r;
  return nullptr;
}

inline bool player_at(std::string_view room) { return world.location == room; }
