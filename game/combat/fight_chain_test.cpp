// The fight chain: every row is bound by its owner, and a row's ending decides what a line costs.
#include <gtest/gtest.h>

#include <string>

#include "combat/fight_chain.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"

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

class FightItemWords : public harness::GameTest {};

TEST_F(FightItemWords, ABareSheathAsksWhatAndPromptsAgain) {
  EXPECT_EQ(run_fight_chain("sheath"), FightEnd::prompt);
  EXPECT_EQ(screen(), "Sheath what?\n");
}

TEST_F(FightItemWords, GettingAGlowOrbStartsANewRoundEvenWhenNoneLiesHere) {
  world.location = "whispering clearing";
  EXPECT_EQ(run_fight_chain("get glow orb"), FightEnd::new_round);
  EXPECT_EQ(screen(), "There is no glow orb here.\n");
}

}  // namespace
