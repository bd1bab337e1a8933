// The farmer trader's stall: who and what must be there, the crop words, the offer's exact yes, pay and the market.
#include <gtest/gtest.h>

#include <string>

#include "character/training.h"
#include "farming/farm_state.h"
#include "farming/farmer_trade.h"
#include "farming/farming.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/value_limits.h"

namespace {

using harness::has;

// Plays the sale through typed lines and compares the screen, the purse, the wagon and the
// tallies, then calls the completion directly for other farmers' sales. Each test starts at
// Esora's market with the player, the trader and the wagon in one room, and moves one of them to
// reach a refusal. Tallies start at 1 in a new state, so a single counted sale shows as 2.
class FarmerTrade : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    at("esora village", "esora village - market place");
  }
  // Sets all three locations together because the stall compares both the trader's room and the
  // wagon's with the player's.
  static void at(std::string_view zone, std::string_view market) {
    world.zone = std::string(zone);
    world.location = farmer_trader.npc_room = farmer_wagon1.location = std::string(market);
  }
  // Runs the command on the given lines, then drains those it did not read, so that an unused
  // "yes" cannot answer the next call.
  std::string sell(std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends([] { sell_harvest(); });
    while (console.lines_left() > 0) console.read_line();
    return screen();
  }
};

TEST_F(FarmerTrade, TheTraderTheWagonAndTheCropsMustBeThere) {
  stock_of(herb).wagon_count = 10;
  world.zone = "esora village outskirts";
  // The outskirts are a different zone from the village, so no stall opens and neither typed line
  // gets a reply.
  EXPECT_EQ(sell({"herbs", "yes"}), "");
  world.zone = "esora village";
  farmer_trader.npc_room = "sleeping";
  EXPECT_EQ(sell({}), "There is no farmer trader here to buy your crops.\n");
  farmer_trader.npc_room = world.location;
  // With the trader back in place, the wagon's check is the next one that can refuse.
  farmer_wagon1.location = "esora farm1";
  EXPECT_EQ(sell({}), "You need your farmer's wagon here to sell your crops.\n");
  farmer_wagon1.location = world.location;
  stock_of(herb).wagon_count = 0;
  EXPECT_EQ(sell({}),
            "The trader leans on his stall and smiles:\n\"Morning, farmer! Got anything good for me today?\"\n\n"
            "Your farmers wagon is empty, nothing to sell today.\n\n");
}

TEST_F(FarmerTrade, OnlyTheListedWordsOfCropsInTheWagonAreTaken) {
  stock_of(potato).wagon_count = 4;
  stock_of(tomato).wagon_count = 3;
  // The word must match the crop's sale word exactly; "potatoes" does not, although potatoes are
  // on the wagon.
  std::string text = sell({"potatoes"});
  EXPECT_TRUE(has(text,
                  "potatos   - 2 sats each. You have 4.\nTomatoes   - 4 sats each. You have 3.\n\n"
                  "Type the crop name to sell, or back to leave.\n>"))
      << text;
  EXPECT_TRUE(has(text, "You don't have any of those to sell.\n")) << text;
  // Wheat is a crop the game sells, but the wagon holds none, so it gets the same refusal as an
  // unknown word.
  EXPECT_TRUE(has(sell({"wheat"}), "You don't have any of those to sell.\n"));
  EXPECT_TRUE(has(sell({"back"}), "You give the trader a nod and head back to your wagon.\n"));
  // The crop word is trimmed and lower-cased before the comparison, while the capital in "Yes" is
  // enough to decline. The offer is 3 * 4 = 12 sats.
  text = sell({" TOMATOES ", "Yes"});
  EXPECT_TRUE(has(text, "I see you have 3 tomatoes to sell me.\nI can pay you 12 sats for them all.\n")) << text;
  EXPECT_EQ(stock_of(tomato).wagon_count, 3) << "only an exact yes sells";
  EXPECT_EQ(player.satoshi, 0u);
}

TEST_F(FarmerTrade, EachVillagePaysItsOwnPrice) {
  struct Case {
    std::string_view zone, market, word;
    Crop crop;
    int count;
    std::uint64_t paid;
    int experience;
  };
  // The same 7 carrots bring 7 * 3 = 21 in Yarom and 7 * 2 = 14 in Esora. Experience is half the
  // count rounded down, so 7 give 3 and 1 gives 0.
  const Case cases[] = {
      {"yarom village", "yarom village - market square", "carrots", carrot, 7, 21, 3},
      {"esora village", "esora village - market place", "carrots", carrot, 7, 14, 3},
      {"esora village", "esora village - market place", "herbs", herb, 10, 30, 5},
      {"yarom village", "yarom village - market square", "tomatoes", tomato, 1, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paid);
    at(c.zone, c.market);
    // Cleared for each case, so the checks see one sale's pay and experience instead of a running
    // total.
    player.satoshi = 0;
    player.experience = 0;
    stock_of(c.crop).wagon_count = c.count;
    const std::string text = sell({c.word, "yes"});
    EXPECT_TRUE(has(text, "The trader accepts your signed contract and hands you a bag of satoshi.\n")) << text;
    EXPECT_EQ(player.satoshi, c.paid);
    EXPECT_EQ(player.experience, c.experience);
    EXPECT_EQ(stock_of(c.crop).wagon_count, 0);
  }
  // One sale each took these two tallies from 1 to 2, each in its own village's row.
  EXPECT_EQ(farms.crop_sale_tally[static_cast<std::size_t>(Village::yarom)][carrot], 2);
  EXPECT_EQ(farms.crop_sale_tally[static_cast<std::size_t>(Village::esora)][herb], 2);
}

// A payout the purse cannot hold whole is not made: the crops stay on the wagon; one that fills it is made.
TEST_F(FarmerTrade, APayoutThePurseCannotHoldWholeLeavesTheCropsOnTheWagon) {
  const std::uint64_t herb_price = 3;
  // The load costs 300 sats, so a room of 299 is the closest miss: a partial payment would show up
  // in the purse check.
  for (const std::uint64_t room : {std::uint64_t{0}, 100 * herb_price - 1}) {
    SCOPED_TRACE(room);
    player.satoshi = money_limit - room;
    stock_of(herb).wagon_count = 100;
    EXPECT_TRUE(has(sell({"herbs", "yes"}),
                    "The trader frowns: your purse cannot hold that much more; the crops stay on your wagon.\n"));
    EXPECT_EQ(player.satoshi, money_limit - room);
    EXPECT_EQ(stock_of(herb).wagon_count, 100);
  }
  // Leaves room for exactly 300, the largest sum that still fits, and the sale must fill the purse
  // to its limit.
  player.satoshi = money_limit - 100 * herb_price;
  stock_of(herb).wagon_count = 100;
  sell({"herbs", "yes"});
  EXPECT_EQ(player.satoshi, money_limit);
  EXPECT_EQ(stock_of(herb).wagon_count, 0);
  EXPECT_EQ(training.trading_training_value, 5) << "a twentieth of the units sold";
}

TEST_F(FarmerTrade, TheSeventhVegetableAtFourMovesTheMarket) {
  auto& tallies = farms.crop_sale_tally[static_cast<std::size_t>(Village::esora)];
  // Six vegetables are well past 4 and cucumber stands at 2. The first sale makes it 3 and nothing
  // moves; the second makes it 4 and completes the set.
  tallies = {10, 10, 10, 10, 10, 10, 2, 1, 1};
  crop_sale_completion(Village::esora, cucumber, false);
  EXPECT_EQ(tallies[cucumber], 3);
  EXPECT_EQ(farms.market_price_modifier_vegetables_esora, 150);
  crop_sale_completion(Village::esora, cucumber, false);
  // Each vegetable loses 3, so 10 becomes 7 and cucumber's 4 becomes 1. Herb and wheat keep their
  // 1, as they take no part.
  EXPECT_EQ(tallies, (std::array<int, crop_count>{7, 7, 7, 7, 7, 7, 1, 1, 1}));
  EXPECT_EQ(farms.market_price_modifier_vegetables_esora, 149);
  // Starts at the floor: the round lowers the factor to 49 and the limit brings it back to 50.
  farms.market_price_modifier_vegetables_esora = 50;
  tallies = {4, 4, 4, 4, 4, 4, 3, 1, 1};
  crop_sale_completion(Village::esora, cucumber, false);
  EXPECT_EQ(farms.market_price_modifier_vegetables_esora, 50);
}

TEST_F(FarmerTrade, AnotherFarmersSaleIsOnlySeenAtTheMarket) {
  // The set-up put the player in Esora, so this Yarom sale is tallied without any text.
  crop_sale_completion(Village::yarom, onion, false);
  EXPECT_EQ(screen(), "") << "the player is in Esora";
  EXPECT_EQ(text_state.injected_enter, 2);
  // Put back to 1 so that the later check proves the second sale sets it again.
  text_state.injected_enter = 1;
  // Turned on only after the first sale, whose silence would otherwise be broken by the debug
  // line.
  world.gm_mode = 1;
  crop_sale_completion(Village::esora, wheat, false);
  EXPECT_EQ(screen(),
            "You see a farmer chatting to a trader representative by a stall. \nHe signs some papers and "
            "then walks off.\nfarmer esora selling wheat complete\n");
  EXPECT_EQ(text_state.injected_enter, 2);
  EXPECT_EQ(farms.crop_sale_tally[static_cast<std::size_t>(Village::esora)][wheat], 1)
      << "Esora's wheat goes to its barrels";
  EXPECT_EQ(farms.crop_sale_tally[static_cast<std::size_t>(Village::yarom)][onion], 2);
}

}  // namespace
