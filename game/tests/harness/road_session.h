// A game test that walks the roads in whole turns: passes paid, the shortest walk between rooms as typed words, and
// a walk in the morning a few steps at a time.
#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "locations/exits.h"
#include "locations/room_model.h"
#include "platform/dice.h"
#include "tests/harness/turn_test.h"
#include "world/globals.h"
#include "world/trade_state.h"

namespace harness {

// The shortest walk between two rooms as typed words over the rows of these movers; rows with a check of their own
// are taken only when asked, for walks whose checks a rested player on foot passes in the morning.
inline std::vector<std::string> walk(std::string_view from, std::string_view to, std::initializer_list<Mover> movers,
                                     bool through_checks) {
  std::map<std::string_view, std::pair<std::string_view, std::string>> came_by;
  std::deque<std::string_view> todo{from};
  came_by[from] = {"", ""};
  while (!todo.empty() && !came_by.contains(to)) {
    const std::string_view at = todo.front();
    todo.pop_front();
    for (Mover mover : movers)
      for (const auto& table : exit_tables(mover))
        for (const ExitRow& row : table) {
          if (row.room != at || (row.check && !through_checks) || !find_room(row.destination) ||
              came_by.contains(row.destination))
            continue;
          came_by[row.destination] = {at, std::string(row.words.substr(0, row.words.find('|')))};
          todo.push_back(row.destination);
        }
  }
  std::vector<std::string> words;
  for (std::string_view at = to; came_by.contains(at) && at != from; at = came_by[at].first)
    words.insert(words.begin(), came_by[at].second);
  return words;
}

class RoadSession : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    route_passes.thornwick_route_pass = route_passes.esu_route_pass = 2;
    route_passes.tenate_route_pass = route_passes.orlan_route_pass = 2;
  }

  using TurnTest::play_turns;
  std::string play_turns(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) type(line);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }

  static void stand_at(std::string_view key, int hour) {
    world.location = std::string(key);
    calendar.clock_hours = hour;
    calendar.clock_minutes = 0;
  }

  // A few steps at a time in the morning and rested, so that no gate shuts, no night falls and no one tires; with
  // `quiet_dice` every roll is 0, so that no creature comes to stop the walk.
  std::string walk_in_the_morning(const std::vector<std::string>& words, bool quiet_dice = false) {
    std::string text;
    for (std::size_t at = 0; at < words.size(); at += 6) {
      calendar.clock_hours = 10;
      calendar.awake_for = 0;
      player.stamina = player.stamina_max;
      player.health = player.health_max;
      if (quiet_dice) {
        platform::clear_rolls();
        for (int roll = 0; roll < 2000; ++roll) platform::queue_rolls({0});
      }
      text += play_turns(std::vector<std::string>(words.begin() + at, words.begin() + std::min(words.size(), at + 6)));
    }
    if (quiet_dice) platform::clear_rolls();
    return text;
  }
};

}  // namespace harness
