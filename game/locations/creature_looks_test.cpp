// The creature description table against the creature kinds: every kind once, in its family, with its line count.
#include "locations/creature_looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(CreatureLooks, EveryKindOnceInItsFamilyWithThreeToSevenLines) {
  std::set<std::string_view> kinds;
  for (const CreatureLookRow& row : creature_look_rows()) {
    EXPECT_TRUE(kinds.insert(row.kind).second) << row.kind;
    bool known = false;
    for (const CreatureKindRow& kind : creature_kinds()) {
      if (kind.name == row.kind) known = kind.family == row.family;
    }
    EXPECT_TRUE(known) << row.kind;
    const auto lines = std::count(row.text.begin(), row.text.end(), '\n');
    EXPECT_TRUE(lines >= 3 && lines <= 7) << row.kind;
    EXPECT_TRUE(row.text.ends_with('\n')) << row.kind;
  }
}

}  // namespace
