// Matching exit rows against the typed line and running the move step that every row shares.
#include "locations/exits.h"
#include "locations/exit_blocks.h"

#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "crime/crime.h"
#include "crime/stealth.h"
#include "locations/locations.h"
#include "locations/room_model.h"
#include "locations/route_checks.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// Constant data gathered at start-up from the region files; it holds no game state.
std::array<std::vector<std::span<const ExitRow>>, 6>& tables() {
  // A static inside the function is built on the first call, so an ExitTable constructed during
  // start-up in another file finds it ready whatever order the files are initialised in. A plain
  // global would not promise that. The Mover value is the index and is not range checked, so the
  // size 6 has to cover the largest one.
  static std::array<std::vector<std::span<const ExitRow>>, 6> all;
  return all;
}

struct DirectionPair {
  std::string_view long_form;
  std::string_view short_form;
};
// Whole words are compared, so "north" cannot be taken for "northeast" and the order of the pairs
// does not matter. The views point at literals, so a short form handed out stays valid for good.
constexpr std::array<DirectionPair, 10> directions{{{"north", "n"},
                                                    {"northeast", "ne"},
                                                    {"east", "e"},
                                                    {"southeast", "se"},
                                                    {"south", "s"},
                                                    {"southwest", "sw"},
                                                    {"west", "w"},
                                                    {"northwest", "nw"},
                                                    {"up", "u"},
                                                    {"down", "d"}}};

void mark_done(Mover mover) {
  // Route moves and region moves report through different fields, and Mover::own sets neither.
  // run_exit_table calls this after the destination room has run, so the 2 written here replaces
  // whatever that room left in the field.
  if (mover == Mover::routes) {
    locations_state.move_handled = 2;
  } else if (mover != Mover::own) {
    locations_state.region_move_done = 2;
  }
}

// The move step: the sneak roll while hidden; a failed roll shows the current room again.
void move_step(Mover mover, const ExitRow& row, const ExitOutcome& outcome, std::string_view destination, bool sneak) {
  if (sneak && world.hidden == 2) sneak_move_check();
  // The result of the roll comes back through this text flag, not a return value. The test stands
  // outside the hidden check, so a "yes" that is already set stops the move even when no roll was
  // made on this call.
  if (stealth.sneak_failed == "yes") {
    // Reset before the room is run again, so that a move step reached from there does not meet the
    // old failure. The early return also skips the delay, the destination and the refund.
    stealth.sneak_failed = "no";
    run_room(world.location);
    return;
  }
  // Only route moves cost a delay, and either the row or the outcome of its check can waive it. It
  // comes before run_room, so the wait is over by the time the new room is shown.
  if (mover == Mover::routes && !row.no_travel_delay && !outcome.no_travel_delay) travel_delay();
  run_room(destination);
  // Reached only after the destination has run, so a move stopped by a failed sneak refunds
  // nothing.
  if (row.refund) refund_route_travel_time();
}

}  // namespace

// Only the span is stored, not the rows, so the array behind it must live as long as the program.
// Tables of one mover are kept in the order they are constructed, which the language does not fix
// between files, so two files should not rely on whose row for the same room and word is tried
// first.
ExitTable::ExitTable(Mover mover, std::span<const ExitRow> rows) {
  tables()[static_cast<std::size_t>(mover)].push_back(rows);
}

// The span looks into the vector that the constructor appends to. Adding another table may move
// that storage, so fetch the span afresh instead of keeping it.
std::span<const std::span<const ExitRow>> exit_tables(Mover mover) { return tables()[static_cast<std::size_t>(mover)]; }

// Looks up long forms only: "northeast" gives "ne", while "ne" itself or a word such as "gate"
// gives an empty view. Callers have to treat empty as no short form.
std::string_view short_direction(std::string_view word) {
  for (const DirectionPair& d : directions) {
    if (d.long_form == word) return d.short_form;
  }
  return {};
}

// The comparison is exact, including case and spaces. A row with the words "north" accepts "north"
// and "n", but a row with "north|gate" accepts just "north" and "gate", so such a list must spell
// out "n" if it is wanted.
bool row_accepts(const ExitRow& row, std::string_view line) {
  // A lone direction takes its short form; in a list of literal lines "up" means only "up".
  if (row.words.find('|') == std::string_view::npos) {
    // The test for an empty line matters because short_direction returns an empty view for words
    // that are not directions. Without it a row with the word "gate" would accept a blank line.
    return row.words == line || (!line.empty() && short_direction(row.words) == line);
  }
  std::string_view words = row.words;
  while (!words.empty()) {
    const auto bar = words.find('|');
    const std::string_view word = words.substr(0, bar);
    if (word == line) return true;
    // The last word has no bar after it, so the loop must end here. npos + 1 wraps round to 0,
    // which would remove nothing and test the same word for ever. With "up|stairs up" the first
    // pass finds the bar at 2 and cuts three characters, and the second pass tests "stairs up" and
    // stops.
    if (bar == std::string_view::npos) break;
    words.remove_prefix(bar + 1);
  }
  return false;
}

namespace {

// A table's rows by room, in the table's order: a move tests only the rows of the room it starts in.
struct RoomIndex {
  std::size_t tables_seen = 0;
  // Both the keys and the pointers refer to the registered rows themselves, so the index copies no
  // row and depends on those arrays staying in place.
  std::unordered_map<std::string_view, std::vector<const ExitRow*>> rows_by_room;
};

// Constant data like the tables, made again only when a region adds a table.
const std::vector<const ExitRow*>& rows_in_room(Mover mover, std::string_view room) {
  static std::array<RoomIndex, 6> indexes;
  RoomIndex& index = indexes[static_cast<std::size_t>(mover)];
  const auto all = exit_tables(mover);
  // Comparing counts is enough because tables are only ever appended, never swapped or removed. A
  // mover without tables matches the initial 0 and keeps an empty index.
  if (index.tables_seen != all.size()) {
    // The rebuild walks through every table of the mover again, so rows from the earlier build
    // must go first or they would be listed twice.
    index.rows_by_room.clear();
    for (const auto& rows : all)
      for (const ExitRow& row : rows) index.rows_by_room[row.room].push_back(&row);
    index.tables_seen = all.size();
  }
  // The function returns a reference, so the empty answer needs an object that outlives the call.
  // Using find instead of operator[] also keeps rooms without rows from being added to the map.
  static const std::vector<const ExitRow*> none;
  auto found = index.rows_by_room.find(room);
  return found == index.rows_by_room.end() ? none : found->second;
}

}  // namespace

// Takes the first row of the current room that accepts the line, and that row settles the result:
// after a refusal no later row is tried, so row order decides between rows sharing a word. The
// caller's words may be rewritten on the way. no_match means that no row accepted the line.
ExitTableResult run_exit_table(Mover mover, std::string& words) {
  for (const ExitRow* in_room : rows_in_room(mover, world.location)) {
    const ExitRow& row = *in_room;
    if (!row_accepts(row, words)) continue;
    // Route rows are judged by route_row_outcome and their check member is not consulted here. For
    // other movers a row without a check gets a default ExitOutcome.
    ExitOutcome outcome = mover == Mover::routes ? route_row_outcome(row, words)
                          : row.check            ? row.check(row, words)
                                                 : ExitOutcome{};
    // Replaced only after the row has matched, so the new text has no effect on which row is
    // chosen, but the caller sees it whatever the result is.
    if (outcome.recorded_words) words = std::move(*outcome.recorded_words);
    // A check can send the player elsewhere by filling in a destination; an empty one means the
    // row's own applies.
    const std::string_view destination = outcome.destination.empty() ? row.destination : outcome.destination;
    switch (outcome.result) {
      case ExitResult::move:
      case ExitResult::move_unsneaked:
        // Both move results share this path, and only ExitResult::move asks for the sneak roll.
        // mark_done follows even when the roll fails, because the current room has then been shown
        // again and the line counts as dealt with.
        move_step(mover, row, outcome, destination, outcome.result == ExitResult::move);
        mark_done(mover);
        return ExitTableResult::tail;
      case ExitResult::handled: mark_done(mover); return ExitTableResult::tail;
      // Neither this result nor a refusal calls mark_done, so the handled fields stay as they were
      // and the caller has only the return value to go by.
      case ExitResult::end: return ExitTableResult::no_tail;
      case ExitResult::refuse: return ExitTableResult::refused;
    }
  }
  return ExitTableResult::no_match;
}

ExitOutcome refuse_blocked_way(const ExitRow& row, std::span<const BlockedWay> ways) {
  // Only the first alternative is the key: a row with "north|n" looks for a way whose word is
  // "north". Without a bar, find gives npos and substr keeps the whole text.
  const std::string_view word = row.words.substr(0, row.words.find('|'));
  for (const BlockedWay& way : ways) {
    if (way.room != row.room || way.word != word) continue;
    if (way.light_red) {
      print(dye_light_red(way.message));
    } else {
      print(way.message);
    }
    return {ExitResult::refuse};
  }
  // Reached when no way has both this room and this word. Throwing names the pair at once, where a
  // silent refusal would leave the player without a reply and hide the gap in the table.
  throw std::logic_error("no line for the blocked way " + std::string(row.room) + " / " + std::string(word));
}
