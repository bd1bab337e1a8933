// The console's trade words reach trade's own state: the cargo, the boards' contracts and supplies, the market values,
// the last retrieval and the full plate stock, as trade's own commands then show them.
#include <gmock/gmock.h>

#include <string>

#include "farming/farmer_trade.h"
#include "shell/command_chain.h"
#include "shell/console_word_test.h"
#include "trade/contract_table.h"
#include "trade/purchases.h"
#include "trade/shop_state.h"
#include "world/mounts.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Adds ordinary commands to the fixture's console words, so a test can change trade's state with
// word() and then see it through the command a player would use.
class ConsoleTradeWords : public ConsoleWordTest {
 protected:
  // What an ordinary command line printed.
  std::string command(std::string_view line, std::initializer_list<std::string_view> answers = {}) {
    // Answers are queued before the command runs, because a command that asks a question reads
    // them while it is running.
    type(answers);
    world.command_line = std::string(line);
    run_command_chain(world.command_line);
    return screen();
  }
};

TEST_F(ConsoleTradeWords, TheGoodsWordsLoadTheCargoThatTheCaravanLists) {
  trader_caravans[0].owned = 2;
  // The cargo is inspected where the player stands, so the caravan is given the player's own
  // location.
  trader_caravans[0].location = world.location;
  EXPECT_EQ(command("check caravan"), "You inspect the cargo: nothing but your caravan storage chest.\n");
  EXPECT_EQ(word("giv oak logs"), "oak logs given\n");
  EXPECT_EQ(command("check caravan"), "You inspect the cargo: 10 oak logs.\n");
  // Oak logs were already given once above, so this second helping makes 10 + 10 = 20, while the
  // other goods come to 10 each. The printed lines are ignored here, but word() still checks that
  // each word exists.
  for (std::string_view w : {"giv oak logs", "giv pine logs", "giv oak plank", "giv pine plank", "giv iron ore",
                             "giv coal", "giv leather", "giv iron ingot", "giv leather strip", "giv nails"})
    word(w);
  EXPECT_EQ(command("check caravan"),
            "You inspect the cargo: 20 oak logs, 10 pine logs, 10 oak planks, 10 pine planks, 10 barrels of iron ore, "
            "10 barrels of coal, 10 iron ingots, 10 barrels of iron nails, 10 leather strips, 10 leather hides.\n");
  EXPECT_EQ(word("disp oak logs"), "thorn oak logs amount = 20\n");
}

// A new game: the console's goods reach the summoned caravan's cargo, its contract the trader's book.
TEST_F(ConsoleTradeWords, InAGameTheGivenGoodsAndContractShowInTradesOwnListings) {
  // The caravan is summoned before the logs are given so that there is cargo to inspect. The
  // closing "1" and "back" answer the ?contracts menu.
  const auto game = harness::run_session({"vtrax7", "wz63", "giv cara", "wz63", "giv oak logs", "check caravan", "wz63",
                                          "be trader", "wz63", "giv thorn con1", "?contracts", "1", "back"});
  EXPECT_TRUE(game.input_closed);
  EXPECT_THAT(game.transcript, HasSubstr("oak logs given\nreturned.\n"));
  EXPECT_THAT(game.transcript, HasSubstr("You inspect the cargo: 10 oak logs.\n"));
  // The leading space matters: without it, a count such as 15 barrels would match too.
  EXPECT_THAT(game.transcript, HasSubstr(" 5 barrels of thornwick herbs"));
}

TEST_F(ConsoleTradeWords, TheContractWordsTakeAndFreeTheBoardsContracts) {
  struct Case {
    std::string_view word, contract;
    ContractState state;
  };
  // Order matters, as the state isn't reset between rows: each "rem" row frees the contract that
  // the row before it took. "rem dengin con" carries no number, yet it is dengin7 that must come
  // back open.
  const Case cases[] = {
      {"giv thorn con1", "thorn1", ContractState::held},   {"rem thorn con1", "thorn1", ContractState::open},
      {"giv thorn con7", "thorn7", ContractState::held},   {"rem thorn con7", "thorn7", ContractState::open},
      {"giv dengin con7", "dengin7", ContractState::held}, {"rem dengin con", "dengin7", ContractState::open},
  };
  for (const Case& c : cases) {
    word(c.word);
    EXPECT_EQ(contract_live(contract_index(c.contract)).state, static_cast<int>(c.state)) << c.word;
  }
  // The rows above ran before this line, so taking and freeing contracts doesn't rely on it; the
  // class is set for the listings that follow.
  player.class_name = "Trader";
  word("giv thorn con1");
  EXPECT_THAT(command("?contracts", {"1", "back"}), HasSubstr(" 5 barrels of thornwick herbs"));
  word("rem thorn con1");
  // Same question as before the removal, so the missing herbs line can only come from the contract
  // having been freed.
  EXPECT_THAT(command("?contracts", {"1", "back"}), Not(HasSubstr("thornwick herbs")));
}

TEST_F(ConsoleTradeWords, ThornOakLogsRaisesTheSupplyThatOpensThornwickContractSeven) {
  // contract_index serves both the live contracts and this table of terms, so the two must keep
  // the same order.
  const TradeContractTerms& thorn7 = trade_contract_terms()[static_cast<std::size_t>(contract_index("thorn7"))];
  // Checked before the word runs, to show that the raised supply, here 11, is what opens the
  // contract.
  EXPECT_FALSE(contract_available(thorn7));
  EXPECT_EQ(word("thorn oak logs"), "thorn oak logs given\n");
  EXPECT_EQ(supply(Supply::thornwick_oak_logs), 11);
  EXPECT_TRUE(contract_available(thorn7));
}

TEST_F(ConsoleTradeWords, TheFarmChecksPrintTheBoardsSuppliesAndTheMarketValues) {
  crop_sale_completion(Village::esora, wheat, false);
  // The supplies and demands are all given different numbers, so a check that printed the wrong
  // entry would show up in its text.
  supply(Supply::yarom_milk) = 7;
  supply(Supply::yarom_sheep_wool) = 8;
  demand(Demand::yarom_milk) = 151;
  demand(Demand::yarom_sheep_wool) = 149;
  demand(Demand::esora_wheat) = 152;
  // The barrels to sell fit a start of 1 with 2 added per word: wool, never given, stays at 1,
  // milk given once is 1 + 2 = 3, and wheat given twice is 1 + 2 + 2 = 5.
  for (std::string_view w : {"giv milk", "giv wheat", "giv wheat"}) word(w);
  struct Case {
    std::string_view word, text;
  };
  const Case cases[] = {
      {"fm check", "unsigned barrels milk to sell = 3\nbarrels milk to sell = 7\n"},
      {"fmm check", "market_price_modifier_farmer_milk_yarom = 151\n"},
      {"fw check", "unsigned barrels wool to sell = 1\nbarrels wool to sell = 8\n"},
      {"fww check", "market_price_modifier_farmer_wool_yarom = 149\n"},
      {"fe check",
       "unsigned barrels wheat to sell = 5\nbarrels wheat at esora = 2\nmarket_price_modifier_farmer_wheat_yarom = 152\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(word(c.word), c.text) << c.word;
}

// The result starts at 1, goes to 2 when the player declines, and returns to 1 when the caravan is
// brought out. Declining first is what makes the last check meaningful, since 1 is also the
// starting value.
TEST_F(ConsoleTradeWords, HResultFollowsTheLastRetrieval) {
  world.location = "town of tenate - inside stables";
  player.satoshi = 100;
  TraderCaravanRecord& caravan = trader_caravans[0];
  // The caravan must be both owned and stabled, with its stable in the same town as the player's
  // location, for the retrieval to be offered.
  caravan.owned = caravan.stabled = 2;
  caravan.location = "at tenate stables";
  EXPECT_EQ(word("h result"), "retr result = 1\n");
  command("retrieve caravan", {"no"});
  EXPECT_EQ(word("h result"), "retr result = 2\n");
  EXPECT_THAT(command("retrieve caravan", {"yes"}), HasSubstr("a stablehand brings basic trader caravan to you"));
  EXPECT_EQ(word("h result"), "retr result = 1\n");
}

TEST_F(ConsoleTradeWords, ThePlateWordsMoveTheArmourShopsFullPlateStock) {
  EXPECT_EQ(word("giv plate"), "plate given\n");
  // The three counts run together with no line break between them; the only newline comes after
  // the last.
  EXPECT_EQ(word("show plate"), "plate armour = 3plate gauntlets = 3plate helm = 3\n");
  for (std::string_view kind : {"full plate armour", "full plate gauntlets", "full plate helm"})
    EXPECT_TRUE(full_plate_in_stock(kind)) << kind;
  EXPECT_EQ(word("rem plate"), "plate removed\n");
  EXPECT_FALSE(full_plate_in_stock("full plate armour"));
  // Removal leaves the count at 1, not 0, so a bare test for nonzero would be the wrong way to ask
  // whether plate is in stock.
  EXPECT_EQ(shop_stock.full_plate_helm_stock, 1);
}

}  // namespace
