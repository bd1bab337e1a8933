// The fight chain: every row is bound by its owner, and a row's ending decides what a line costs.
#include <gtest/gtest.h>

#include <string>

#include "combat/fight_chain.h"

namespace {

TEST(FightChain, EveryRowIsBoundOnceAndIdsAreUnique) {
  std::string unbound;
  for (const FightRow& row : fight_chain()) {
    if (!fight_handler(row.id)) unbound += " " + std::string(row.id);
    EXPECT_FALSE(bind_fight_command(row.id, [](std::string_view) { return FightEnd::prompt; })) << row.id;
  }
  EXPECT_EQ(unbound, "");
  EXPECT_FALSE(bind_fight_command("no such row", [](std::string_view) { return FightEnd::prompt; }));
}

TEST(FightChain, AnUnknownLinePassesOn) { EXPECT_EQ(run_fight_chain("dance wildly"), FightEnd::pass_on); }

}  // namespace
