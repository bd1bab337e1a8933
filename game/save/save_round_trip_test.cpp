// Every block's fields set to values of their own, saved, reset, loaded and compared; twice, so a decoder that leaves a
// field unchanged cannot pass, and a second save gives the same file. Then every number at either end of its reach,
// the narrowest of its lines, which must come back as exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "save/code_tables.h"
#include "save/line_reach.h"
#include "save/location_codes.h"
#include "save/save_game.h"
#include "save/save_schema.h"
#include "save/save_test_files.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

using save_test::slot_text;

// The two assignments past the rows' own values: each number at the top or the bottom of its reach.
constexpr int highest = 2;
constexpr int lowest = 3;

// A value of the row's own, within its bound; or an end of its reach.
std::int64_t value_for(const SaveLine& row, int seed) {
  if (seed == highest || seed == lowest) {
    const Bound reach = line_reach(row);
    return seed == highest ? reach.high : reach.low;
  }
  const Bound& bound = row.bound;
  if (bound.any()) {
    const std::int64_t low = bound.low == Bound{}.low ? 0 : bound.low;
    const std::int64_t top = bound.high == Bound{}.high ? low + 100000 : bound.high;
    return low + (row.line + seed) % (top - low + 1);
  }
  if (row.kind == LineKind::scaled_u64) return (std::int64_t{1} << 32) + row.line * 7 + seed;
  const std::int64_t value = row.line + seed;
  return row.kind == LineKind::scaled_unsigned || seed % 2 == 0 ? value : -value;
}

const CodeTable& table_of(const SaveLine& row) {
  return *find_code_table(row.kind == LineKind::race_text ? "race" : row.table);
}

std::string& decoded(const CodeTable& table) { return table.decoded_field ? table.decoded_field() : table.field(); }

// Sets one row's field to its value for this assignment; lines without a field of their own are left.
void assign(const SaveLine& row, int seed) {
  switch (row.kind) {
    case LineKind::scaled:
    case LineKind::raw:
    case LineKind::scaled_unsigned: row.uint(row.index) = static_cast<unsigned>(value_for(row, seed)); return;
    case LineKind::scaled_u64: row.money(row.index) = static_cast<std::uint64_t>(value_for(row, seed)); return;
    case LineKind::code:
    case LineKind::race_text: {
      const CodeTable& table = table_of(row);
      const std::size_t size = table.vocabulary.size();
      for (std::size_t step = 0; step < size; ++step) {
        std::string buffer;
        const std::string* text =
            entry_text(table.vocabulary[(static_cast<std::size_t>(row.line + seed) + step) % size], buffer);
        if (!text) continue;
        const std::string chosen = *text;
        table.field() = chosen;
        decoded(table) = chosen;
        return;
      }
      return;
    }
    case LineKind::location: {
      const auto places = location_codes();
      row.text(row.index) = std::string(places[static_cast<std::size_t>(row.line + seed) % places.size()].text);
      return;
    }
    case LineKind::text: row.text(row.index) = "t" + std::to_string(row.line + seed); return;
    case LineKind::product:
    case LineKind::repeated_code2:
    case LineKind::placeholder:
    case LineKind::reserved: return;
  }
}

// What each row's field holds now, as text.
std::vector<std::string> snapshot(const std::vector<SaveLine>& block) {
  std::vector<std::string> values;
  for (const SaveLine& row : block) {
    if (row.kind == LineKind::repeated_code2) {
      values.emplace_back();
      continue;
    }
    switch (holds(row.kind)) {
      case Holds::uint: values.push_back(std::to_string(row.uint(row.index))); break;
      case Holds::number: values.push_back(std::to_string(row.number(row.index))); break;
      case Holds::money: values.push_back(std::to_string(row.money(row.index))); break;
      case Holds::text: values.push_back(row.text(row.index)); break;
      case Holds::none:
        const bool coded = row.kind == LineKind::code || row.kind == LineKind::race_text;
        values.push_back(coded ? decoded(table_of(row)) : std::string());
        break;
    }
  }
  return values;
}

class SaveRoundTrip : public harness::GameTest {};

TEST_F(SaveRoundTrip, EveryBlockComesBackFieldByField) {
  for (const SaveBlock& block : save_blocks()) {
    SCOPED_TRACE(std::string(block.content));
    std::vector<SaveLine> rows;
    for (const SaveLine& row : save_schema()) {
      if (row.line >= block.first && row.line <= block.last && row.kind != LineKind::product) rows.push_back(row);
    }
    for (int seed : {0, 1, highest, lowest}) {
      SCOPED_TRACE("assignment " + std::to_string(seed));
      reset_world();
      for (const SaveLine& row : rows) assign(row, seed);
      const std::vector<std::string> expected = snapshot(rows);
      save_game(1);
      ASSERT_EQ(screen(), "Game saved.\n");
      const std::string first = slot_text(1);
      reset_world();
      ASSERT_EQ(load_game(1), 0) << screen();
      const std::vector<std::string> loaded = snapshot(rows);
      for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(loaded[i], expected[i]) << "line " << rows[i].line;
      screen();
      save_game(1);
      EXPECT_EQ(slot_text(1), first);
      screen();
    }
  }
}

}  // namespace
