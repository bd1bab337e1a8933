// Edited saves at the loader's edges: every number line the loader takes without a bound of its own, at the highest
// and the lowest value it reads, loads, lives through a death and a new day, and saves a file that loads again.
// An overflow on the way fails the sanitizer build's run of this test.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "save/save_game.h"
#include "save/save_schema.h"
#include "save/save_test_files.h"
#include "save/slot_pages.h"
#include "shell/shell_state.h"
#include "tests/harness/turn_test.h"
#include "time/daily_refresh.h"
#include "world/globals.h"
#include "world/player.h"

// A block shows by its lines in a failure's report.
void PrintTo(const SaveBlock& block, std::ostream* out) {
  *out << "lines " << block.first << " to " << block.last << " (" << block.content << ")";
}

namespace {

using save_test::file_lines;
using save_test::joined;
using save_test::slot_text;

// What the loader reads on a line without a bound, at its two ends.
struct Reach {
  std::int64_t low;
  std::int64_t high;
};

bool unbounded_number(const SaveLine& row) {
  if (row.kind != LineKind::scaled && row.kind != LineKind::raw && row.kind != LineKind::scaled_unsigned) return false;
  return !row.bound.any();
}

Reach reach_of(const SaveLine& row) {
  const std::int64_t factor = row.kind == LineKind::raw ? 1 : multiplier(row.field_kind);
  if (row.kind == LineKind::scaled_unsigned) return {0, std::numeric_limits<std::uint32_t>::max() / factor};
  return {std::numeric_limits<std::int32_t>::min() / factor, std::numeric_limits<std::int32_t>::max() / factor};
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

class EditedSaveEdges : public EdgeSave, public testing::WithParamInterface<SaveBlock> {};

TEST_P(EditedSaveEdges, EachUnboundedLineAtEitherEndDiesSeesADayAndSaves) {
  const SaveBlock& block = GetParam();
  for (const SaveLine& row : save_schema()) {
    if (row.line < block.first || row.line > block.last || !unbounded_number(row)) continue;
    const Reach reach = reach_of(row);
    for (const std::int64_t value : {reach.low, reach.high}) {
      SCOPED_TRACE("line " + std::to_string(row.line) + " at " + std::to_string(value));
      put_line(row.line, text_for(row, value));
      ASSERT_EQ(load_game(2), 0) << screen();
      die_and_wake();
      const std::optional<std::string> file = save_file_text();
      ASSERT_TRUE(file.has_value());
      ASSERT_EQ(check_save_text(*file), FileVerdict::sound);
    }
  }
}

// The whole block at once, saved through the slot and loaded back.
TEST_P(EditedSaveEdges, TheBlockAtEitherEndSavesASlotThatLoads) {
  const SaveBlock& block = GetParam();
  for (const bool high : {false, true}) {
    SCOPED_TRACE(high ? "highest" : "lowest");
    std::vector<std::string> lines = good_;
    for (const SaveLine& row : save_schema()) {
      if (row.line < block.first || row.line > block.last || !unbounded_number(row)) continue;
      const Reach reach = reach_of(row);
      lines[static_cast<std::size_t>(row.line)] = text_for(row, high ? reach.high : reach.low);
    }
    ASSERT_TRUE(platform::write_file_atomic(save_file_name(2), joined(lines)));
    ASSERT_EQ(load_game(2), 0) << screen();
    die_and_wake();
    save_game(3);
    ASSERT_EQ(screen(), "Game saved.\n");
    const std::string saved = slot_text(3);
    ASSERT_EQ(load_game(3), 0) << screen();
    save_game(4);
    ASSERT_EQ(screen(), "Game saved.\n");
    EXPECT_EQ(slot_text(4), saved);
  }
}

std::string block_name(const testing::TestParamInfo<SaveBlock>& info) {
  return "lines_" + std::to_string(info.param.first) + "_to_" + std::to_string(info.param.last);
}

INSTANTIATE_TEST_SUITE_P(Blocks, EditedSaveEdges, testing::ValuesIn(save_blocks().begin(), save_blocks().end()),
                         block_name);

}  // namespace
