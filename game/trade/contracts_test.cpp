// The delivery contracts: the table, the boards, the payout and its reputations, the markets, the book and abandoning.
#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "character/mind.h"
#include "locations/locations_state.h"
#include "tests/harness/game_test.h"
#include "text/prompts.h"
#include "time/daily_refresh.h"
#include "trade/caravans.h"
#include "trade/completion_rows.h"
#include "trade/contract_commands.h"
#include "trade/contract_completion.h"
#include "trade/contract_table.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"
#include "world/value_limits.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Plays the delivery trade from the table to the payout, mostly through the commands a player
// would use, and checks the printed text together with the values left behind. The fixture makes a
// trader with money, and its helpers place the caravan, the player and the clerk or put a contract
// straight into the held state. Answers are queued before a command runs, and screen() hands over
// what was printed since it was last read. Tests that run several commands build on the state the
// earlier ones left, so the order of their steps matters.
class Contracts : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.class_name = "Trader";
    player.satoshi = 2000;
    mind.mind_capacity = 100;
  }

  // The basic caravan owned and stabled in that town.
  static void caravan_at(std::string_view word) {
    // The value 2 marks an owned caravan, and hold() looks for it, so this has to run before
    // hold() for the load to be counted.
    trader_caravans[0].owned = 2;
    trader_caravans[0].location = std::string(word);
  }

  static void stand_in(std::string_view room, std::string_view zone) {
    world.location = std::string(room);
    world.zone = std::string(zone);
    // The clerk is moved along with the player, because a contract cannot be handed in where no
    // clerk stands.
    trader_clerk.npc_room = world.location;
  }

  std::string board(void (*open)(), std::string_view answer) {
    // The answer has to be waiting before the board opens and asks for it.
    type(answer);
    open();
    return screen();
  }

  // The id must be one from the table, since the index goes on unchecked.
  static TradeContract& live(std::string_view id) { return contract_live(contract_index(id)); }
  static const TradeContractTerms& terms(std::string_view id) {
    return trade_contract_terms()[static_cast<std::size_t>(contract_index(id))];
  }

  // A contract held with its goods aboard, the player in the destination's office.
  static void hold(std::string_view id) {
    const TradeContractTerms& t = terms(id);
    // Sets the held state directly, so no offer is paid, no supply is taken and no rank is asked
    // for.
    live(id).state = 2;
    live(id).days_left = t.days_allowed;
    // Adds to the count instead of setting it, so two held contracts with the same goods stack up
    // as they would aboard a caravan.
    cargo_count(t.cargo_kind) += t.count;
    for (TraderCaravanRecord& c : trader_caravans)
      if (c.owned == 2) c.goods_load += t.load_weight;
  }
};

TEST(ContractTable, RowsAreFoundByIdAndBoardAndTheCompletionRowsFollowThem) {
  const auto all = trade_contract_terms();
  ASSERT_EQ(all.size(), 56u);
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Both lookups must agree with the row's position, because the live values and the completion
    // rows are reached by that same number.
    EXPECT_EQ(contract_index(all[i].id), static_cast<int>(i));
    EXPECT_EQ(contract_index(all[i].origin, all[i].board_number), static_cast<int>(i));
    const CompletionRow& row = completion_row(static_cast<int>(i));
    EXPECT_EQ(row.id, all[i].id);
    // An empty name means that the completion raises no other factor. A name that is present has
    // to resolve, including special ones that are no contract id.
    if (!row.raise.contract.empty()) {
      EXPECT_NE(contract_market_factor(row.raise.contract), nullptr) << row.id;
    }
  }
  EXPECT_EQ(contract_index("thorn8"), -1);
  EXPECT_EQ(contract_index(Town::esu, 8), -1);
}

// The ungated thorn2, thorn3, thorn5 and orlan6 are missing from the list because of their rank
// alone. The gated contracts are missing because each supply starts at 1.
TEST_F(Contracts, AtTheStartOnlyTheUngatedUnrankedContractsAreAvailable) {
  std::string available;
  for (const TradeContractTerms& t : trade_contract_terms())
    if (contract_available(t)) available += std::string(t.id) + " ";
  EXPECT_EQ(available, "thorn1 tenate1 tenate2 orlan3 orlan5 ");
}

TEST_F(Contracts, TheThornwickBoardListsAndAcceptsContractOne) {
  caravan_at("at thornwick stables");
  stand_in("inside general store thornwick", "thornwick village");
  const std::string t = board(contract_board_thornwick, "1");
  EXPECT_THAT(
      t, HasSubstr("The general store keeper smiles at you and asks: Which contract listings would you like to view?\n"
                   "1. To Tenate - 5 barrels of thornwick herbs within 5 days\n"
                   "Contract offer: 250 sats, base reward 350 sats. available\n"
                   "2. To Yarom - 6 barrels of resin within 6 days\n"
                   "Contract offer: 600 sats, base reward 850 sats. not available\n"));
  EXPECT_THAT(t, HasSubstr("Select a contract listing, or type back to leave.\n>"));
  EXPECT_THAT(t, HasSubstr("Trader guild workers load your caravan with the goods.\n"
                           "Contract accepted: Transport 5 barrels of thornwick herbs to Tenate within 5 days.\n"));
  // The offer is what the player pays on accepting: 2000 - 250 = 1750.
  EXPECT_EQ(player.satoshi, 1750u);
  EXPECT_EQ(live("thorn1").state, 2);
  EXPECT_EQ(live("thorn1").days_left, 5);
  EXPECT_EQ(cargo_count(Cargo::thornwick_herbs), 5);
  // The load counts weight and not barrels: 5 barrels of herbs weigh 10.
  EXPECT_EQ(trader_caravans[0].goods_load, 10);
  // Opened again, the board still lists the contract but marks it as incomplete while it is held.
  EXPECT_THAT(board(contract_board_thornwick, "back"),
              HasSubstr("1. To Tenate - 5 barrels of thornwick herbs within 5 days\n"
                        "Contract offer: 250 sats, base reward 350 sats. incomplete\n"));
}

TEST_F(Contracts, BoardAnswersAreTrimmedAndLowerCasedAndEachRefusalChangesNothing) {
  caravan_at("at thornwick stables");
  stand_in("inside general store thornwick", "thornwick village");
  // Rank 4 is one short of the 5 that thorn5 asks for, so answer 5 meets the rank refusal and not
  // the one for a bad number.
  guilds.trader_rank = 4;
  struct Case {
    std::string_view answer;
    std::string_view says;
  };
  for (const Case& c : {Case{"BACK", "You decide not to accept any contracts right now.\n"},
                        Case{"Back", "You decide not to accept any contracts right now.\n"},
                        Case{"5", "This contract is not available to you.\n"}, Case{"8", "You can't choose that.\n"},
                        Case{"", "You can't choose that.\n"}}) {
    EXPECT_THAT(board(contract_board_thornwick, c.answer), HasSubstr(c.says)) << c.answer;
  }
  EXPECT_EQ(player.satoshi, 2000u);
  // Rank 9 is exactly what thorn2 needs, which shows that the limit itself is enough.
  guilds.trader_rank = 9;
  EXPECT_THAT(board(contract_board_thornwick, " 2 "),
              HasSubstr("Contract accepted: Transport 6 barrels of resin to Yarom within 6 days.\n"));
  // A held contract is refused like a number that is not on the board, not as one that is
  // unavailable.
  EXPECT_THAT(board(contract_board_thornwick, "2"), HasSubstr("You can't choose that.\n"));
}

TEST_F(Contracts, ExactMoneyLeavesNothingShortMoneyAndAFullCaravanPayNothing) {
  caravan_at("at thornwick stables");
  stand_in("inside general store thornwick", "thornwick village");
  // One satoshi below the offer of 250.
  player.satoshi = 249;
  EXPECT_THAT(board(contract_board_thornwick, "1"), HasSubstr("You don't have enough sats to accept this contract.\n"));
  EXPECT_EQ(live("thorn1").state, 1);
  // The herbs weigh 10, so 41 would become 51 and is refused, while 40 below becomes 50 and fits.
  // The pair fixes the basic caravan's limit at 50.
  trader_caravans[0].goods_load = 41;
  // The purse now holds the exact offer, so the refusal that follows can only come from the
  // weight.
  player.satoshi = 250;
  const std::string full = board(contract_board_thornwick, "1");
  EXPECT_THAT(full,
              HasSubstr("Your caravan cannot carry that much weight, you need to upgrade it or remove some goods.\n"));
  EXPECT_EQ(player.satoshi, 250u);
  EXPECT_EQ(caravan_checks.caravan_load_refused, 1);
  trader_caravans[0].goods_load = 40;
  board(contract_board_thornwick, "1");
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_EQ(trader_caravans[0].goods_load, 50);
}

TEST_F(Contracts, GatesTakeTheirSupplyAndTheOrlanBoardHasNoGreeting) {
  caravan_at("at orlan stables");
  stand_in("town of orlan - traders guild contracts room", "town of orlan - inside traders guild");
  guilds.trader_rank = 4;
  // Three is exactly the gate of both nail contracts. Accepting orlan7 takes 2 and leaves 1, so
  // orlan1 is then refused although it asks for no rank.
  supply(Supply::orlan_iron_nails) = 3;
  const std::string t = board(contract_board_orlan, "7");
  // A match at position 0 means that the listing opens the output, with no greeting before it.
  EXPECT_EQ(t.rfind("1. To Thornwick - 2 barrels of iron nails within 4 days\n", 0), 0u);
  EXPECT_THAT(
      t,
      HasSubstr(
          "7. To Esu - 2 barrels of iron nails within 2 days\nContract offer: 200 sats, base reward 350 sats. available\n"));
  EXPECT_EQ(supply(Supply::orlan_iron_nails), 1);
  EXPECT_THAT(board(contract_board_orlan, "1"), HasSubstr("This contract is not available to you.\n"));
  caravan_at("at thornwick stables");
  stand_in("inside general store thornwick", "thornwick village");
  supply(Supply::thornwick_oak_logs) = 6;
  EXPECT_THAT(board(contract_board_thornwick, "7"), HasSubstr("Transport 5 oak logs to Esu within 3 days."));
  // The oak log gate needs 6 and takes 0, so the counter does not move.
  EXPECT_EQ(supply(Supply::thornwick_oak_logs), 6);
  caravan_at("at dengin stables");
  stand_in("dengin village - inside traders post", "dengin village");
  // The contract needs 9 and has one day to run, which also brings the singular "1 day" into the
  // acceptance line.
  supply(Supply::dengin_iron_ore) = 9;
  EXPECT_THAT(board(contract_board_dengin, "4"),
              HasSubstr("Contract accepted: Transport 8 barrels of iron ore to Orlan within 1 day.\n"));
  EXPECT_EQ(cargo_count(Cargo::iron_ore), 8);
}

TEST_F(Contracts, TheLocalStablesTestRefusesElsewhereAndPassesOutsideTheOffices) {
  stand_in("town of orlan - traders guild contracts room", "town of orlan - inside traders guild");
  require_caravan_at_local_stables();
  EXPECT_EQ(screen(), "You do not own a caravan.\n");
  // In this check 2 stands for a refusal and 1 for a pass.
  EXPECT_EQ(caravan_checks.caravan_stable_check, 2);
  caravan_at("at tenate stables");
  require_caravan_at_local_stables();
  EXPECT_EQ(
      screen(),
      "Your caravan is not at Orlan Stables, you need to stable it locally before you can accept or complete contracts.\n");
  // The square is no contract office, so the test passes and prints nothing although the caravan
  // is still at Tenate.
  stand_in("thornwick village square", "thornwick village");
  require_caravan_at_local_stables();
  EXPECT_EQ(caravan_checks.caravan_stable_check, 1);
  EXPECT_EQ(screen(), "");
}

// Puts the trader in Tenate's office, the destination of thorn1, with an empty purse so that the
// satoshi afterwards equal the payout. A trading level of 30 adds 10 percent of the reward, and a
// char bonus of 2 adds 6.
class Payout : public Contracts {
 protected:
  void SetUp() override {
    Contracts::SetUp();
    caravan_at("at tenate stables");
    stand_in("town of tenate - traders guild office", "town of tenate - inside traders guild");
    player.skill_trading = 30;
    player.char_bonus = 2;
    player.satoshi = 0;
  }
};

TEST_F(Payout, TheWorkedExamplePays646AndLateDeliveryHalvesTheReward) {
  hold("thorn1");
  town_reputations.tenate_reputation = 39;  // the Thornwick step takes one, Tenate's own step adds two
  complete_trade_contract("thorn1");
  EXPECT_EQ(town_reputations.tenate_reputation, 40);
  // The base reward is 350. Factor 150 adds half of it, 175, and the trading level adds 35, which
  // makes 560. Twice Tenate's 40 is 80 and the char bonus adds 6: 646. The reputation counts as it
  // stands after the town steps, and the factor as it was before it drops to 149.
  EXPECT_EQ(player.satoshi, 646u);
  // Half of the payout is given as experience.
  EXPECT_EQ(player.experience, 323);
  EXPECT_THAT(screen(), HasSubstr("Trader guild workers remove the goods from your caravan.\n"));
  EXPECT_EQ(live("thorn1").state, 1);
  EXPECT_EQ(live("thorn1").market_factor, 149);
  EXPECT_EQ(cargo_count(Cargo::thornwick_herbs), 0);
  EXPECT_EQ(trader_caravans[0].goods_load, 0);

  hold("thorn1");
  // Zero days left makes the delivery late.
  live("thorn1").days_left = 0;
  // The first completion lowered the factor to 149, so it is set back to keep the sum round.
  live("thorn1").market_factor = 150;
  player.satoshi = 0;
  const int thornwick_before = town_reputations.thornwick_reputation;
  complete_trade_contract("thorn1");
  const std::string t = screen();
  // The first and the last match coincide when the line is printed no more than once.
  EXPECT_EQ(t.find("Because you were late"), t.rfind("Because you were late"));
  EXPECT_EQ(town_reputations.thornwick_reputation, thornwick_before + 1 - 1);
  // Late delivery halves 350 to 175. Factor 150 adds 87 of 87.5 and the trading level 17 of 17.5,
  // which makes 279 before the reputation and the 6 for the char bonus.
  EXPECT_EQ(player.satoshi, static_cast<std::uint64_t>(279 + 2 * town_reputations.tenate_reputation + 6));
}

TEST_F(Payout, AFactorBelowAHundredTruncatesTowardZero) {
  hold("thorn1");
  live("thorn1").days_left = 0;
  // Factor 55 is 45 below a hundred, and 175 * -45 / 100 is -78.75. Integer division drops the
  // fraction and takes off 78, where rounding down would take 79.
  live("thorn1").market_factor = 55;
  // Level and char bonus are cleared so that only the reward, the factor and the reputation bonus
  // are left in the sum.
  player.skill_trading = 0;
  player.char_bonus = 0;
  complete_trade_contract("thorn1");
  EXPECT_EQ(player.satoshi, static_cast<std::uint64_t>(175 - 78 + contract_pay.reputation_bonus));
}

TEST_F(Payout, TooFewGoodsRefuseAndChangeNothing) {
  hold("thorn1");
  // Four barrels aboard where five are owed. The message names the goods without their barrels.
  cargo_count(Cargo::thornwick_herbs) = 4;
  complete_trade_contract("thorn1");
  EXPECT_EQ(screen(), "You don't have enough thornwick herbs to complete this contract.\n");
  EXPECT_EQ(live("thorn1").state, 2);
  EXPECT_EQ(live("thorn1").market_factor, 150);
  EXPECT_EQ(player.satoshi, 0u);
}

// The payout itself is measured against the purse: 646 is refused one satoshi short of room for it, and the goods,
// the skill and the towns stay as they were; with room for exactly 646 it is paid.
TEST_F(Payout, APurseTooFullForThePayoutKeepsTheGoodsAndTheContract) {
  hold("thorn1");
  town_reputations.tenate_reputation = 39;
  // These values are kept because working out the payout involves the skill gain and the town
  // steps, and a refusal must leave no trace of them.
  const int herbs = cargo_count(Cargo::thornwick_herbs);
  const int progress = player.skill_trading_progress;
  const int thornwick = town_reputations.thornwick_reputation;
  player.satoshi = money_limit - 645;
  complete_trade_contract("thorn1");
  EXPECT_THAT(screen(), HasSubstr("Your purse cannot hold the payout, so the goods stay with you and the contract "
                                  "waits.\n"));
  EXPECT_EQ(player.satoshi, money_limit - 645);
  EXPECT_EQ(live("thorn1").state, 2);
  EXPECT_EQ(live("thorn1").market_factor, 150);
  EXPECT_EQ(cargo_count(Cargo::thornwick_herbs), herbs);
  EXPECT_EQ(town_reputations.tenate_reputation, 39);
  EXPECT_EQ(town_reputations.thornwick_reputation, thornwick);
  EXPECT_EQ(player.skill_trading_progress, progress);
  EXPECT_EQ(player.experience, 0);
  // The second attempt pays the same 646 only because the refusal left Tenate at 39. A town step
  // that had stayed would have changed the bonus.
  player.satoshi = money_limit - 646;
  complete_trade_contract("thorn1");
  EXPECT_THAT(screen(), HasSubstr("The office clerk smiles and hands you 646 satoshi for completing the contract.\n"));
  EXPECT_EQ(player.satoshi, money_limit);
  EXPECT_EQ(live("thorn1").state, 1);
  EXPECT_EQ(cargo_count(Cargo::thornwick_herbs), 0);
}

// The payout is measured by the completion's own steps: late, thorn1 pays 175 + 87 + 17 at the trading level the
// completion itself gains, plus twice Tenate's 199 after both town steps, less 9 for a char bonus of -3: 668.
TEST_F(Payout, ThePayoutMeasuredIsTheOneTheStepsMake) {
  hold("thorn1");
  live("thorn1").days_left = 0;
  // One point of progress is missing to level 30, so the completion's own gain lifts the level
  // before the reward is reckoned. A third of 30 is the 10 percent behind the 17.
  player.skill_trading = 29;
  player.skill_trading_progress = 99;
  player.char_bonus = -3;
  town_reputations.tenate_reputation = 200;
  // Room for 667, one less than the payout.
  player.satoshi = money_limit - 667;
  complete_trade_contract("thorn1");
  EXPECT_EQ(player.satoshi, money_limit - 667);
  // The level is back at 29, so a gain made while measuring does not outlast the refusal.
  EXPECT_EQ(player.skill_trading, 29);
  EXPECT_EQ(live("thorn1").state, 2);
  EXPECT_EQ(town_reputations.tenate_reputation, 200);
  player.satoshi = money_limit - 668;
  complete_trade_contract("thorn1");
  EXPECT_THAT(screen(), HasSubstr("hands you 668 satoshi for completing the contract.\n"));
  EXPECT_EQ(player.satoshi, money_limit);
  EXPECT_EQ(player.skill_trading, 30);
  EXPECT_EQ(town_reputations.tenate_reputation, 199);
}

TEST_F(Payout, ReputationsStayWithinBoundsAndDengin6RunsDenginOnly) {
  town_reputations.tenate_reputation = 200;
  // Tenate stands at the upper bound and Esu at the lower one, so a step past either end would
  // show.
  town_reputations.esu_reputation = 0;
  hold("thorn1");
  complete_trade_contract("thorn1");
  EXPECT_EQ(town_reputations.tenate_reputation, 200);
  EXPECT_EQ(town_reputations.esu_reputation, 0);

  caravan_at("at alysi stables");
  stand_in("alysi village - inside traders post", "alysi village");
  town_reputations.alysi_reputation = 10;
  town_reputations.dengin_reputation = 20;
  hold("dengin6");
  complete_trade_contract("dengin6");
  EXPECT_EQ(town_reputations.alysi_reputation, 9);
  EXPECT_EQ(town_reputations.dengin_reputation, 22);
  // The bonus is twice Dengin's 22, the origin. For thorn1 it came from Tenate, the destination.
  EXPECT_EQ(contract_pay.reputation_bonus, 44);
}

TEST_F(Payout, MarketsMoveWithinTheirBoundsAndSharedTalliesCountTogether) {
  hold("thorn1");
  // A completion lowers its own contract's factor, and 50 is the floor it may not pass.
  live("thorn1").market_factor = 50;
  live("tenate1").market_factor = 200;
  complete_trade_contract("thorn1");
  EXPECT_EQ(live("thorn1").market_factor, 50);
  caravan_at("at thornwick stables");
  stand_in("inside general store thornwick", "thornwick village");
  // The factor now stands at the ceiling of 200, which the completion of tenate1 must not exceed.
  live("thorn1").market_factor = 200;
  hold("tenate1");
  complete_trade_contract("tenate1");
  EXPECT_EQ(live("thorn1").market_factor, 200);
  hold("yarom1");
  // One below the ceiling, so a rise has room for a single step.
  live("yarom1").market_factor = 199;
  complete_trade_contract("yarom1");
  EXPECT_EQ(live("yarom1").market_factor, 200);

  caravan_at("at dengin stables");
  stand_in("dengin village - inside traders post", "dengin village");
  for (std::string_view id : {"esora3", "esu4"}) {
    hold(id);
    complete_trade_contract(id);
  }
  // The tally starts at 1 and each contract delivers 3 barrels: 1 + 3 + 3 = 7, read here through
  // esu4 although it is kept under esora3.
  EXPECT_EQ(delivery_tally(contract_index("esu4")), 7);
  // Both completions lower esora3's factor, from 150 to 148, while the one in esu4's own slot
  // stays untouched.
  EXPECT_EQ(live("esora3").market_factor, 148);
  EXPECT_EQ(live("esu4").market_factor, 150);
}

TEST_F(Payout, AReportRunInTheOfficeOfAnOpenContractShowsTheTraderAndMovesTheMarket) {
  // The contract is open and not held by the player, and the room is its destination's office, so
  // the run shows another trader instead of paying.
  report_trade_contract("orlan2");
  EXPECT_EQ(
      screen(),
      "You see a trader chat to the office clerk and hand over a contract. He signs some papers and then walks out.\n");
  EXPECT_EQ(live("orlan2").market_factor, 147);
  EXPECT_EQ(demand(Demand::orlan_steel), 152);
  // The report leaves a mark that stands in for the Enter key, so a prompt that is waiting can go
  // on.
  EXPECT_EQ(text_state.injected_enter, 2);
}

TEST_F(Contracts, DaysStopAtZeroAndTheContractStaysHeld) {
  live("thorn1").state = 2;
  live("thorn1").days_left = 1;
  count_down_contract_days();
  // The second countdown meets a zero and must not take it to -1.
  count_down_contract_days();
  EXPECT_EQ(live("thorn1").days_left, 0);
  EXPECT_EQ(live("thorn1").state, 2);
}

TEST_F(Contracts, ADayChangeDriftsTheSuppliesMovesOneFactorAndCountsTheDaysDown) {
  live("thorn1").state = 2;
  live("thorn1").days_left = 0;
  caravan_at("at thornwick stables");
  trader_caravans[0].stabled = 2;
  trader_caravans[0].stable_fee = 590;
  // Seventeen rolls drive the supplies: three for Thornwick and two for each of the other seven
  // towns. The roll after them belongs to the market factor.
  for (int i = 0; i < 17; ++i) rolls({1});
  rolls({1});
  do_daily_refresh();
  // All three Thornwick rolls pick pine logs, so the counter goes from 1 to 4. Towns with two
  // rolls reach 3.
  EXPECT_EQ(supply(Supply::thornwick_pine_logs), 4);
  EXPECT_EQ(supply(Supply::tenate_salted_meat), 3);
  EXPECT_EQ(supply(Supply::alysi_dairy_products), 3);
  EXPECT_EQ(demand(Demand::tenate_salted_meat), 149);
  // The day change leaves a contract at zero days held, and it is not abandoned for being late.
  EXPECT_EQ(live("thorn1").days_left, 0);
  EXPECT_EQ(live("thorn1").state, 2);
  EXPECT_EQ(trader_caravans[0].stable_fee, 600);
}

TEST_F(Contracts, EveryDriftPickNamesASupply) {
  for (int roll = 0; roll < 5; ++roll) {
    int before = 0;
    // The sum over all supplies shows a pick that found no counter as a missing point, whichever
    // name it failed on.
    for (int value : trade_market.supplies) before += value;
    for (int i = 0; i < 18; ++i) rolls({roll});
    do_daily_refresh();
    int after = 0;
    for (int value : trade_market.supplies) after += value;
    // Roll 4 counts like roll 0 for Thornwick, so both lose its three raises: 17 - 3 = 14.
    EXPECT_EQ(after - before, roll % 4 == 0 ? 14 : 17) << roll;  // Thornwick's three rolls of 0 pick nothing
  }
}

TEST_F(Contracts, SuppliesRiseToFiftyAndFactorsAreFoundByTheRecoveryNames) {
  raise_board_supply("thornwick", "pine logs");
  EXPECT_EQ(supply(Supply::thornwick_pine_logs), 2);
  supply(Supply::alysi_honey) = 50;
  raise_board_supply("alysi", "honey");
  // At 50 the raise is dropped without an error.
  EXPECT_EQ(supply(Supply::alysi_honey), 50);
  // Addresses are compared because the factors all start at 150, and equal values would not show
  // which one was found.
  EXPECT_EQ(contract_market_factor("tenate7 extra"), &demand(Demand::tenate_salted_meat));
  EXPECT_EQ(contract_market_factor("esu4"), &live("esora3").market_factor);
  EXPECT_EQ(contract_market_factor("thorn9"), nullptr);
}

TEST_F(Contracts, TheCompletionMenuListsTheHeldEntriesAndTakesTheAnswerAsTyped) {
  caravan_at("at tenate stables");
  stand_in("town of tenate - traders guild office", "town of tenate - inside traders guild");
  hold("dengin2");
  hold("orlan2");
  // None of these completes a contract. Spaces are not trimmed here, unlike on the boards, and
  // entry 1 is not held and so not offered.
  for (std::string_view answer : {" 3", "3 ", "three", "1", "back"}) {
    type(answer);
    give_contract();
  }
  std::string t = screen();
  EXPECT_THAT(
      t,
      HasSubstr(
          "The office clerk nods at you and asks: Which contracts do you wish to complete?\n"
          "3. Contract: Transport 6 barrels of coal to the Town of Tenate from Dengin Village. incomplete\n"
          "6. Contract: Transport 8 barrels of steel ingots to the Town of Tenate from the town of Orlan. incomplete\n"
          "Type the number of the contract you wish to complete, or type back to exit.\n>"));
  EXPECT_THAT(t, Not(HasSubstr("The office clerk takes your contract")));
  // Five visits to the clerk bring the clock to 10, two minutes for each, even when nothing is
  // completed.
  EXPECT_EQ(calendar.clock_minutes, 10);
  type("3");
  give_contract();
  t = screen();
  EXPECT_THAT(
      t, HasSubstr("The office clerk takes your contract and offers you one back and says: \n"
                   "We needed these 6 barrels of coal from Dengin.\nJust sign here and the contract is complete.\n"));
  EXPECT_EQ(live("dengin2").state, 1);
  EXPECT_EQ(live("orlan2").state, 2);
}

TEST_F(Contracts, CompletingRefusesTheWrongClassTheMissingCaravanAndTheAbsentClerk) {
  stand_in("town of tenate - traders guild office", "town of tenate - inside traders guild");
  give_contract();
  EXPECT_EQ(screen(), "You do not own a caravan.\n");
  caravan_at("at tenate stables");
  // The caravan is in place by now, so the missing clerk is the next thing to be refused.
  trader_clerk.npc_room = "sleeping";
  give_contract();
  EXPECT_EQ(screen(), "There is no one here to give a contract to.\n");
  // The clerk is still away, yet the class is what gets refused, so the class is tested first. It
  // must match "Trader" exactly.
  player.class_name = "Master Trader";
  give_contract();
  EXPECT_EQ(screen(), "You are not a trader.\n");
  trader_clerk.npc_room = world.location;
  player.class_name = "Trader";
  give_contract();
  EXPECT_EQ(screen(),
            "The office clerk nods at you and asks: Which contracts do you wish to complete?\n"
            "You do not have any contracts to complete right now.\n");
  // Only the last visit reached the clerk's question and took time; the three refusals cost none.
  EXPECT_EQ(calendar.clock_minutes, 2);
}

// The lines of one page of the book as printed.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A closing line break adds no empty entry, so the indexes below count printed lines.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(Contracts, TheBookPagesKeepTheirColumns) {
  hold("thorn1");
  herb_contract.herb_contract_state = 2;
  // The four answers open two pages, fail once and leave. They also show that the book trims
  // spaces and ignores upper case.
  type({" 1 ", "7", "1.", "BACK"});
  contracts_book();
  const std::vector<std::string> lines = lines_of(screen());
  EXPECT_EQ(lines[0], "Which page do you wish to turn to? Or type back to cancel.");
  EXPECT_EQ(lines[1], "1. Thornwick contracts.    2. Tenate contracts.");
  EXPECT_EQ(lines[4], "7. Alysi contracts.        8. Esu contracts.");
  // The menu ends with its prompt and no line break, so the page's first frame shares a line with
  // the ">".
  EXPECT_EQ(lines[5], ">+" + std::string(95, '~') + "+");
  EXPECT_EQ(lines[6],
            "||   Thornwick Contracts    |     Commodity                    |  Deliver to     |  Days left  ||");
  EXPECT_EQ(lines[8],
            "||   Thornwick Contract     |   5 pinewort, 5 mistbloom          |    Thornwick      |    n/a        ||");
  EXPECT_EQ(lines[9],
            "||   Thornwick Contract     | 5 barrels of thornwick herbs     |  Tenate         |  5          ||");
  // The herb row is 6 columns wider: three separators with 2 extra spaces each.
  EXPECT_EQ(lines[8].size(), 103u);
  EXPECT_EQ(lines[9].size(), 97u);
  EXPECT_EQ(lines[10].size(), 97u);
  EXPECT_EQ(lines[16], ">+" + std::string(95, '~') + "+");
  EXPECT_EQ(lines[17].substr(0, 20), "||   Alysi Contracts");
  // No Alysi contract is held, so the closing frame follows the header's frame at once.
  EXPECT_EQ(lines[19].size(), 97u);
  EXPECT_EQ(lines[25], ">Invalid choice. Please select a number from 1 to 8 or 'back'.");
}

TEST_F(Contracts, TheBookIsForTradersOnly) {
  player.class_name = "Fighter";
  contracts_book();
  EXPECT_EQ(screen(), "You are not a trader. You cannot view the contracts book.\n");
}

TEST_F(Contracts, AbandoningDiscardsTheGoodsAndLowersTheOriginsStanding) {
  caravan_at("at thornwick stables");
  hold("tenate4");
  hold("tenate6");
  struct Case {
    int before;
    int after;
  };
  // Abandoning costs the origin 15 points and stops at zero: 40 falls to 25, but 10 falls to 0.
  for (const Case& c : {Case{10, 0}, Case{40, 25}}) {
    town_reputations.tenate_reputation = c.before;
    // The first round leaves the contract abandoned, so it has to be held again for the second.
    live("tenate4").state = 2;
    // Eleven barrels are the 8 of tenate4 and the 3 of tenate6. Only the 8 may go, although both
    // contracts carry ale.
    cargo_count(Cargo::ale) = 11;
    type("  TENATE 4 ");
    abandon_contract();
    EXPECT_EQ(town_reputations.tenate_reputation, c.after);
    EXPECT_EQ(cargo_count(Cargo::ale), 3);
  }
  const std::string t = screen();
  EXPECT_THAT(t, HasSubstr("Tenate 4\nTenate 6\n>Trader guild workers remove the goods from your caravan.\n"
                           "You have abandoned the Tenate 4 contract. 8 barrels of ale have been discarded.\n"));
  EXPECT_EQ(live("tenate4").state, 0);
  EXPECT_EQ(live("tenate6").state, 2);
  // The name must be typed with its space and without a leading zero. The correct "tenate 4" fails
  // as well now, because that contract is no longer held.
  for (std::string_view answer : {"tenate4", "tenate 04", "tenate 4", ""}) {
    type(answer);
    abandon_contract();
    EXPECT_THAT(screen(), HasSubstr("Invalid choice. No such contract is active.\n")) << answer;
  }
}

}  // namespace
