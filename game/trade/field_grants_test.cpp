// The extra fields: each grant opens its own farm's gate and no other.
#include "trade/field_grants.h"

#include "locations/exits.h"
#include "tests/harness/turn_test.h"
#include "world/globals.h"
#include "world/trade_state.h"

namespace {

// Checks that granting a field sets its own flag and opens its farm exit, while an ungranted farm
// still refuses entry. It looks at the exit table directly for the granted field and plays a real
// turn for the refused one.
class FieldGrants : public harness::TurnTest {};

TEST_F(FieldGrants, AFieldOpensItsFarmAndLeavesTheOthersShut) {
  offer_field_1();
  EXPECT_EQ(screen(), "Please make sure to save your game after purchasing a field.\n");
  EXPECT_EQ(property_ownership.straw_scarecrow_farm_owned, 2);
  for (const auto& table : exit_tables(Mover::doors))
    for (const ExitRow& row : table)
      if (row.room == "esora outskirts - straw scarecrow view" && row.words.starts_with("farm")) {
        // The assertion ends the test before a null check function could be called on the next
        // line.
        ASSERT_NE(row.check, nullptr);
        EXPECT_NE(row.check(row, "farm").result, ExitResult::refuse);
      }
  world.location = "esora outskirts - stonehaven view";
  const std::string text = play_turns({"farm"});
  EXPECT_NE(text.find("You do not own the stonehaven farm.\n"), std::string::npos) << text;
  EXPECT_EQ(world.location, "esora outskirts - stonehaven view");
  grant_field_3();
  EXPECT_EQ(property_ownership.willowshade_farm_owned, 2);
  // Still 1, the value the guild reads as for sale, so granting one Yarom field has not touched
  // the other.
  EXPECT_EQ(property_ownership.sunbeam_farm_owned, 1);
}

}  // namespace
