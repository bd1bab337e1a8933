// The clearing bounties: turn-ins by the counters, the refusals, the report runs and the supplies they raise.
#include <gmock/gmock.h>

#include <string>

#include "combat/contract_kills.h"
#include "tests/harness/game_test.h"
#include "text/prompts.h"
#include "trade/bounties.h"
#include "trade/contract_table.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using ::testing::HasSubstr;

// Drives the bounty turn-in commands through a game fixture that puts the player in the elder's
// cottage before each test. The tests write kill counters and supplies directly, run a command or
// a report, and then check the printed text, the coins, the kills left over and the stock. Steps
// within one test share the game state, so later expectations add to what earlier steps left
// behind.
class Bounties : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "elders cottage interior";
  }

  std::string run(void (*command)()) {
    command();
    return screen();
  }
};

TEST_F(Bounties, TheCountersDecideEachTurnIn) {
  struct Case {
    int goblins;
    bool paid;
    int left;
  };
  for (const Case& c :
       {Case{21, true, 1}, Case{20, false, 20}, Case{45, true, 25}, Case{25, true, 5}, Case{5, false, 5}}) {
    // The payout needs more than 20 kills and takes 20 off the counter: 21 pays and leaves 1,
    // while exactly 20 is refused and stays at 20.
    contract_kills.goblin_contract_kills = c.goblins;
    const std::uint64_t before = player.satoshi;
    const std::string t = run(complete_goblin_quest);
    EXPECT_EQ(contract_kills.goblin_contract_kills, c.left) << c.goblins;
    EXPECT_EQ(player.satoshi, before + (c.paid ? 150u : 0u)) << c.goblins;
    if (!c.paid) {
      EXPECT_EQ(t,
                "The elder shakes his head at you: You have not cleared away enough goblins. Check\n"
                "the poster to see how many more you need.\n");
    }
  }
  // Back at 1 after the paid turn-ins, so no claim stays open for a later report to pay.
  EXPECT_EQ(bounty_state.elder_bounty_state, 1);
  EXPECT_EQ(town_reputations.thornwick_reputation, 6);
}

TEST_F(Bounties, FiveCaveTrollsPayTheChief) {
  world.location = "dengin village - inside mining consortium";
  // Six kills leave 1 after the turn-in, so this bounty uses up 5.
  kill_counts.dengin_cave_trolls_killed = 6;
  const std::string t = run(complete_cave_troll_quest);
  // A match at position 0 checks only how the text starts; what follows the prefix is left open.
  EXPECT_EQ(t.rfind("Contract accepted.\nThank you for clearing the mines of cave_trolls for the miners.\n"
                    "He hands you a small handful of satoshi, you receive 150 satoshi and 150 experience points.",
                    0),
            0u);
  EXPECT_EQ(kill_counts.dengin_cave_trolls_killed, 1);
  EXPECT_EQ(player.experience, 150);
  EXPECT_EQ(town_reputations.dengin_reputation, 3);
  EXPECT_EQ(supply(Supply::dengin_coal), 6);
  world.location = "elders cottage interior";
  EXPECT_EQ(run(complete_slimes_quest), "There is no one here to turn in a quest to.\n");
}

TEST_F(Bounties, TheGoblinBountyLeavesTheOrksForTheirOwnTurnIn) {
  contract_kills.goblin_contract_kills = 30;
  contract_kills.ork_contract_kills = 30;
  run(complete_goblin_quest);
  EXPECT_EQ(contract_kills.ork_contract_kills, 30);
  EXPECT_THAT(run(complete_ork_quest), HasSubstr("you receive 200 satoshi and 250 experience points."));
  // The goblin turn-in gave 150 and the ork turn-in 200, which makes 350.
  EXPECT_EQ(player.satoshi, 350u);
  EXPECT_EQ(supply(Supply::thornwick_birch_logs), 3);
}

TEST_F(Bounties, AReportPaysNothingAndStillRaisesTheLogs) {
  contract_kills.goblin_contract_kills = 31;
  // The stock is tested before 2 logs are added, so 49 becomes 51, while 50 is already too much
  // and stays.
  supply(Supply::thornwick_pine_logs) = 49;
  supply(Supply::thornwick_oak_logs) = 50;
  report_bounty(Bounty::goblin);
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_EQ(bounty_state.goblin_clearings, 2);
  EXPECT_EQ(supply(Supply::thornwick_pine_logs), 51);
  EXPECT_EQ(supply(Supply::thornwick_oak_logs), 50);
  // A 2 marks a claim in progress, so the same report that paid nothing above now pays 150.
  bounty_state.elder_bounty_state = 2;
  report_bounty(Bounty::goblin);
  EXPECT_EQ(player.satoshi, 150u);
  EXPECT_EQ(text_state.injected_enter, 2);
  supply(Supply::thornwick_birch_logs) = 40;
  ork_and_goblin_bounty_reward();
  EXPECT_EQ(supply(Supply::thornwick_birch_logs), 40);
}

}  // namespace
