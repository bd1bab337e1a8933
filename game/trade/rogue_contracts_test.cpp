// The rogues' stolen contracts: pay by the linked factor, on time and late, the sightings and the markets they move.
#include <gmock/gmock.h>

#include <string>

#include "tests/harness/game_test.h"
#include "trade/contract_table.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Drives the rogue contract event and the rogue report against the global job book, contract table
// and purse. A test stands in a guildmaster's room where the text or pay depends on it, fills a
// job entry, makes the call, then compares screen, pay, tallies and market figures. These
// constants index the job book and are also the argument of both calls; the linked contract is
// reached separately by its id.
constexpr std::size_t galak_milk = 3;
constexpr std::size_t tayla_milk = 5;
constexpr std::size_t tayla_steel = 6;
constexpr std::size_t galak_ale = 1;

// The base set-up runs first, so the two room names are laid over whatever it leaves. Tests copy
// those names into the player's location.
class RogueContracts : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    tayla.npc_room = "town of tenate - rogues guild office";
    galak.npc_room = "town of orlan - rogues guild room";
  }

  static RogueJob& job(std::size_t i) { return rogue_job_book.jobs[i]; }
  // Hands back a reference, so a test can set the factor as well as read it.
  static TradeContract& live(std::string_view id) { return contract_live(contract_index(id)); }

  // The last figure is the days left, with 0 as the late case. The other three values differ from
  // the 1 and 0 expected after a delivery, so a missing reset shows.
  static void found(std::size_t i, int days) {
    job(i) = {2, 2, days};
    rogue_job_book.rogue_jobs_held = 1;
    rogue_job_book.house_job_accepted = 2;
    rogue_job_book.house_job_cooldown = 3;
  }
};

TEST_F(RogueContracts, TaylasMilkPapersOnTimePayOneAndAHalfTimesTheFactor) {
  world.location = tayla.npc_room;
  found(tayla_milk, 2);
  rogue_contract_event(tayla_milk);
  const std::string t = screen();
  EXPECT_THAT(
      t,
      HasSubstr("You turn in the milk contract to guildmaster Tayla.\nTayla takes the item and hands you 225 satoshi.\n"
                "You also earn 450 experience points.\nYou have completed the milk contract! \n"));
  EXPECT_THAT(t, Not(HasSubstr("another rogue")));
  // One and a half times a factor of 150 is 225, and the experience is twice the pay, 450. The
  // factor is then expected one lower, at 149.
  EXPECT_EQ(player.satoshi, 225u);
  EXPECT_EQ(live("yarom2").market_factor, 149);
  EXPECT_EQ(delivery_tally(contract_index("yarom2")), 0);
  EXPECT_EQ(demand(Demand::yarom_milk), 151);
  EXPECT_EQ(job(tayla_milk).accepted, 1);
  EXPECT_EQ(rogue_job_book.house_job_accepted, 1);
  EXPECT_EQ(rogue_job_book.house_job_cooldown, 0);
  EXPECT_EQ(rogue_job_book.rogue_reward, 0);
}

TEST_F(RogueContracts, LateOrAtAFloorFactorThePayIsSmaller) {
  world.location = galak.npc_room;
  found(galak_milk, 2);
  live("yarom4").market_factor = 50;
  rogue_contract_event(galak_milk);
  EXPECT_EQ(player.satoshi, 75u);
  EXPECT_EQ(player.experience, 150);
  // A factor of 50 pays 75 and stays at 50, where the on-time case above dropped by one.
  EXPECT_EQ(live("yarom4").market_factor, 50);
  found(galak_milk, 0);
  live("yarom4").market_factor = 150;
  rogue_contract_event(galak_milk);
  // The purse still holds the first 75, so the late delivery added 75, half the factor of 150.
  EXPECT_EQ(player.satoshi, 150u);
}

TEST_F(RogueContracts, AReportShowsTheOtherRogueAndLeavesTheJobAlone) {
  world.location = tayla.npc_room;
  job(tayla_milk) = {2, 1, 3};
  report_rogue_contract(tayla_milk);
  EXPECT_EQ(screen(),
            "You see another rogue talking to Tayla, they sign a contract and share some words, then leave.\n");
  EXPECT_EQ(job(tayla_milk).accepted, 2);
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_EQ(live("yarom2").market_factor, 149);
}

TEST_F(RogueContracts, TalliesStopAtTheirFloors) {
  struct Case {
    std::size_t job;
    std::string_view linked;
    int left;
  };
  // Each tally starts at 1, so one report is enough to tell the floors apart: yarom2 may reach 0,
  // while the other two stay at 1.
  for (const Case& c : {Case{tayla_milk, "yarom2", 0}, Case{tayla_steel, "orlan2", 1}, Case{galak_ale, "tenate4", 1}}) {
    delivery_tally(contract_index(c.linked)) = 1;
    report_rogue_contract(c.job);
    EXPECT_EQ(delivery_tally(contract_index(c.linked)), c.left) << c.linked;
  }
  EXPECT_EQ(live("dengin4").market_factor, 151);
  EXPECT_EQ(demand(Demand::orlan_steel), 151);
}

}  // namespace
