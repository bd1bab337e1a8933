// The compass forms, the special-exit table and how a move line becomes the room record's direction.
#include "mapper_link/move_direction.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// Checks the special-exit table row by row, then the lookup that reads it. The first test shows
// that the rows don't clash with each other or with the compass words, which the lookup relies on
// because it takes the first match. The second sends typed lines, each with the room left, through
// normalised_direction.
TEST(MoveDirection, TableChecksItself) {
  const std::set<std::string_view> compass = {"north",     "south",     "east",      "west",
                                              "northeast", "northwest", "southeast", "southwest"};
  std::set<std::pair<std::string_view, std::string_view>> pairs;
  std::set<std::string_view> rooms;
  for (const auto& exit : special_exits()) {
    // The lookup returns the first row for a room and word, so a second row with the same pair
    // could never be reached.
    EXPECT_TRUE(pairs.insert({exit.room, exit.word}).second) << exit.room << " / " << exit.word;
    // The set leaves out up and down, so a row may only point to one of the eight horizontal
    // directions.
    EXPECT_TRUE(compass.count(exit.direction)) << exit.room << " / " << exit.word;
    // Compass forms are tried before the table, so a row for a word such as "n" or "up" would have
    // no effect.
    EXPECT_FALSE(compass_long_form(exit.word)) << exit.word;
    rooms.insert(exit.room);
  }
  // Adding or removing a row means changing these totals as well.
  EXPECT_EQ(pairs.size(), 387u);
  EXPECT_EQ(rooms.size(), 192u);
}

TEST(MoveDirection, LinesBecomeDirections) {
  struct Case {
    std::string_view line, room_left, written;
  };
  // The room decides as much as the word: "swim pond" gives west from the slope and east from the
  // hilltop. The whole line must match, so "door" becomes east where "go door" is passed on
  // unchanged.
  const Case cases[] = {
      {"n", "anywhere", "north"},
      {"north", "anywhere", "north"},
      {"s", "x", "south"},
      {"e", "x", "east"},
      {"w", "x", "west"},
      {"ne", "x", "northeast"},
      {"nw", "x", "northwest"},
      {"se", "x", "southeast"},
      {"sw", "x", "southwest"},
      {"u", "x", "up"},
      {"d", "x", "down"},
      {"go north", "x", "go north"},
      {"exit", "airlock", "east"},
      {"exit", "corridor", "exit"},
      {"lift", "outside lift nexus 1st floor", "south"},
      {"lift", "outside lift nexus 3rd floor", "south"},
      {"lift", "lift nexus 2nd floor", "north"},
      {"swim pond", "erstu hills - slope up", "west"},
      {"swim pond", "erstu hills - hilltop", "east"},
      {"swim west", "erstu hills - pond", "west"},
      {"up", "esu trading post - inside traders guild", "up"},
      {"stairs up", "esu trading post - inside traders guild", "northeast"},
      {"gate", "esu trading post - east gate", "east"},
      {"go door", "esu trading post - inside blacksmiths", "go door"},
      {"door", "esu trading post - inside blacksmiths", "east"},
      {"o", "dengin village - inside general store", "east"},
      {"go farm gate", "yarom farm3", "west"},
      {"continue", "the new dimension", "continue"},
      {"", "x", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(normalised_direction(c.line, c.room_left), c.written) << c.line << " in " << c.room_left;
  }
}

}  // namespace
