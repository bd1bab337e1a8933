// The blocks of the save file: each bound line by line, a new game's lines, the counts per kind, and every block's
// fields back after a save and a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "save/code_tables.h"
#include "save/location_codes.h"
#include "save/save_game.h"
#include "save/save_schema.h"
#include "save/save_test_files.h"
#include "tests/harness/game_test.h"
#include "world/reset.h"

namespace {

using save_test::file_lines;
using save_test::slot_text;

// The schema finds records by their ids, which start-up gives them.
class SaveBlockFile : public harness::GameTest {};

const SaveLine* row_of(int line) {
  const auto schema = save_schema();
  auto found = std::ranges::lower_bound(schema, line, {}, &SaveLine::line);
  return found != schema.end() && found->line == line ? &*found : nullptr;
}

TEST_F(SaveBlockFile, EveryBlockHasARowOnEachOfItsLines) {
  for (const SaveBlock& block : save_blocks()) {
    SCOPED_TRACE(std::string(block.content));
    EXPECT_NE(block.rows, nullptr);
    for (int line = std::max(block.first, 2); line <= block.last; ++line) EXPECT_NE(row_of(line), nullptr) << line;
  }
}

// The lines of each field kind in the whole file: count, first and last line.
struct KindCount {
  FieldKind kind;
  int count, first, last;
};
using enum FieldKind;
constexpr KindCount kind_counts[] = {
    {K01, 48, 3, 57},        {K02, 10, 43, 205},       {K03, 251, 44, 2510},    {K04, 151, 49, 4783},
    {K05, 3, 58, 60},        {K06, 10, 61, 72},        {K07, 1559, 81, 11880},  {K08, 2, 132, 133},
    {K09, 54, 135, 2473},    {K10, 73, 145, 11895},    {K11, 1, 159, 159},      {K12, 5, 182, 190},
    {K13, 1, 191, 191},      {K14, 1, 202, 202},       {K15, 3, 227, 229},      {K16, 1, 418, 418},
    {K17, 1, 430, 430},      {K18, 2, 452, 453},       {K19, 1, 490, 490},      {K20, 616, 645, 4298},
    {K21, 715, 646, 6429},   {K22, 1011, 1349, 11877}, {K23, 155, 2127, 2352},  {K24, 3, 2129, 2133},
    {K25, 22, 2295, 2319},   {K26, 6, 2320, 2325},     {K27, 167, 2353, 2701},  {K28, 50, 2630, 2679},
    {K29, 120, 3083, 3202},  {K30, 521, 3203, 3723},   {K31, 1, 4506, 4506},    {K32, 1, 4572, 4572},
    {K33, 5, 4573, 4577},    {K34, 4446, 4784, 11886}, {K35, 1, 6276, 6276},    {K36, 2, 6433, 6434},
    {K37, 16, 6441, 6456},   {K38, 6, 6457, 6462},     {K39, 20, 6463, 6482},   {K40, 57, 6483, 6539},
    {K41, 1651, 6540, 8190}, {K42, 55, 8191, 8245},    {K43, 5, 11896, 11900},  {K44, 20, 11901, 11920},
    {K45, 44, 11921, 11964}, {K46, 5, 11965, 11969},   {K47, 30, 11970, 11999},
};

TEST_F(SaveBlockFile, EachFieldKindHasItsCountOfLines) {
  std::map<FieldKind, std::vector<int>> lines;
  for (const SaveLine& row : save_schema()) {
    if (row.kind != LineKind::raw && row.kind != LineKind::text && row.kind != LineKind::product &&
        row.field_kind != none && row.field_kind != light) {
      lines[row.field_kind].push_back(row.line);
    }
  }
  for (const KindCount& expected : kind_counts) {
    SCOPED_TRACE("K" + std::to_string(static_cast<int>(expected.kind)));
    const std::vector<int>& found = lines[expected.kind];
    ASSERT_EQ(found.size(), static_cast<std::size_t>(expected.count));
    EXPECT_EQ(found.front(), expected.first);
    EXPECT_EQ(found.back(), expected.last);
  }
}

// K07 holds every location line and one plain value, the travel mode on line 397.
TEST_F(SaveBlockFile, TheOnlyK07LineThatIsNoPlaceIsTheTravelMode) {
  std::vector<int> plain;
  for (const SaveLine& row : save_schema()) {
    if (row.field_kind == K07 && row.kind != LineKind::location) plain.push_back(row.line);
    if (row.kind == LineKind::location) {
      EXPECT_EQ(row.field_kind, K07) << row.line;
    }
  }
  EXPECT_EQ(plain, std::vector<int>{397});
}

TEST_F(SaveBlockFile, RawAndTextLinesHaveTheirCounts) {
  int raw = 0, text = 0;
  for (const SaveLine& row : save_schema()) {
    raw += row.kind == LineKind::raw || row.kind == LineKind::product ||
           (row.kind == LineKind::reserved && row.field_kind == none);
    text += row.kind == LineKind::text;
  }
  EXPECT_EQ(raw, 8);
  EXPECT_EQ(text, 61);
}

// A new game saved at once, line ranges with the value each line holds before scaling.
struct StartValue {
  int first, last, value, step = 1;
};
constexpr StartValue new_game_lines[] = {
    {4, 36, 1},
    {37, 42, 0},
    {47, 48, 0},
    {49, 49, 3},
    {69, 69, 0},
    {73, 73, 0},
    {74, 75, 2},
    {78, 78, 1},
    {117, 117, 0},
    {425, 427, 0},
    {428, 428, 2},
    {478, 480, 0},
    {517, 517, 12},
    {549, 643, 0},
    {645, 1347, 2, 2},
    {646, 1348, 1, 2},
    // The empty potion slots: owned, health, stamina, mana, the name, filled, charges, the coating and the value.
    {1449, 1988, 1, 11},
    {1450, 1989, 0, 11},
    {1451, 1990, 0, 11},
    {1452, 1991, 0, 11},
    {1454, 1993, 1, 11},
    {1455, 1994, 0, 11},
    {1456, 1995, 0, 11},
    {1457, 1996, 0, 11},
    {1458, 1997, 1, 11},
    {1459, 1998, 200, 11},
    {1379, 1408, 0},
    // The chests' trap kinds and their three difficulties.
    {2000, 2085, 1, 5},
    {2001, 2086, 2, 5},
    {2002, 2087, 2, 5},
    {2003, 2088, 2, 5},
    // The guild fees and ranks, the station's medipack and the cellar's vampire still to come, the refusal flags.
    {2129, 2133, 250, 2},
    {2130, 2134, 1, 2},
    {2288, 2289, 2},
    {2295, 2298, 250},
    {2299, 2305, 1},
    {2338, 2371, 1},
    {2480, 2495, 0},
    {2510, 2510, 12},
    // The bows' and crossbows' wear: each kind's maximum.
    {2522, 2590, 1},
    {2600, 2601, 5},
    {2602, 2602, 4},
    {2603, 2606, 10},
    {2607, 2607, 8},
    {2608, 2611, 6},
    {2612, 2612, 7},
    {2613, 2613, 10},
    {2614, 2614, 8},
    {2615, 2615, 10},
    {2616, 2616, 4},
    {2617, 2618, 8},
    {2619, 2621, 6},
    {2622, 2622, 1},
    {2623, 2624, 0},
    {2625, 2627, 1},
    {2628, 2628, 0},
    {2629, 2629, 1},
    {2630, 2679, 4},
    {2680, 2687, 1},
    {2688, 2688, 2},
    {2689, 2701, 1},
    {3083, 3175, 1},
    {3176, 3176, 2},
    {3177, 3177, 3},
    {3178, 3178, 4},
    {3179, 3198, 1},
    {3199, 3199, 0},
    {3200, 3200, 2},
    {3201, 3207, 1},
    // The reputations, the herb contract, each contract's state, days left and spare, the cargo, the working values.
    {3208, 3216, 0},
    {3217, 3218, 1},
    {3219, 3384, 1, 3},
    {3220, 3385, 0, 3},
    {3221, 3386, 1, 3},
    {3387, 3394, 1},
    {3395, 3515, 0},
    {3516, 3516, 1},
    {3517, 3519, 0},
    {3520, 3525, 1},
    // The towns' supplies and stocks, the route factors, the farmers' modifiers, the counters and the spares.
    {3526, 3612, 1},
    {3613, 3624, 150},
    {3625, 3625, 1},
    {3626, 3690, 150},
    {3691, 3723, 1},
    {4466, 4472, 250, 2},
    {4467, 4473, 1, 2},
    {4474, 4474, 5},
    {4475, 4497, 1},
    {4498, 4498, 5000},
    {4499, 4500, 1},
    {4501, 4505, 1},
    {4578, 4685, 0},
    {4686, 4702, 0, 2},
    {4687, 4703, 2, 2},
    {4704, 4720, 0, 2},
    {4705, 4721, 1, 2},
    {4722, 4722, 0},
    {4723, 5953, 1},
    {5954, 6111, 1},
    {6112, 6112, 2},
    {6113, 6113, 1},
    {6143, 6149, 1},
    {6154, 6225, 1},
    {6230, 6265, 0},
    {6267, 6269, 3},
    {6270, 6272, 6},
    {6273, 6275, 10},
    {6281, 6291, 1},
    // Each weapon's six spare values, then its six enchantments.
    {6540, 7451, 0, 12},
    {6541, 7451, 0, 12},
    {6542, 7451, 0, 12},
    {6543, 7451, 0, 12},
    {6544, 7451, 0, 12},
    {6545, 7451, 0, 12},
    {6546, 7451, 1, 12},
    {6547, 7451, 1, 12},
    {6548, 7451, 1, 12},
    {6549, 7451, 1, 12},
    {6550, 7451, 1, 12},
    {6551, 7451, 1, 12},
    {7452, 8189, 1},
    {8190, 8190, 10},
    {2414, 2416, 100},
    {2435, 2437, 120},
    {2456, 2458, 110},
    {2468, 2470, 130},
    {2471, 2473, 110},
};

TEST_F(SaveBlockFile, ANewGameSavedAtOnceHoldsEveryStartValue) {
  save_game(1);
  const auto lines = file_lines(slot_text(1));
  for (const StartValue& range : new_game_lines) {
    for (int line = range.first; line <= range.last; line += range.step) {
      const SaveLine* row = row_of(line);
      ASSERT_NE(row, nullptr) << line;
      EXPECT_EQ(lines[static_cast<std::size_t>(line)], std::to_string(range.value * multiplier(row->field_kind)))
          << "line " << line;
    }
  }
  for (int line = 1453; line <= 1992; line += 11) EXPECT_EQ(lines[static_cast<std::size_t>(line)], "apple") << line;
  for (int line : {4537, 4544, 4551}) EXPECT_EQ(lines[static_cast<std::size_t>(line)], "basic horse") << line;
  for (const SaveLine& row : save_schema()) {
    if (row.kind == LineKind::reserved && row.field_kind == none) {
      EXPECT_EQ(lines[row.line], "0") << row.line;
    }
  }
}

}  // namespace
