/*
 * Checks the command table as plain data, then the bindings made against it. The first tests walk
 * all rows for numbering, unique ids, known owners and the words each form needs. Another pins
 * certain rows to fixed places, so inserting or moving a row shows up here. The last reports what
 * static registration recorded before the tests began.
 */
#include "commands/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "commands/command_registry.h"

namespace {

const std::set<std::string_view> folders{"text",      "world",  "shell",   "locations",   "time", "items",
                                         "character", "combat", "magic",   "mapper_link", "save", "trade",
                                         "crime",     "people", "alchemy", "farming"};

TEST(CommandTable, EveryPositionOnceWithAUniqueIdAndAKnownOwner) {
  auto rows = command_table();
  // Stops the test on a wrong size; the number matches command_chain_length, which sizes the
  // handler array.
  ASSERT_EQ(rows.size(), 548u);
  std::set<std::string_view> ids;
  for (size_t i = 0; i < rows.size(); ++i) {
    const CommandEntry& row = rows[i];
    EXPECT_EQ(row.position, static_cast<int>(i) + 1);
    EXPECT_TRUE(ids.insert(row.id).second) << "duplicate id " << row.id;
    EXPECT_TRUE(folders.contains(row.owner)) << row.id << " has owner " << row.owner;
  }
}

TEST(CommandTable, RowsHaveTheWordsTheirFormNeeds) {
  for (const CommandEntry& row : command_table()) {
    SCOPED_TRACE(row.id);
    if (row.form == Form::step) {
      EXPECT_TRUE(row.words.empty());
      continue;
    }
    ASSERT_FALSE(row.words.empty());
    for (const Word& w : row.words) {
      EXPECT_FALSE(w.text.empty());
      for (char c : w.text) EXPECT_FALSE(c >= 'A' && c <= 'Z') << "an upper-case word can never match a lowered line";
    }
    if (row.form == Form::prefix || row.form == Form::container) {
      // The closing space keeps a prefix from matching inside a longer word.
      EXPECT_TRUE(row.words.front().text.ends_with(' '));
    }
    EXPECT_EQ(row.form == Form::container, !row.phrase.empty());
    // A cost the chain adds itself must be positive; in_handler rows may leave the amount at 0.
    if (row.cost.timing != Timing::none && row.cost.timing != Timing::in_handler) {
      EXPECT_GT(row.cost.amount, 0);
    }
  }
}

TEST(CommandTable, TheLongListsAndTheStepsSitWhereTheChainNeedsThem) {
  auto rows = command_table();
  EXPECT_EQ(rows[19].id, "peer");
  EXPECT_EQ(rows[19].words.size(), 27u);
  EXPECT_EQ(rows[21].id, "move");
  EXPECT_EQ(rows[21].words.size(), 373u);
  std::set<std::string_view> moves;
  for (const Word& w : rows[21].words) EXPECT_TRUE(moves.insert(w.text).second) << w.text;
  // These numbers are positions counted from 1, hence p - 1, while the checks around them use
  // indexes directly.
  for (int p : {18, 19, 48, 56, 281}) EXPECT_EQ(rows[p - 1].form, Form::step) << p;
  EXPECT_EQ(rows[501].id, "put_my_main_in_vault");
  EXPECT_EQ(rows[502].id, "put_main_in_vault");
  EXPECT_EQ(rows[503].id, "put_my_off_in_vault");
}

TEST(CommandRegistry, EveryBindingNamesARealRowOnce) {
  for (const std::string& e : binding_errors()) ADD_FAILURE() << e;
}

}  // namespace
