// The developer console: its rows (word, group, action), the words looked up before the time line, one visit.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

enum class ConsoleGroup : std::uint8_t { control, inspection, player, items };

using ConsoleAction = void (*)();

// A word prints its text, then runs its action (none for a word that only prints).
struct ConsoleRow {
  std::string_view word;
  ConsoleGroup group;
  std::string_view text;
  ConsoleAction action = nullptr;
};

// The head of the table: these words come before the time line.
inline constexpr std::array<std::string_view, 4> console_early_words = {"l1", "l2", "l3", "disp modes"};

std::span<const ConsoleRow> control_console_rows();
std::span<const ConsoleRow> inspection_console_rows();
std::span<const ConsoleRow> player_console_rows();
std::span<const ConsoleRow> item_console_rows();

// Every group, in table order.
std::array<std::span<const ConsoleRow>, 4> console_groups();
// The row whose word is exactly `line`, or none.
const ConsoleRow* find_console_row(std::string_view line);
void run_console_row(const ConsoleRow& row);

// One visit: the yellow prompt, one line as typed, at most one word's action.
void gm_console();
