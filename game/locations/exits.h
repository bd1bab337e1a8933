// Exit rows: the six exit tables in their fixed order, how a row matches a typed line, and the move step.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The tables in the order the movement command tries them.
enum class Mover { routes, doors, tenate, orlan, outlying, own };

// What a row's own conditions decided before the move step.
enum class ExitResult {
  move,            // the move step: the sneak roll while hidden, then the destination
  move_unsneaked,  // the destination without a sneak roll
  handled,         // the row did its work (or the player stays): the after-move tail runs
  end,             // the command ends at once: no tail
  refuse,          // a region table refusal: no flag, later tables are still tried
};

struct ExitRow;
struct ExitOutcome {
  ExitResult result = ExitResult::move;
  std::string_view destination = {};  // in place of the row's own
  bool no_travel_delay = false;       // a route move that goes straight in
  // The words the move is recorded by from here on, in place of the typed ones: the paradox trap's throw
  // counts as north, and the portal's answer takes the place of the line.
  std::optional<std::string> recorded_words = {};
};
using ExitCheck = ExitOutcome (*)(const ExitRow& row, std::string_view line);

// `words` are the accepted lines separated by '|'; a lone long direction ("north") also takes its short form.
struct ExitRow {
  std::string_view room;
  std::string_view words;
  std::string_view destination;  // a room key; empty where the check does the move itself
  ExitCheck check = nullptr;
  bool refund = false;           // gives the route minutes back after the destination
  bool no_travel_delay = false;  // a route row without the narrated pause
};

// A region's rows for one table; a region file holds one of these per table it adds to.
struct ExitTable {
  ExitTable(Mover mover, std::span<const ExitRow> rows);
};

std::span<const std::span<const ExitRow>> exit_tables(Mover mover);
bool row_accepts(const ExitRow& row, std::string_view line);

enum class ExitTableResult { no_match, refused, tail, no_tail };
// Runs the first row of the table that matches the move's words at `location`; a row may replace the words.
ExitTableResult run_exit_table(Mover mover, std::string& words);

// The short form of a long direction word ("n" for "north"), or empty.
std::string_view short_direction(std::string_view word);
