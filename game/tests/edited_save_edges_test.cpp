// Edited saves at the loader's edges: every number line the loader takes without a bound of its own, at the highest
// and the lowest value it reads, loads, lives through a death and a new day, and saves a file that loads again.
// An overflow on the way fails the sanitizer build's run of this test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "save/line_reach.h"
#include "save/save_game.h"
#include "save/save_schema.h"
#include "save/save_test_files.h"
#include "save/slot_pages.h"
#include "shell/shell_state.h"
#include "tests/harness/turn_test.h"
#include "time/daily_refresh.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using save_test::file_lines;
using save_test::joined;
using save_test::slot_text;

bool unbounded_number(const SaveLine& row) {
  if (row.kind != LineKind::scaled && row.kind != LineKind::raw && row.kind != LineKind::scaled_unsigned) return false;
  return !row.bound.any();
}

std::string text_for(const SaveLine& row, std::int64_t value) {
  const std::int64_t factor = row.kind == LineKind::raw ? 1 : multiplier(row.field_kind);
  return std::to_string(value * factor);
}

class EdgeSave : public harness::TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    // A player dead in the void, so that the first line played is the respawn.
    world.location = "the void";
    player.health = 0;
    player.mana_max = player.mana = 50;
    save_game(1);
    ASSERT_EQ(screen(), "Game saved.\n");
    good_ = file_lines(slot_text(1));
  }

  void put_line(int line, const std::string& text) {
    std::vector<std::string> lines = good_;
    lines[static_cast<std::size_t>(line)] = text;
    ASSERT_TRUE(platform::write_file_atomic(save_file_name(2), joined(lines)));
  }

  // The rest of a load, then a death and a new day, as play brings them.
  void die_and_wake() {
    after_load();
    play_turns({"respawn"});
    do_daily_refresh();
    screen();
  }

  void saves_a_slot_that_loads() {
    save_test::saves_a_slot_that_loads([this] { return screen(); });
  }

  std::vector<std::string> good_;
};

// The first line of the schema that holds this variable.
const SaveLine& line_of(const int* field) {
  for (const SaveLine& row : save_schema()) {
    if (holds(row.kind) == Holds::number && &row.number(row.index) == field) return row;
  }
  throw std::logic_error("no save line holds the field");
}

TEST_F(EdgeSave, AHealthMaximumOfOneRespawnsWithOneHealthAndLivesOn) {
  const SaveLine& row = line_of(&player.health_max);
  put_line(row.line, text_for(row, 1));
  ASSERT_EQ(load_game(2), 0) << screen();
  const std::string shown = play_turns({"respawn", "look", "look"});
  EXPECT_EQ(shown.find("You died."), std::string::npos) << shown;
  EXPECT_NE(world.location, "the void");
  EXPECT_EQ(player.health, 1);
}

// A run of the file's lines: a block, or a piece of one short enough for a test of its own.
struct LineSpan {
  int first;
  int last;
  bool holds(const SaveLine& row) const { return row.line >= first && row.line <= last && unbounded_number(row); }
};

// The file with every unbounded line of the span at its low or its high end.
std::vector<std::string> at_ends(std::vector<std::string> lines, LineSpan span, bool high) {
  for (const SaveLine& row : save_schema()) {
    if (!span.holds(row)) continue;
    const Bound reach = line_reach(row);
    lines[static_cast<std::size_t>(row.line)] = text_for(row, high ? reach.high : reach.low);
  }
  return lines;
}

void PrintTo(const LineSpan& span, std::ostream* out) { *out << "lines " << span.first << " to " << span.last; }

class EdgeLines : public EdgeSave, public testing::WithParamInterface<LineSpan> {};

// The first line of each variable the schema reads through one accessor: the pools' other instances run the same
// code on the same column, and the span tests below put every line at its ends.
bool first_of_its_column(const SaveLine& row) {
  static const std::set<int> firsts = [] {
    std::set<std::uintptr_t> seen;
    std::set<int> lines;
    for (const SaveLine& r : save_schema()) {
      if (!unbounded_number(r)) continue;
      const std::uintptr_t accessor = holds(r.kind) == Holds::uint ? reinterpret_cast<std::uintptr_t>(r.uint)
                                                                   : reinterpret_cast<std::uintptr_t>(r.number);
      if (seen.insert(accessor).second) lines.insert(r.line);
    }
    return lines;
  }();
  return firsts.contains(row.line);
}

TEST_P(EdgeLines, EachColumnsFirstUnboundedLineAtEitherEndDiesSeesADayAndSaves) {
  for (const SaveLine& row : save_schema()) {
    if (!GetParam().holds(row) || !first_of_its_column(row)) continue;
    const Bound reach = line_reach(row);
    for (const std::int64_t value : {reach.low, reach.high}) {
      SCOPED_TRACE("line " + std::to_string(row.line) + " at " + std::to_string(value));
      put_line(row.line, text_for(row, value));
      ASSERT_EQ(load_game(2), 0) << screen();
      die_and_wake();
      ASSERT_TRUE(file_to_save().has_value());
    }
  }
}

// Every unbounded line of the span at once, so that sums over several of them meet their ends together.
TEST_P(EdgeLines, TheWholeSpanAtEitherEndSavesASlotThatLoads) {
  for (const bool high : {false, true}) {
    SCOPED_TRACE(high ? "highest" : "lowest");
    ASSERT_TRUE(platform::write_file_atomic(save_file_name(2), joined(at_ends(good_, GetParam(), high))));
    ASSERT_EQ(load_game(2), 0) << screen();
    die_and_wake();
    saves_a_slot_that_loads();
  }
}

// The blocks cut into pieces of at most this many lines, so that each piece is quick even under the sanitizers.
constexpr int piece_lines = 250;

std::vector<LineSpan> pieces() {
  std::vector<LineSpan> spans;
  for (const SaveBlock& block : save_blocks()) {
    for (int first = block.first; first <= block.last; first += piece_lines)
      spans.push_back({first, std::min(block.last, first + piece_lines - 1)});
  }
  return spans;
}

std::string span_name(const testing::TestParamInfo<LineSpan>& info) {
  return "lines_" + std::to_string(info.param.first) + "_to_" + std::to_string(info.param.last);
}

INSTANTIATE_TEST_SUITE_P(Pieces, EdgeLines, testing::ValuesIn(pieces()), span_name);

// Every unbounded line of the file at once.
TEST_F(EdgeSave, EveryUnboundedLineAtEitherEndAtOnceSavesASlotThatLoads) {
  for (const bool high : {false, true}) {
    SCOPED_TRACE(high ? "highest" : "lowest");
    ASSERT_TRUE(platform::write_file_atomic(save_file_name(2), joined(at_ends(good_, {1, save_file_lines}, high))));
    ASSERT_EQ(load_game(2), 0) << screen();
    die_and_wake();
    saves_a_slot_that_loads();
  }
}

}  // namespace
