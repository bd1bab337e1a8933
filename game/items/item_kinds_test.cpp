// The kind table against the pools: every searched instance exists and bears the row's name at start.
#include <gtest/gtest.h>

#include <string>

#include "items/item_instances.h"
#include "tests/harness/game_test.h"

namespace {

class ItemKindsTest : public harness::GameTest {};

TEST_F(ItemKindsTest, EverySearchedInstanceExistsWithTheRowsName) {
  for (const ItemKindRow& kind : item_kinds()) {
    for (int letter = 0; letter < kind.instances; ++letter) {
      std::string name;
      const bool found = with_instance(kind, letter, [&](const auto& record) { name = record.name; });
      ASSERT_TRUE(found) << kind_instance_id(kind.id_stem, letter);
      // The tomes keep the recipe record's name, the later glow orbs the light record's ("lantern").
      if (kind.hook == KindHook::occult_tome || (kind.word == "glow orb" && letter > 0)) continue;
      EXPECT_EQ(name, kind.name) << kind_instance_id(kind.id_stem, letter);
    }
  }
}

TEST_F(ItemKindsTest, WordsAndAliasesFindTheirKind) {
  ASSERT_NE(find_kind("wallet"), nullptr);
  EXPECT_EQ(find_kind("wallet"), find_kind("paper wallet"));
  EXPECT_EQ(find_kind("brown leather pouch")->name, "brown leather thigh pouch");
  EXPECT_EQ(find_kind("brown leather thigh pouch"), nullptr);
  EXPECT_EQ(find_kind("sword"), nullptr);
}

}  // namespace
