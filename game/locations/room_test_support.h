// What the room tests share: showing a room and typing a move at a place, and reading lines off the screen.
#pragma once

#include <deque>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "locations/exits.h"
#include "locations/locations.h"
#include "locations/room_model.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/listing.h"

namespace room_text {

inline std::vector<std::string> split(std::string_view text, std::string_view by) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const auto at = text.find(by);
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + by.size());
  }
  return parts;
}

inline std::string title_line(std::string_view title) { return "[" + std::string(title) + "]\n"; }
// A room's title as shown: some rooms build theirs (the player's first name in the house).
inline std::string title_of(const RoomRow& row) { return row.title_for ? row.title_for() : std::string(row.title); }
inline std::string exits_line(std::string_view names) { return "<Exits: " + std::string(names) + ">\n"; }
using harness::has;

// Every room of the room tables that the test's region takes, in table order.
template <class InRegion>
std::vector<const RoomRow*> rooms_where(InRegion in_region) {
  std::vector<const RoomRow*> rooms;
  for (const auto& region : room_regions())
    for (const RoomRow& row : region)
      if (in_region(row)) rooms.push_back(&row);
  return rooms;
}

// Every room that the rows of these movers lead to from the seeds, the seeds included.
inline std::set<std::string_view> rooms_reached(std::initializer_list<std::string_view> seeds,
                                                std::initializer_list<Mover> movers) {
  std::set<std::string_view> seen(seeds);
  std::deque<std::string_view> todo(seeds);
  while (!todo.empty()) {
    const std::string_view at = todo.front();
    todo.pop_front();
    for (Mover mover : movers)
      for (const auto& table : exit_tables(mover))
        for (const ExitRow& way : table)
          if (way.room == at && !way.destination.empty() && seen.insert(way.destination).second)
            todo.push_back(way.destination);
  }
  return seen;
}

// Shows rooms and types moves at a given hour; each returns what was printed.
class RoomTest : public harness::GameTest {
 protected:
  std::string show(std::string_view key, int hour = 12) {
    calendar.clock_hours = hour;
    screen();
    EXPECT_TRUE(run_room(key)) << key;
    return screen();
  }

  // A move typed at a place; the clock keeps its hour unless one is given.
  std::string move(std::string_view from, std::string_view line, int hour = -1) {
    if (hour >= 0) calendar.clock_hours = hour;
    world.location = std::string(from);
    std::string words(line);
    locations_state.failed_move = 1;
    finish_listing_line();  // the end of the last turn closes the last room's listing line
    screen();
    move_player(words);
    return screen();
  }
};

}  // namespace room_text
