// The item word table checks itself against the item kinds and the pools, and the selection leaves its pointer.
#include "items/held_items.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "items/item_instances.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Holds the item word table to the pools and item kinds, and pins down what selection and the held
// check depend on. Selection writes a global pointer from the word alone, and the check compares
// that record's name with the names in the player's hands.
class HeldItems : public harness::GameTest {};

TEST_F(HeldItems, TheWordTableHasItsWordsOnceAndAFirstRecordForEach) {
  std::set<std::string_view> words;
  for (const ItemWordRow& row : item_word_table()) {
    EXPECT_FALSE(row.word.empty());
    EXPECT_TRUE(words.insert(row.word).second) << "twice: " << row.word;
    // Builds the same single-instance kind as the selection does, so a row that passes here can
    // also be selected.
    const ItemKindRow as_kind{row.word, {}, row.item_name(), row.stem(), row.category, 1, false};
    // Stays false both when the record is missing and when its name differs.
    bool found = false;
    with_instance(as_kind, 0, [&](const auto& record) { found = record.name == row.item_name(); });
    EXPECT_TRUE(found) << row.word << ": no first record named " << row.item_name();
    // Some words may have no item kind; those that do must agree with it.
    if (const ItemKindRow* kind = find_kind(row.word)) {
      EXPECT_EQ(kind->category, row.category) << row.word;
      EXPECT_EQ(kind->name, row.item_name()) << row.word;
    }
  }
  EXPECT_EQ(words.size(), 210u);
  EXPECT_FALSE(words.contains("small shield"));  // shields stay out of the table
}

TEST_F(HeldItems, SelectionSetsThePointerWhetherOrNotTheCheckPasses) {
  // Cleared first, so a pointer left from earlier cannot satisfy the test.
  weapon1 = nullptr;
  ASSERT_EQ(select_item_record("dagger"), ItemCategory::weapon);
  ASSERT_NE(weapon1, nullptr);
  EXPECT_EQ(weapon1->id, "dagger 1a");
  // Words match exactly: a doubled space or an added instance number finds no row.
  EXPECT_FALSE(select_item_record("small  pouch"));
  EXPECT_FALSE(select_item_record("longsword 1a"));
}

TEST_F(HeldItems, AnyInstanceInEitherHandPassesWithTheFirstInstancesText) {
  // Setting the name in the hand is enough, with no record moved there, because the check does not
  // read locations.
  player.main_hand = "longsword";
  ASSERT_EQ(select_item_record("longsword"), ItemCategory::weapon);
  EXPECT_EQ(held_item_check(ItemCategory::weapon, "longsword"), 2);
  player.main_hand = "nothing";
  EXPECT_EQ(held_item_check(ItemCategory::weapon, "longsword"), 1);
  EXPECT_EQ(screen(), "There is no longsword in your hands.\n");
}

}  // namespace
