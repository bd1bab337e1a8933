// The peer table checks itself: one row per group and room, the move's destination in the built regions, and
// the rooms still to come.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/command_registry.h"
#include "commands/command_table.h"
#include "locations/exits.h"
#include "locations/peer_rows.h"
#include "locations/peering.h"
#include "locations/room_model.h"

namespace {

// Keys the table carries that no room has: written so in the rows, never equal to `location`.
constexpr std::string_view keys_without_rooms[] = {
    "orlan caravan route - eastern foothills",
    "orlan caravan route - eastern plains",
    "orlan caravan route - orlan southern fields",
    "tenate caravan route - grassy sweep",
    "tenate caravan route - meadow vista",
    "tenate caravan route - plains verge",
    "tenate caravan route - rolling path",
    "tenate caravan route - sward reach",
    "thornwick caravan route",
    "thornwick caravan route - northern_field",
    "thornwick caravan route - northern_patch",
    "thornwick caravan route - southern_clearing",
    "town of orlan - rogues guild orlan hideout",
    "town of orlan - view point",
    "town of tenate - abandoned house area",
    "town of orlan - west end",
    "thornwick caravan route - waterlogged vast meadow",
};

// The regions whose rooms are not registered yet; a peer into them is refused until they are built.
constexpr std::string_view regions_to_come[] = {
    "esu trading post", "esu catacombs", "esora",       "alysi",       "yarom",       "dengin",
    "players house",    "tenate-alysi",  "erstu hills", "yekom swamp", "tenate-esora"};

bool to_come(std::string_view key) {
  for (std::string_view prefix : regions_to_come) {
    if (key.starts_with(prefix)) return true;
  }
  return false;
}

bool key_without_room(std::string_view key) {
  for (std::string_view k : keys_without_rooms) {
    if (k == key) return true;
  }
  return false;
}

constexpr std::pair<PeerGroup, std::string_view> movement_words[] = {
    {PeerGroup::north, "north"},         {PeerGroup::northeast, "northeast"}, {PeerGroup::east, "east"},
    {PeerGroup::southeast, "southeast"}, {PeerGroup::south, "south"},         {PeerGroup::southwest, "southwest"},
    {PeerGroup::west, "west"},           {PeerGroup::northwest, "northwest"}, {PeerGroup::up, "up"},
    {PeerGroup::down, "down"},           {PeerGroup::outside, "outside"},     {PeerGroup::door, "door"},
    {PeerGroup::farm, "farm"},           {PeerGroup::farm_gate, "farm gate"}};

std::string_view movement_word(PeerGroup group) {
  for (auto [g, word] : movement_words) {
    if (g == group) return word;
  }
  return {};
}

// The first exit row, over the six tables in the mover's order, that takes the word in the room.
const ExitRow* exit_row(std::string_view room, std::string_view word) {
  for (Mover mover : {Mover::routes, Mover::doors, Mover::tenate, Mover::orlan, Mover::outlying, Mover::own}) {
    for (const auto& table : exit_tables(mover)) {
      for (const ExitRow& row : table) {
        if (row.room == room && row_accepts(row, word)) return &row;
      }
    }
  }
  return nullptr;
}

TEST(PeerRows, OneRowPerGroupAndRoomAndNoPairInBothLists) {
  std::set<std::pair<PeerGroup, std::string_view>> main_pairs;
  for (const PeerRow& row : peer_rows()) {
    EXPECT_TRUE(main_pairs.emplace(row.group, row.room).second) << "twice: " << row.room;
  }
  std::set<std::pair<PeerGroup, std::string_view>> interior_pairs;
  for (const PeerRow& row : interior_peer_rows()) {
    EXPECT_TRUE(interior_pairs.emplace(row.group, row.room).second) << "twice: " << row.room;
    EXPECT_FALSE(main_pairs.contains({row.group, row.room})) << "in both lists: " << row.room;
    EXPECT_TRUE(row.group == PeerGroup::outside || row.group == PeerGroup::door) << row.room;
  }
}

TEST(PeerRows, EveryRoomKeyIsARoomARoomToComeOrAListedKeyWithoutRoom) {
  for (const auto list : {peer_rows(), interior_peer_rows()}) {
    for (const PeerRow& row : list) {
      EXPECT_TRUE(find_room(row.room) || to_come(row.room) || key_without_room(row.room)) << row.room;
      if (key_without_room(row.room)) continue;
      EXPECT_TRUE(find_room(row.shows) || to_come(row.shows)) << row.room << " shows " << row.shows;
    }
  }
}

TEST(PeerRows, InTheBuiltRegionsEveryDefaultRowShowsTheMovesDestination) {
  int checked = 0;
  for (const auto list : {peer_rows(), interior_peer_rows()}) {
    for (const PeerRow& row : list) {
      if (row.target != PeerTarget::move || !find_room(row.room)) continue;
      const ExitRow* exit = exit_row(row.room, movement_word(row.group));
      if (!exit && to_come(row.shows)) continue;  // the move into a region to come lands with that region
      ASSERT_NE(exit, nullptr) << row.room << " has no move " << movement_word(row.group);
      if (exit->destination.empty()) continue;  // the row's check decides the move
      EXPECT_EQ(row.shows, exit->destination) << row.room << " " << movement_word(row.group);
      ++checked;
    }
  }
  EXPECT_GT(checked, 400);
}

// Every peer target is a registered room now; one that is not would be refused like a missing room.
TEST(PeerRows, EveryTargetIsARoom) {
  std::map<std::string_view, int> by_region;
  int waiting = 0;
  for (const auto list : {peer_rows(), interior_peer_rows()}) {
    for (const PeerRow& row : list) {
      if (find_room(row.shows) || key_without_room(row.room)) continue;
      ++waiting;
    }
  }
  EXPECT_EQ(waiting, 0);
}

}  // namespace

// The peer command's row and the peer groups name the same words, so that no word reaches the handler unheard.
TEST(PeerRows, TheCommandRowTakesExactlyThePeerGroupsWords) {
  std::set<std::string_view> row_words;
  for (const Word& word : command_table()[command_index("peer")].words) row_words.insert(word.text);
  const std::vector<std::string_view> group_words = peer_group_words();
  EXPECT_EQ(row_words, std::set<std::string_view>(group_words.begin(), group_words.end()));
}
