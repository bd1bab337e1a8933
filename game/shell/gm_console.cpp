// One visit of the developer console and the chain's hidden word that opens it.
#include "shell/gm_console.h"

#include <algorithm>

#include "commands/command_registry.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"

std::array<std::span<const ConsoleRow>, 4> console_groups() {
  return {control_console_rows(), inspection_console_rows(), player_console_rows(), item_console_rows()};
}

const ConsoleRow* find_console_row(std::string_view line) {
  for (std::span<const ConsoleRow> group : console_groups())
    for (const ConsoleRow& row : group)
      if (row.word == line) return &row;
  return nullptr;
}

void run_console_row(const ConsoleRow& row) {
  print(row.text);
  if (row.action) row.action();
}

void gm_console() {
  if (text_state.modes == 2) print(dye_yellow("\n>"));
  else if (text_state.modes == 3) print(dye_yellow(">"));
  // The line is kept exactly as typed: another case or a blank makes it no word.
  const std::string line = platform::console().read_line();
  const bool early = std::ranges::find(console_early_words, line) != console_early_words.end();
  if (!early && world.console_time_display == 2) print_time();
  if (const ConsoleRow* row = find_console_row(line)) run_console_row(*row);
}

namespace {

RowResult open_console(const ChainMatch&) {
  gm_console();
  print(dye_grey("returned.\n"));
  return RowResult::done;
}
const CommandBinding bind_console("wz63", open_console);

}  // namespace
