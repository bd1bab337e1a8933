// The granted services: the dispensary's three medipacks, the herb contract's refusal and restock, the rank reward.
#include "trade/granted_services.h"
#include "trade/shop_state.h"

#include <string>

#include "tests/harness/turn_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

class GrantedServices : public harness::TurnTest {
 protected:
};

// Two medipacks are placed in use so that the third is the one issued, which brings the count to
// the limit for the second turn.
TEST_F(GrantedServices, TheDispensaryReissuesTheUsedMedipackAndRefusesAtThree) {
  world.location = "medical bay";
  find_by_id(healing_items, "medipack 1a")->location = "backpack 1a";
  find_by_id(healing_items, "medipack 1b")->location = "medical bay";
  HealingItemRecord& third = *find_by_id(healing_items, "medipack 1c");
  std::string text = play_turns({"pay medical dispensary"});
  EXPECT_NE(text.find("out pops a medipack onto a table.\n"), std::string::npos) << text;
  EXPECT_EQ(third.location, "medical bay");
  EXPECT_EQ(third.issued, 1);
  // A turn at the dispensary takes one minute. The refused turn below takes one as well, so the
  // clock then reads 2.
  EXPECT_EQ(calendar.clock_minutes, 1);
  text = play_turns({"pay medical dispensary"});
  EXPECT_NE(text.find("Max amount of medical packs existing, use one up before using the dispensary.\n"),
            std::string::npos)
      << text;
  // The limit must answer before the search for a free record, whose own failure line starts with
  // ERROR.
  EXPECT_EQ(text.find("ERROR"), std::string::npos);
  EXPECT_EQ(calendar.clock_minutes, 2);
}

// Away from the medical bay the row's location test keeps the routine from running, so neither its
// text nor a change to the spare record may appear.
TEST_F(GrantedServices, TheDispensaryAnswersOnlyInTheMedicalBay) {
  world.location = "village square";
  const std::string text = play_turns({"pay medical dispensary"});
  EXPECT_EQ(text.find("medipack"), std::string::npos) << text;
  EXPECT_EQ(find_by_id(healing_items, "medipack 1c")->location, "nowhere");
}

// A signed contract alone is not enough. The refusal must leave the state at 2, so that the player
// can come back with the herbs.
TEST_F(GrantedServices, TheHerbContractIsSignedAndWithoutTheHerbsRefused) {
  sign_herb_contract();
  EXPECT_EQ(herb_contract.herb_contract_state, 2);
  screen();
  world.location = "inside general store thornwick";
  const std::string text = play_turns({"complete thornwick contract"});
  EXPECT_NE(text.find("You do not have all the items to complete the contract.\n"), std::string::npos) << text;
  EXPECT_EQ(herb_contract.herb_contract_state, 2);
  EXPECT_EQ(calendar.clock_minutes, 2);
}

// Calls the delivery directly, which skips the herb and contract checks in
// complete_thornwick_contract, so no herbs need to be set up.
TEST_F(GrantedServices, TheDeliveryRewardsAsTheLineSaysAndRestocksTheAlchemistToFive) {
  herb_contract.herb_contract_state = 2;
  shop_stock.alchemist_pinewort_stock = 4;
  // One stock starts below the cap and one above it: 4 + 2 and 8 + 2 must both end at 5.
  shop_stock.alchemist_mistbloom_stock = 8;
  player.satoshi = 10;
  town_reputations.thornwick_reputation = 199;
  deliver_herb_contract();
  EXPECT_NE(screen().find("You have earned 250 exp, 300 satoshi and some trader skill.\n"), std::string::npos);
  // The fee is added to what the purse held: 10 + 300. The reputation below likewise goes from 199
  // to 204, with no stop at 200.
  EXPECT_EQ(player.satoshi, 310u);
  EXPECT_EQ(herb_contract.herb_contract_state, 1);
  EXPECT_EQ(herb_contract.herb_contract_wait, 5);
  EXPECT_EQ(town_reputations.thornwick_reputation, 204);
  EXPECT_EQ(shop_stock.alchemist_pinewort_stock, 5);
  EXPECT_EQ(shop_stock.alchemist_mistbloom_stock, 5);
  for (int day = 0; day < 5; ++day) count_down_herb_contract_wait();
  EXPECT_EQ(herb_contract.herb_contract_wait, 0);
  // A sixth call checks that the wait stays at 0 and does not go negative.
  count_down_herb_contract_wait();
  EXPECT_EQ(herb_contract.herb_contract_wait, 0);
}

TEST_F(GrantedServices, TheStatueRewardsARankOfFiveAndLeavesAHeldWalletInTheHand) {
  world.location = "village outskirts";
  // Farmer rank is not among the ranks the reward looks at, so even 9 must be refused; a rogue
  // rank of 5 is then enough by itself.
  guilds.farmer_rank = 9;
  std::string text = play_turns({"claim reward"});
  EXPECT_NE(text.find("You are not high enough rank to claim this reward.\n"), std::string::npos) << text;
  guilds.rogue_rank = 5;
  text = play_turns({"claim reward"});
  EXPECT_NE(text.find("Congratulations. A bitcoin wallet has appeared.\n"), std::string::npos) << text;
  JunkRecord& wallet = *find_by_id(junk_items, "bitcoin paper wallet 1a");
  EXPECT_EQ(wallet.location, "village outskirts");
  EXPECT_EQ(guilds.title_adventurer, 2);
  // The first claim put the wallet on the ground. Held in the hand, it must stay there when the
  // reward is claimed again.
  wallet.location = "in main hand";
  claim_rank_reward();
  EXPECT_EQ(wallet.location, "in main hand");
}

}  // namespace

namespace {

TEST_F(GrantedServices, TheGnomeMapsTheNorthernWoodsOnlyWhereHeStands) {
  world.location = "village square";
  std::string text = play_turns({"talk to gnome"});
  EXPECT_NE(text.find("There is no gnome here to talk to.\n"), std::string::npos) << text;
  world.location = "northern woods edge";
  gnome.npc_room = world.location;
  // The answer is supplied before the call because talk_to_gnome reads it while it runs. A no must
  // leave the map at its starting value of 1.
  type({"no"});
  talk_to_gnome();
  EXPECT_EQ(gnome_map.northern_woods_map_unlocked, 1);
  type({"yes"});
  talk_to_gnome();
  EXPECT_EQ(gnome_map.northern_woods_map_unlocked, 2);
}

}  // namespace
