// The room and exit tables check themselves: unique keys, complete rows, exits between known rooms.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "locations/exits.h"
#include "locations/room_model.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"

namespace {

// The regions whose rooms come with later work; their exit rows are here already. Drop a prefix once its rooms exist.
constexpr std::string_view regions_to_come[] = {"esora farmhouse", "yarom farmhouse"};

bool known_or_to_come(std::string_view key) {
  if (find_room(key)) return true;
  for (std::string_view prefix : regions_to_come) {
    if (key.starts_with(prefix)) return true;
  }
  return false;
}

TEST(RoomTables, KeysAreUniqueAndRowsComplete) {
  std::set<std::string_view> keys;
  for (const auto& region : room_regions()) {
    for (const RoomRow& row : region) {
      EXPECT_TRUE(keys.insert(row.key).second) << "duplicate room " << row.key;
      EXPECT_FALSE(row.zone.empty()) << row.key;
      EXPECT_TRUE(!row.title.empty() || row.title_for) << row.key;
      EXPECT_EQ(row.flags.size(), 5u) << row.key;
      const bool printed = !row.exits.empty() || !row.exits_sentence.empty() || row.no_exits_line;
      EXPECT_TRUE(printed) << row.key << " prints no exits";
    }
  }
  EXPECT_GE(keys.size(), 65u);
}

TEST(RoomTables, EveryExitRowJoinsKnownRooms) {
  constexpr Mover movers[] = {Mover::routes, Mover::doors, Mover::tenate, Mover::orlan, Mover::outlying, Mover::own};
  int rows_seen = 0;
  for (Mover mover : movers) {
    for (const auto& table : exit_tables(mover)) {
      for (const ExitRow& row : table) {
        ++rows_seen;
        EXPECT_TRUE(known_or_to_come(row.room)) << "exit from unknown room " << row.room;
        if (!row.destination.empty()) {
          EXPECT_TRUE(known_or_to_come(row.destination))
              << "exit " << row.words << " from " << row.room << " to unknown room " << row.destination;
        } else {
          EXPECT_NE(row.check, nullptr) << "exit " << row.words << " from " << row.room << " leads nowhere";
        }
      }
    }
  }
  EXPECT_GE(rows_seen, 121 + 143);
}

TEST(RoomTables, NoWordAndRoomPairRepeatsWithinATable) {
  for (Mover mover : {Mover::routes, Mover::doors, Mover::tenate, Mover::orlan, Mover::outlying, Mover::own}) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& table : exit_tables(mover)) {
      for (const ExitRow& row : table) {
        std::string_view words = row.words;
        while (!words.empty()) {
          const auto bar = words.find('|');
          std::string word(words.substr(0, bar));
          EXPECT_TRUE(seen.insert({std::string(row.room), word}).second) << row.room << " / " << word;
          if (bar == std::string_view::npos) break;
          words.remove_prefix(bar + 1);
        }
      }
    }
  }
}

TEST(RoomTables, LongDirectionsTakeTheirShortForm) {
  const ExitRow row{"docking bay", "east", "docking corridor", nullptr, false, false};
  EXPECT_TRUE(row_accepts(row, "east"));
  EXPECT_TRUE(row_accepts(row, "e"));
  EXPECT_FALSE(row_accepts(row, "go east"));
  const ExitRow lift{"x", "lift|go lift", "y", nullptr, false, false};
  EXPECT_TRUE(row_accepts(lift, "go lift"));
  EXPECT_FALSE(row_accepts(lift, "l"));
  const ExitRow upstairs{"x", "upstairs|go upstairs|up", "y", nullptr, false, false};
  EXPECT_TRUE(row_accepts(upstairs, "up"));
  EXPECT_FALSE(row_accepts(upstairs, "u"));
}

}  // namespace

namespace {

class DoorRules : public harness::GameTest {};

// At three in the morning every door with hours is shut, nothing is owned and the mausoleum is closed:
// every conditioned door row refuses with its own line, and none lacks its rule.
TEST_F(DoorRules, EveryConditionedDoorRowHasItsRule) {
  calendar.clock_hours = 3;
  int refusals = 0;
  for (const auto& table : exit_tables(Mover::doors)) {
    for (const ExitRow& row : table) {
      if (!row.check) continue;
      screen();
      ExitOutcome outcome;
      ASSERT_NO_THROW(outcome = row.check(row, {})) << row.room << " / " << row.words;
      if (outcome.result != ExitResult::refuse) continue;
      ++refusals;
      if (row.words.starts_with("climb")) continue;  // the climbing roll says why itself
      EXPECT_FALSE(screen().empty()) << row.room << " / " << row.words;
    }
  }
  EXPECT_EQ(refusals, 55);  // all but the two rows that refuse only a mounted player
}

}  // namespace
