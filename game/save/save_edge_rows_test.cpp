// The save file's edge rows: each run's first and last line, extreme and negative values, the two birthday month
// tables, an empty potion name and a field on two lines whose lines differ.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "alchemy/reagents.h"
#include "character/experience.h"
#include "farming/farm_state.h"
#include "platform/files.h"
#include "save/code_tables.h"
#include "save/save_game.h"
#include "save/save_schema.h"
#include "save/save_test_files.h"
#include "tests/harness/game_test.h"
#include "trade/contract_table.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using save_test::file_lines;
using save_test::joined;
using save_test::slot_text;

class SaveEdgeRows : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 10;
  }
  // Saves to slot 1 afresh on each call, so a test can change a field and look again. The result
  // is indexed by line number, with element 0 unused. Reading the screen also empties it, which is
  // why each call can expect the one message and nothing older.
  std::vector<std::string> saved_lines() {
    save_game(1);
    EXPECT_EQ(screen(), "Game saved.\n");
    return file_lines(slot_text(1));
  }
};

// Gives the number a line should hold for a field's value, using the multiplier of the line's own
// field kind, so the tests need not repeat the multipliers. A line without a row is reported with
// ADD_FAILURE, since a fatal assertion cannot be used in a function that returns a value.
int scaled_at(int line, int value) {
  for (const SaveLine& row : save_schema()) {
    if (row.line == line) return value * multiplier(row.field_kind);
  }
  ADD_FAILURE() << "no row on line " << line;
  return 0;
}

TEST_F(SaveEdgeRows, EachRunStartsAndEndsOnItsLines) {
  struct Case {
    int line;
    // Returns a reference, so that the loop below can write the field through it.
    std::function<int&()> field;
  };
  // The expected lines come from the layout of each run. Potion slots 5 to 54 take eleven lines
  // each from 1449, so slot 54 starts at 1449 + 49 * 11 = 1988 and its value, the eleventh, is on
  // 1998. A first and a last line together catch a run that starts in the wrong place or has the
  // wrong length.
  const std::vector<Case> cases = {
      {4, []() -> int& { return progression.stat_point_given_level[0]; }},
      {36, []() -> int& { return progression.stat_point_given_level[32]; }},
      {90, []() -> int& { return player.skill_one_handed_edged; }},
      {116, []() -> int& { return player.skill_evasion_learning; }},
      {549, []() -> int& { return forage_items.herbs[0].form(HerbForm::raw).count; }},
      {643, []() -> int& { return forage_items.herbs[15].crushed.count; }},
      {645, []() -> int& { return forage_items.herbs[0].crushed_slots[0].quality; }},
      {1348, []() -> int& { return forage_items.herbs[15].powdered_slots[10].owned; }},
      {1449, []() -> int& { return potion_slots[5].slot_state; }},
      {1998, []() -> int& { return potion_slots[54].value; }},
      {2522, []() -> int& { return spells[25].spell_known; }},
      {2566, []() -> int& { return spells[45].spell_known; }},
      {3219, []() -> int& { return contract_live(contract_index("thorn1")).state; }},
      {3385, []() -> int& { return contract_live(contract_index("esu7")).days_left; }},
      {3395, []() -> int& { return cargo_count(Cargo::oak_logs); }},
      {3500, []() -> int& { return cargo_count(Cargo::hunting_equipment); }},
      {3506, []() -> int& { return cargo_count(Cargo::resin); }},
      {3512, []() -> int& { return cargo_count(Cargo::milk); }},
      {3527, []() -> int& { return supply(Supply::thornwick_pine_logs); }},
      {3612,
       []() -> int& { return trade_market.delivery_tallies[static_cast<std::size_t>(contract_index("orlan7"))]; }},
      {3626, []() -> int& { return contract_live(contract_index("tenate1")).market_factor; }},
      {3681, []() -> int& { return contract_live(contract_index("alysi7")).market_factor; }},
      {3684, []() -> int& { return contract_live(contract_index("yarom1")).market_factor; }},
      {3724, []() -> int& { return forage_items.herbs[16].form(HerbForm::raw).count; }},
      {4299, []() -> int& { return forage_items.herbs[27].powdered_slots[10].owned; }},
      {4784, []() -> int& { return farms.crop_slots[0].spare_1; }},
      {5953, []() -> int& { return farms.crop_slots[89].planted_on[5]; }},
      {6295, []() -> int& { return kind_instances("hill giant")[0].readiness; }},
      {6404, []() -> int& { return kind_instances("huge spider")[4].readiness; }},
      {6540, []() -> int& { return find_by_id(weapons, "rusty dagger 1a")->spare_values[0]; }},
      {7451, []() -> int& { return find_by_id(weapons, "player small axe 1c")->enchantments[5]; }},
      {11970, []() -> int& { return burglary_houses[100].contract_offered; }},
      {11999, []() -> int& { return burglary_houses[109].contract_days_left; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    // Two different values show that the line follows the field; a single one could match by
    // chance. A field whose bound lies below 8 would not fit this table, because a save writes
    // such a value at its bound.
    c.field() = 7;
    EXPECT_EQ(saved_lines()[static_cast<std::size_t>(c.line)], std::to_string(scaled_at(c.line, 7)));
    c.field() = 8;
    EXPECT_EQ(saved_lines()[static_cast<std::size_t>(c.line)], std::to_string(scaled_at(c.line, 8)));
  }
}

TEST_F(SaveEdgeRows, ExtremeAndNegativeValuesComeBackExactly) {
  ASSERT_EQ(multiplier(FieldKind::K08), 1);
  player.experience = 0;
  player.exp_for_next_level = std::numeric_limits<int>::max();
  townsfolk[4].mood = -3;
  player.satoshi = 1000000;
  const auto lines = saved_lines();
  EXPECT_EQ(lines[132], "0");
  EXPECT_EQ(lines[133], "2147483647");
  EXPECT_EQ(lines[6155], std::to_string(scaled_at(6155, -3)));
  // Both fields are changed after the save, so the checks below can pass only if the load puts the
  // saved values back.
  player.exp_for_next_level = 5;
  townsfolk[4].mood = 1;
  ASSERT_EQ(load_game(1), 0);
  EXPECT_EQ(player.exp_for_next_level, std::numeric_limits<int>::max());
  EXPECT_EQ(townsfolk[4].mood, -3);
  EXPECT_EQ(player.satoshi, 1000000u);
}

TEST_F(SaveEdgeRows, TheTwoMonthTablesDifferInTheFifthMonthAndLine410RepeatsLine409) {
  const int no_match = no_match_code * multiplier(FieldKind::K10);
  birthday.birth_month = "Inferni";
  auto lines = saved_lines();
  EXPECT_NE(lines[59], std::to_string(no_match_code * multiplier(FieldKind::K05)));
  EXPECT_EQ(lines[409], std::to_string(no_match));
  EXPECT_EQ(lines[410], lines[409]);
  ASSERT_EQ(load_game(1), 0);
  EXPECT_EQ(birthday.birth_month, "Inferni");
  EXPECT_EQ(birthday.birth_note, lines[409]);
  birthday.birth_month = "Leonis";
  lines = saved_lines();
  EXPECT_EQ(lines[59], std::to_string(no_match_code * multiplier(FieldKind::K05)));
  EXPECT_NE(lines[409], std::to_string(no_match));
  EXPECT_EQ(lines[410], lines[409]);
}

TEST_F(SaveEdgeRows, AnEmptyPotionNameIsAnEmptyLine) {
  potion_slots[0].name = "";
  // The doubled blanks must come back too, so a name cannot be split into words and joined again
  // on the way.
  potion_slots[5].name = "red  and  blue";
  const auto lines = saved_lines();
  EXPECT_EQ(lines[1353], "");
  EXPECT_EQ(lines[1453], "red  and  blue");
  // A name other than the saved one, so that the empty line has to be loaded as an empty name and
  // not skipped.
  potion_slots[0].name = "apple";
  ASSERT_EQ(load_game(1), 0);
  EXPECT_EQ(potion_slots[0].name, "");
  EXPECT_EQ(potion_slots[5].name, "red  and  blue");
}

// The file keeps whether a crushed or powdered reagent is held, not where its slot lies; a held slot left
// "nowhere" after a load was free to the mortar, and the next crush wrote over the reagent.
TEST_F(SaveEdgeRows, AHeldReagentIsInTheSatchelAfterALoadAndItsSlotNotFree) {
  HerbMortarSet& set = forage_items.herbs[0];
  set.crushed_slots[0].location = "in satchel";
  // An owned value of 2 marks the slot as held. Slot 1 keeps the 1 of a new game and so counts as
  // not held.
  set.crushed_slots[0].owned = 2;
  set.crushed_slots[0].quality = 77;
  save_game(1);
  // Both places are now the opposite of what the load should derive from the owned values: slot 0
  // must return to the satchel and slot 1 must leave it.
  set.crushed_slots[0].location = "nowhere";
  set.crushed_slots[1].location = "in satchel";
  ASSERT_EQ(load_game(1), 0);
  EXPECT_EQ(set.crushed_slots[0].location, "in satchel");
  EXPECT_EQ(set.crushed_slots[0].quality, 77);
  EXPECT_EQ(set.crushed_slots[1].location, "nowhere");
}

TEST_F(SaveEdgeRows, AFieldOnTwoLinesTakesTheLaterLine) {
  auto lines = saved_lines();
  lines[134] = std::to_string(scaled_at(134, 5));
  lines[208] = std::to_string(scaled_at(208, 7));
  lines[543] = std::to_string(scaled_at(543, 11));
  lines[2172] = std::to_string(scaled_at(2172, 13));
  ASSERT_TRUE(platform::write_file_atomic(save_file_name(2), joined(lines)));
  ASSERT_EQ(load_game(2), 0);
  EXPECT_EQ(player.stat_points, 7);
  EXPECT_EQ(player.skill_alchemy, 13);
}

}  // namespace
