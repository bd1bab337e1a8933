// The spawn and arrival tables check themselves against the creature pools.
#include <gtest/gtest.h>

#include "combat/spawn_tables.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"

namespace {

// Checks that the tables hold what spawning takes for granted, as it reads a kind's lines without
// a null test and rolls among seven. Both tests walk a whole table, so a new row is covered at
// once.
class SpawnTables : public harness::GameTest {};

TEST_F(SpawnTables, EverySpawnKindHasSevenLinesAndFiveInstances) {
  // Adding or removing a kind means changing this number too.
  EXPECT_EQ(spawn_kind_rows().size(), 74u);
  for (const SpawnKindRow& row : spawn_kind_rows()) {
    const KindLines* lines = find_kind_lines(spawn_lines(), row.kind);
    // Has to stop the test, because the pointer is read next.
    ASSERT_NE(lines, nullptr) << row.kind;
    EXPECT_EQ(line_count(*lines), 7) << row.kind;
    EXPECT_EQ(kind_instances(row.kind).size(), 5u) << row.kind;
    for (const CreatureLine& line : lines->lines) {
      EXPECT_EQ(line.has_name, row.shape != LineShape::whole) << row.kind << ": " << line.prefix;
    }
  }
}

TEST_F(SpawnTables, EveryArrivalKindHasFiveLinesTheDropBearSeven) {
  EXPECT_EQ(arrival_lines().size(), 41u);
  for (const KindLines& lines : arrival_lines()) {
    EXPECT_EQ(line_count(lines), lines.kind == "drop bear" ? 7 : 5) << lines.kind;
    EXPECT_EQ(kind_instances(lines.kind).size(), 5u) << lines.kind;
  }
}

}  // namespace
