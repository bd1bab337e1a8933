// Scripted visits to every kind of shop menu: the Thornwick store and alchemist, the Esu store, and the town shops,
// stalls and guilds reached through their room keys.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "farming/farm_state.h"
#include "items/items_state.h"
#include "tests/shop_session.h"
#include "trade/shop_menus.h"
#include "trade/shop_state.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/house_furniture.h"
#include "world/item_pools.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Plays scripted shop visits against the game's global state and checks the text printed, the
// satoshi left and the stock or ownership records changed. Each test prepares the globals, passes
// a list of typed lines to visit for a built room or to shop_at for a bare room key, and searches
// the returned text. Nothing is reset between two visits in one test, so money, stock and worn
// items carry over. The typed lines must match the questions exactly: a good refused before its
// price question takes no yes or no, and the next line is then read as a menu choice.
class ShopMenusSession : public ShopSession {
 protected:
  // The base setup runs first, so the 1000 satoshi set after it is what each test starts with. The
  // expected balances count down from that sum unless a test sets its own.
  void SetUp() override {
    ShopSession::SetUp();
    player.satoshi = 1000;
  }

  // A shop whose room is not built yet: only its key and area are set.
  std::string shop_at(std::string_view room, std::string_view zone, std::initializer_list<std::string_view> lines) {
    // Location and zone are separate globals and have to agree. The zone is copied from the
    // caller's argument and not worked out from the room key, so a wrong pair would go unnoticed
    // here.
    world.location = std::string(room);
    world.zone = std::string(zone);
    return play_at_noon(lines);
  }

  // Moves only the container's own record to the waist; no player field is touched. The result of
  // the lookup is dereferenced at once, so the id must exist in the containers table.
  static void wear_foraging_pouch() { find_by_id(containers, "foraging pouch 1a")->location = "waist"; }
};

// The second lantern is refused only after its price has been accepted, so the script needs a yes
// for both attempts. Only the first one is paid for: 1000 - 100 = 900. The unknown answer "what"
// then closes the menu with the storekeeper's nod.
TEST_F(ShopMenusSession, TheThornwickStoreSellsALanternOnceAndEndsAtAnUnknownAnswer) {
  const std::string text = visit("inside general store thornwick", {"buy items", "lantern", "yes", "1", "yes", "what"});
  EXPECT_THAT(text,
              HasSubstr("The storekeeper pulls out a small crate from under the bar:\n"
                        "I've got a few things for sale. What do you want to buy?\n"
                        "1. lantern Lights up dark areas, can hold 100 units of oil.\n2. oil 25 units of oil.\n"));
  EXPECT_THAT(text, HasSubstr("10. basic bed A basic bed for a house.\n"
                              "11. buy contract A contract normally reserved for traders.\n"
                              "Or say back to return to the conversation.\nYou have 1000 Satoshi.\n"
                              "Type your choice exactly as shown or type the corresponding number(e.g., 'lantern', "
                              "'back').\n"));
  EXPECT_THAT(text, HasSubstr(">You say: lantern\nThe storekeeper says: That will cost 100 satoshi."));
  EXPECT_THAT(text, HasSubstr(">You say: yes\nThe storekeeper places a lantern on the table before her: That'll light "
                              "your way in the dark. \nUse the command 'light lantern' or 'douse lantern' to use this "
                              "item.\n"));
  EXPECT_THAT(text, HasSubstr(">You say: yes\nThe storekeeper shakes his head apologetically and says: Sorry we're out "
                              "of stock on that one.\n>You say: what\nThe storekeeper nods at you.\n"));
  EXPECT_EQ(find_by_id(light_sources, "lantern 1a")->location, "inside general store thornwick");
  EXPECT_EQ(player.satoshi, 900u);
}

// While the wait is 5 the contract has no line in the list, and typing its name counts as an
// unknown answer that ends the visit. The bed's refusal, by contrast, comes without a question and
// leaves the menu open, which is why "buy contract" can follow it directly.
TEST_F(ShopMenusSession, TheHerbContractIsOfferedOnlyWhileItsWaitIsOverAndTheBedNeedsTheHouse) {
  herb_contract.herb_contract_wait = 5;
  std::string text = visit("inside general store thornwick", {"buy items", "basic bed", "buy contract"});
  EXPECT_THAT(text, Not(HasSubstr("11. buy contract")));
  EXPECT_THAT(text, HasSubstr(">You say: basic bed\nYou need to own a house to buy this item.\n>You say: buy contract\n"
                              "The storekeeper nods at you."));
  herb_contract.herb_contract_wait = 0;
  property_ownership.thornwick_house_owned = 2;
  // The first 10 is asked about and confirmed; the second is refused at once because the bed is
  // owned, so no yes follows it. The no answers the contract offer and returns to the menu, where
  // back ends the visit.
  text = visit("inside general store thornwick", {"buy items", "10", "yes", "10", "buy contract", "no", "back"});
  EXPECT_THAT(text, HasSubstr("That will cost 500 satoshi."));
  EXPECT_THAT(text, HasSubstr("The shopkeeper takes your money and then calls some assistants to help you carry the "
                              "bed to your house.\nCongratulations, you are now the proud owner of a basic bed.\n"));
  EXPECT_THAT(text, HasSubstr(">You say: 10\nYou already own a bed.\n"));
  EXPECT_THAT(text, HasSubstr("this contract generates.\nPress any key to continue . . . \n"));
  EXPECT_THAT(text,
              HasSubstr("The storekeeper asks: Do you accept this contract? Respond with yes or no.\n>You say: no\n"
                        "The storekeeper nods and says: maybe something else?\n"));
  // In these ownership fields 2 means yes and 1 means no, so a check for nonzero would be wrong.
  // The purchase sets both the owned and the placed flag and also moves the bed's furniture record
  // into the bedroom.
  EXPECT_EQ(property_ownership.bed_owned, 2);
  EXPECT_EQ(property_ownership.bed_placed, 2);
  EXPECT_EQ(house_bed.location, "thornwick house - bedroom");
  EXPECT_EQ(player.satoshi, 500u);
}

// A yes to the storekeeper's offer signs the herb contract and says so, pointing at the contracts book.
TEST_F(ShopMenusSession, AYesToTheHerbContractSignsItWithTheStorekeepersLines) {
  const std::string text = visit("inside general store thornwick", {"buy items", "11", "yes", "back"});
  EXPECT_THAT(text, HasSubstr("Do you accept this contract? Respond with yes or no.\n>You say: yes\n"
                              "The storekeeper nods at your signing and hands you the contract.\n"
                              "Use the command ?contracts to see your current contracts.\n"));
  // Each segment pairs a piece of text with a number, so this checks how the line is split into
  // runs as well as its words. The command name has to be a run of its own between two runs that
  // share a number.
  const std::vector<harness::Segment> signing = {
      {"The storekeeper nods at your signing and hands you the contract.\n", 11},
      {"Use the command ", 8},
      {"?contracts", 6},
      {" to see your current contracts.\n", 8},
  };
  const std::vector<harness::Segment> runs = console.runs();
  // The search succeeds only if the four segments stand next to each other in this order. The runs
  // are held in a local vector so that both iterators belong to the same container.
  EXPECT_NE(std::search(runs.begin(), runs.end(), signing.begin(), signing.end()), runs.end());
  EXPECT_EQ(herb_contract.herb_contract_state, 2);
}

// Oil is added up to the lantern's limit: 80 + 25 would be 105, but the lantern stops at 100. The
// first sale costs 20, leaving 980. The second still asks its question and reads a yes, yet takes
// no money because the lantern is full.
TEST_F(ShopMenusSession, LampOilFillsTheHeldLanternToItsTopAndAFullOneCostsNothing) {
  LightSourceRecord& lantern = *find_by_id(light_sources, "lantern 1b");
  lantern.location = "in main hand";
  lantern.oil = 80;
  player.main_hand = "lantern";
  std::string text = visit("inside general store thornwick", {"buy items", "oil", "yes", "oil", "yes", "back"});
  EXPECT_THAT(text, HasSubstr("To use - light lantern or douse lantern.\nYour lantern is full of oil.\n"
                              "Your lantern can hold up to 100 oil, and currently has 100 oil in it.\n"));
  EXPECT_THAT(text, HasSubstr(">You say: yes\nYour lantern is full of oil.\n>You say: back\n"));
  EXPECT_EQ(lantern.oil, 100);
  EXPECT_EQ(player.satoshi, 980u);
  // The shared pointer is cleared when the lantern leaves the hand, so the next visit does not
  // start with a light source left over from the first. The player's main hand still says
  // "lantern" while the record held there is now the glow orb.
  light_source1 = nullptr;
  lantern.location = "nowhere";
  find_by_id(light_sources, "glow orb 1a")->location = "in main hand";
  visit("inside general store thornwick", {"buy items", "oil", "yes", "back"});
  EXPECT_EQ(player.satoshi, 980u) << "a glow orb held as a lantern takes no oil and costs nothing";
  // With no lantern named in the hand, the refusal comes before the price question, so the script
  // goes straight from oil to back.
  player.main_hand = "nothing";
  text = visit("inside general store thornwick", {"buy items", "oil", "back"});
  EXPECT_THAT(text, HasSubstr("The storekeeper smiles and says: You need a lantern in your main or off hand so I can "
                              "pour some oil in.\n"));
}

// Covers two refusals at different moments. Without a worn pouch the herb is turned down before
// any question, while an exhausted stock is noticed only after the yes. The herb is accepted as a
// number, in lower case and with capitals.
TEST_F(ShopMenusSession, TheAlchemistSellsHerbsIntoTheWornPouchWhileHerStockLasts) {
  shop_stock.gloomwort_stock_thornwick = 2;
  std::string text = visit("alchemists interior thornwick", {"buy items", "gloomwort herbs", "back"});
  EXPECT_THAT(text, HasSubstr("The Alchemist waves at the herbs and scrolls scattered on her shelves:\n"
                              "I've got a few things for sale. What do you want to buy?\n"
                              "1. thornwick herbs Healthy herbs grown around the village.\n"));
  EXPECT_THAT(text, HasSubstr("7. rent workshop for the day Rent the alchemist workshop for the remainder of the day.\n"
                              "Type your choice exactly as shown or type the corresponding number(e.g., 'thornwick "
                              "herbs', '1').\nOr type back to exit dialogue.\n"));
  EXPECT_THAT(text, Not(HasSubstr("8. medium dried pinewort")));
  EXPECT_THAT(text, HasSubstr("The alchemist says: You need to be wearing a foraging pouch to buy these.\n"));
  wear_foraging_pouch();
  text = visit("alchemists interior thornwick", {"buy items", "2", "yes", "Gloomwort Herbs", "yes", "back"});
  EXPECT_THAT(text, HasSubstr("The alchemist says: That will cost 25 satoshi."));
  EXPECT_THAT(text, HasSubstr("The alchemist passes you some gloomwort, you place it in your foraging pouch.\n"));
  EXPECT_THAT(text, HasSubstr("The alchemist shakes their head: We have no more gloomwort to sell, try again "
                              "tomorrow.\n"));
  // A stock of 1 counts as sold out. Starting from 2, the first sale takes it to 1 for 25 satoshi,
  // and the second is refused with neither the stock nor the 975 satoshi changing.
  EXPECT_EQ(shop_stock.gloomwort_stock_thornwick, 1);
  EXPECT_EQ(player.satoshi, 975u);
}

// The price depends on both the buyer and the town. Gloomwort that costs 25 in the pouch test
// drops to 17 for a Trader with trading skill 10, and costs a Fighter without that skill 31 in
// Tenate. Answering no reads the price without spending money or stock.
TEST_F(ShopMenusSession, HerbPricesByArea) {
  wear_foraging_pouch();
  player.class_name = "Trader";
  player.skill_trading = 10;
  EXPECT_THAT(visit("alchemists interior thornwick", {"buy items", "2", "no", "back"}),
              HasSubstr("That will cost 17 satoshi."));
  player.class_name = "Fighter";
  player.skill_trading = 0;
  EXPECT_THAT(shop_at("town of tenate - herb shop interior", "town of tenate", {"buy items", "gloomwort", "no"}),
              HasSubstr("That will cost 31 satoshi."));
  EXPECT_THAT(shop_at("town of tenate - herb shop interior", "town of tenate", {"buy items", "3", "no"}),
              HasSubstr("That will cost 35 satoshi."));
}

// The two goods refuse at different points. A recipe already sold is turned down as soon as 4 is
// typed, so no yes follows it, whereas the pinewort asks its price first and reports the empty
// stock after the yes. Only the recipe is charged: 1000 - 80 = 920.
TEST_F(ShopMenusSession, EachRecipeIsSoldOnceAndThePinewortAnswersForAnEmptyStock) {
  // The pouch is put away from the waist, so this visit shows that neither the recipe nor the
  // pinewort question depends on wearing it.
  find_by_id(containers, "foraging pouch 1a")->location = "village square";
  const std::string text =
      visit("alchemists interior thornwick", {"buy items", "healing potion recipe", "yes", "4", "8", "yes", "back"});
  EXPECT_THAT(text, HasSubstr("The alchemist places an old alchemy recipe on the table before her: You can cook this "
                              "up in the workshop.\n"));
  EXPECT_THAT(text, HasSubstr(">You say: 4\nThe alchemist shakes their head: We only had the one of that to sell.\n"));
  EXPECT_THAT(text,
              HasSubstr(">You say: yes\nThe alchemist shakes their head: We have no more medium dried pinewort to "
                        "sell,\ntry again after someone has completed the local traders contract.\n"));
  EXPECT_EQ(find_by_id(recipes, "old alchemy recipe 1a")->location, "alchemists interior thornwick");
  EXPECT_EQ(player.satoshi, 920u);
}

// Renting is a command of its own, typed without opening the menu through "buy items". The rental
// sets the flag to 2 and costs 70, and the flag then stops a second request before its price
// question.
TEST_F(ShopMenusSession, TheWorkshopIsRentedOnceADayInTheAlchemistsShopOnly) {
  std::string text = visit("alchemists interior thornwick", {"rent workshop", "yes", "rent workshop"});
  EXPECT_THAT(text, HasSubstr("That will cost 70 satoshi."));
  EXPECT_THAT(text,
              HasSubstr("The alchemist takes your money and nods at you: Help yourself traveller, its yours until "
                        "we lock up for the night.\n"));
  EXPECT_EQ(workshop_rental.workshop_rented_today, 2);
  EXPECT_EQ(player.satoshi, 930u);
  // Looks for a second price question after the first one. If the first were missing, npos + 1
  // would wrap to 0 and this check would still pass, so it relies on the price expectation above
  // it.
  EXPECT_EQ(text.find("That will cost", text.find("That will cost") + 1), std::string::npos);
  text = visit("village square", {"rent workshop"});
  EXPECT_THAT(text, Not(HasSubstr("That will cost")));
}

// Camping supplies are refused before any question when no backpack is worn, so the 8 that follows
// is read as a menu choice and buys the chest.
TEST_F(ShopMenusSession, TheEsuStoreSellsTheChestAndCampingSuppliesNeedABackpackWorn) {
  property_ownership.thornwick_house_owned = 2;
  std::string text = shop_at("esu trading post - inside general store", "esu trading post",
                             {"buy items", "camping supplies", "8", "yes", "back"});
  EXPECT_THAT(text, HasSubstr("The storekeeper gestures at the shelves and cabinets around the store.:\n"
                              "I've got lots of things for sale. What would you like to buy?\n"));
  EXPECT_THAT(text, HasSubstr("The storekeeper says: You need a backpack to hold these in, ask again once you've "
                              "obtained one.\n"));
  EXPECT_THAT(text, HasSubstr("This storage chest will allow you to store your items safely.\n"));
  EXPECT_THAT(text, HasSubstr("The storekeeper tilts her head at you: Just ask if you need anything else.\n"));
  EXPECT_EQ(storage_rentals.storage_chest_owned, 2);
  EXPECT_EQ(storage_rentals.storage_chest_placed, 2);
  player.worn_back = "backpack";
  // Starts one below the limit of five. The first 7 is confirmed and raises the count from 4 to 5;
  // the second is refused without a question, so back is read by the menu.
  items_state.camping_supplies_count = 4;
  text = shop_at("esu trading post - inside general store", "esu trading post", {"buy items", "7", "yes", "7", "back"});
  EXPECT_THAT(text, HasSubstr("The storekeeper passes you some camping supplies, you place them in your backpack.\n"));
  EXPECT_THAT(text, HasSubstr(">You say: 7\nYou can't hold anymore of these.\n"));
  EXPECT_EQ(items_state.camping_supplies_count, 5);
}

// A good's number is fixed and does not close up when others are unlisted: here 16 comes straight
// after 13, and typing 14 gets a refusal that leaves the menu open. A no also returns to the menu,
// while a completed sale ends the visit.
TEST_F(ShopMenusSession, FullPlateIsListedFromTwoInStockAndOnlyANoKeepsTheShopOpen) {
  shop_stock.full_plate_helm_stock = 3;  // the signed contract takes one, and the second visit still finds two
  std::string text =
      shop_at("town of tenate - inside armour shop", "town of tenate", {"buy items", "14", "16", "no", "16", "yes"});
  EXPECT_THAT(text, HasSubstr("13. plate helm - A finely made plate helm. head worn\n"
                              "16. full plate helm - A complete finely made plate helm covering the face and neck. "
                              "head worn\n--------------------\n"));
  EXPECT_THAT(text, HasSubstr(">You say: 14\nThat item is not available.\n"));
  EXPECT_THAT(text, HasSubstr(">You say: 16\nThe shop clerk says: That will cost 100 satoshi."));
  EXPECT_THAT(text, HasSubstr(">You say: no\nThe shop clerk nods and says: maybe something else?\n>You say: 16\n"));
  EXPECT_THAT(text, HasSubstr(">You say: yes\nYou sign the contract the clerk presented to you.\n"
                              "The shop clerk places some full plate helm on a table before you:"));
  EXPECT_EQ(player.satoshi, 900u);
  EXPECT_EQ(shop_stock.helm_contract_signer, 1) << "the grant clears the player's signing";
  // One satoshi short of the price of 100. The shortage is reported after the yes, and the balance
  // must stay at 99.
  player.satoshi = 99;
  text = shop_at("town of tenate - inside armour shop", "town of tenate", {"buy items", "full plate helm", "yes"});
  EXPECT_THAT(text, HasSubstr("The shop clerk shakes their head: You don't have enough Satoshi for that.\n"));
  EXPECT_EQ(player.satoshi, 99u);
}

// Rank 5 is turned away before any list is shown, and rank 6 is the first that can buy.
TEST_F(ShopMenusSession, TheMerchantRoomsSellFromTraderRankSix) {
  guilds.trader_rank = 5;
  EXPECT_THAT(
      shop_at("town of orlan - traders guild merchant room", "town of orlan", {"buy items"}),
      HasSubstr("The shop assistant waves at you, but says: \"You need to be a higher rank to buy from me.\"\n"));
  guilds.trader_rank = 6;
  // Tries three spellings of one good. The listed form and the all lower case form both reach the
  // price question, but a capital on the second word is an unknown answer and ends the visit. The
  // alchemist, by contrast, accepts "Gloomwort Herbs".
  const std::string text = shop_at("town of orlan - traders guild merchant room", "town of orlan",
                                   {"buy items", "Elven longsword", "no", "elven longsword", "no", "Elven Longsword"});
  EXPECT_THAT(text, HasSubstr("2. Elven leather armour Elven leather armour is lightweight and incredibly strong.\n"
                              "body worn medium armour\n"));
  EXPECT_THAT(text, HasSubstr(">You say: elven longsword\nThe shopkeeper says: That will cost 4000 satoshi."));
  EXPECT_THAT(text, HasSubstr(">You say: Elven Longsword\nThe shop assistant waves at you.\n"));
  EXPECT_THAT(
      shop_at("town of tenate - traders guild merchant room", "town of tenate", {"buy items", "Mithril dagger"}),
      HasSubstr(">You say: Mithril dagger\nThe shop assistant waves at you.\n"));
}

// Unlike the menus that close on an unknown answer, this one asks again after "ring", so the
// script can go on to 7. Charisma, reputation and trading skill are all set because the expected
// 140 is the price for this particular customer.
TEST_F(ShopMenusSession, AJewellerKeepsAskingAndSellsAtTheWearablesPrice) {
  player.charisma = 32;
  player.char_bonus = 11;
  town_reputations.tenate_reputation = 50;
  player.skill_trading = 20;
  // Takes two of the rings out of stock so that the sale must pass over them and hand out 1c. Once
  // that one is sold, asking by name is refused without a question, and the balance is 1000 - 140
  // = 860.
  find_by_id(jewellery, "plain silver ring 1a")->location = "somewhere";
  find_by_id(jewellery, "plain silver ring 1b")->location = "somewhere";
  std::string text = shop_at("town of tenate - inside jewellers shop", "town of tenate",
                             {"buy items", "ring", "7", "yes", "Plain silver ring", "back"});
  EXPECT_THAT(text, HasSubstr("The jeweler greets you warmly and gestures at the display cases:\n"
                              "I've got some fine jewelry for sale. What would you like to buy?\n"
                              "1. silver leaf earrings - Delicate silver earrings shaped like leaves. ear worn\n"));
  EXPECT_THAT(text, HasSubstr(">You say: ring\nThe jeweler squints at you: Pick something proper, or say 'back'.\n"));
  EXPECT_THAT(text, HasSubstr("The shopkeeper says: That will cost 140 satoshi."));
  EXPECT_THAT(text, HasSubstr("The shopkeeper places a plain silver ring on the table before you:\n"
                              "A simple silver band, polished to a shine.\n"));
  EXPECT_THAT(text, HasSubstr(">You say: Plain silver ring\nThe shopkeeper shakes their head: We have no more plain "
                              "silver rings to sell.\n>You say: back\nThe shop clerk waves at you.\n"));
  EXPECT_EQ(find_by_id(jewellery, "plain silver ring 1c")->location, "town of tenate - inside jewellers shop");
  EXPECT_EQ(player.satoshi, 860u);
}

// The stall needs the trader to be in the same room as the player, and the room must be one that
// has a stall. The water barrel is refused before its question because the wagon is absent, so the
// 1 after it is a fresh choice.
TEST_F(ShopMenusSession, TheFarmStallOpensWhereTheTraderStands) {
  farmer_trader.npc_room = "esora village - market place";
  std::string text = shop_at("esora village - market place", "esora village",
                             {"buy items", "barrel of water", "1", "yes", "onion seeds"});
  EXPECT_THAT(text, HasSubstr("The trader greets you with a wave:\n\"Looking for anything to do with farms?\"\n"
                              "1. carrot seeds - A small pouch of seeds.\n"));
  EXPECT_THAT(text, HasSubstr("End dialogue and type sell harvest to sell any harvest you have.\n"));
  EXPECT_THAT(text,
              HasSubstr("The trader says: You need your farmers wagon here, ask again once you've got it here.\n"));
  EXPECT_THAT(text, HasSubstr("The trader passes you a small cloth pouch of carrot seeds.\n"));
  EXPECT_THAT(text, HasSubstr(">You say: onion seeds\nThe trader shakes his head. \"I don't have that.\"\n"));
  // A seed purchase updates two fields of the crop's record: the count goes up by one and the
  // owned flag becomes 2.
  EXPECT_EQ(farms.crop_stock[carrot].seed_count, 1);
  EXPECT_EQ(farms.crop_stock[carrot].seeds_owned, 2);
  farmer_trader.npc_room = "sleeping";
  EXPECT_THAT(shop_at("esora village - market place", "esora village", {"buy items"}),
              HasSubstr("There is no one here to buy items from.\n"));
  // Trader and player are now together, but in a square that has no farm stall, so his presence
  // alone does not open the menu.
  farmer_trader.npc_room = "town of tenate - central square";
  EXPECT_THAT(shop_at("town of tenate - central square", "town of tenate", {"buy items"}),
              HasSubstr("There is no one here to buy items from.\n"));
}

// The expected text ends with the prompt straight after the last good, which proves that no
// closing hint is printed. The no returns to the menu, so x is read as a choice and gets the
// farewell.
TEST_F(ShopMenusSession, TheMystrelsTavernListsWithoutClosingLinesAndTheBarkeepWinks) {
  const std::string text =
      shop_at("town of orlan - mystrels tavern common room", "town of orlan", {"buy items", "mages tickle", "no", "x"});
  EXPECT_THAT(text, HasSubstr("The barkeep gestures at the shelves and barrels behind the bar.:\n"
                              "I've got lots of things for sale. What would you like to buy?\n"
                              "1. thornwick amber Very refreshing ale.\n2. mages tickle A sweet and fruity beverage.\n"
                              "3. todays stew Freshly made stew.\n>"));
  EXPECT_THAT(text, HasSubstr("The barkeep says: That will cost 8 satoshi."));
  EXPECT_THAT(text, HasSubstr(">You say: x\nThe barkeep winks at you.\n"));
}

// An unknown answer gets only the hint line again, with no remark from the clerk, and the menu
// stays open until back.
TEST_F(ShopMenusSession, TheDwarvenSmithsSayNothingToAnUnknownAnswerButHintAgain) {
  const std::string text =
      shop_at("dengin village - inside dwarven smiths", "dengin village", {"buy items", "axe", "back"});
  EXPECT_THAT(text, HasSubstr("7. plate mail gauntlets - Use these when accepting challenges. hands worn\n"));
  EXPECT_THAT(text,
              HasSubstr(">You say: axe\nType your choice exactly as shown or type the corresponding number "
                        "(e.g., 'dagger', 6, 'back').\n>You say: back\nThe dwarven clerk grunts at you: Until next "
                        "time.\n"));
}

// One visit runs three kinds of good through the same menu, each with its own yes: the skull, the
// seeds that go into the farm records, and the bandages. The full name "human skull" is needed;
// "skull" alone is unknown and ends the visit.
TEST_F(ShopMenusSession, TheRareItemsShopSellsSkullsSeedsAndBandagesReadyToUse) {
  HealingItemRecord& bandages = *find_by_id(healing_items, "elven bandages 1a");
  // Empties the bandages beforehand so that the final check can pass only if the sale itself
  // refills them to their maximum.
  bandages.uses = 0;
  const std::string text = shop_at("alysi village - inside rare items shop", "alysi village",
                                   {"buy items", "human skull", "yes", "Tomato seeds", "yes", "7", "yes", "skull"});
  EXPECT_THAT(text,
              HasSubstr("The storekeeper places a human skull on the table in front of you: Freshly polished, use "
                        "it well!\n"));
  EXPECT_THAT(text, HasSubstr("The shopkeeper passes you a small cloth pouch of tomato seeds.\n"));
  EXPECT_THAT(text, HasSubstr("The storekeeper places a elven bandages on the table in front of you: Freshly polished, "
                              "use it well!\n>You say: skull\nThe hooded storekeeper cackles at you: Talk soon "
                              "adventurer!\n"));
  EXPECT_EQ(bandages.location, "alysi village - inside rare items shop");
  EXPECT_EQ(bandages.uses, bandages.max_uses);
  EXPECT_EQ(farms.crop_stock[tomato].seed_count, 1);
}

TEST_F(ShopMenusSession, OnceTheCloakIsSoldTheOrlanShopNoLongerListsIt) {
  const std::string orlan = "town of orlan - inside dingo's general goods";
  EXPECT_THAT(shop_at(orlan, "town of orlan", {"buy items", "back"}),
              HasSubstr("11. thornwick cloak A cloak made from the finest materials in Thornwick.\n"));
  find_by_id(clothes, "thornwick cloak 1a")->location = "thornwick inn";
  const std::string text = shop_at(orlan, "town of orlan", {"buy items", "11"});
  EXPECT_THAT(text, Not(HasSubstr("thornwick cloak")));
  EXPECT_THAT(text, HasSubstr(">You say: 11\nThe shopkeeper nods at you.\n"));
}

// The two sell commands follow each other with no yes between them. If the first asked for
// confirmation, it would read the second command as its answer and the cloak would stay unsold.
TEST_F(ShopMenusSession, TheLanternAndTheCloakAreSoldWithoutTheQuestion) {
  // A held item is recorded in two places, the item's location and the player's hand field, so the
  // test sets both for the lantern and again for the cloak.
  find_by_id(light_sources, "lantern 1b")->location = "in off hand";
  player.off_hand = "lantern";
  ClothesRecord& cloak = *find_by_id(clothes, "thornwick cloak 1a");
  cloak.location = "in main hand";
  player.main_hand = "thornwick cloak";
  const std::string text = visit("inside general store thornwick", {"sell lantern", "sell thornwick cloak"});
  EXPECT_THAT(text, HasSubstr(">You sell your lantern for 50 satoshi.\n"));
  EXPECT_THAT(text, HasSubstr(">You sell your thornwick cloak for 2750 satoshi.\n"));
  EXPECT_THAT(text, Not(HasSubstr("Are you sure")));
  EXPECT_EQ(find_by_id(light_sources, "lantern 1b")->location, "nowhere");
  EXPECT_EQ(cloak.location, "nowhere");
  // 1000 + 50 for the lantern + 2750 for the cloak. Both sold records go back to "nowhere".
  EXPECT_EQ(player.satoshi, 3800u);
}

// A purchase that finds no row of its family for a menu's good would return without a word (a line left unread
// by a refusal is read by the next good).
TEST_F(ShopMenusSession, EveryGoodOfEveryMenuAnswersWhenChosen) {
  world.zone = "town of tenate";
  for (const ShopMenu* menu : shop_menus()) {
    for (const Good& good : menu->goods) {
      // Supplies one answer for a good that gets as far as its price question; a good that refuses
      // earlier leaves it unread.
      type("no");
      // Calls the purchase directly with the good's own stock argument, bypassing the list and its
      // choice matching, so goods that are currently unlisted are tried as well. The wrapper ends
      // the call if the good asks for more input than was typed.
      run_until_input_ends([&] { good.buy(good.stock); });
      EXPECT_NE(screen(), "") << menu->id << " " << good.word;
    }
  }
}

// Adds a helper for guild rooms, whose keys begin with the name of their village.
class FarmersGuildSession : public ShopMenusSession {
 protected:
  std::string at_guild(std::string_view guild, std::initializer_list<std::string_view> lines) {
    // The zone is the part of the key before " -": "esora village - inside farmers guild" gives
    // "esora village". A key without that mark would be used whole as the zone, since find then
    // returns npos.
    return shop_at(guild, guild.substr(0, guild.find(" -")), lines);
  }
};

constexpr std::string_view esora_guild = "esora village - inside farmers guild";
constexpr std::string_view yarom_guild = "yarom village - inside farmers guild";

// Reputation 9 is refused before the price is quoted and 10 is enough. The sale takes 12000 of the
// 20000 satoshi and hands over the Old Oak farm along with the house. Asking again is refused
// because the house is already owned.
TEST_F(FarmersGuildSession, TheFarmhouseIsSoldAtTheGuildPriceFromReputationTen) {
  player.satoshi = 20000;
  town_reputations.esora_reputation = 9;
  std::string text = at_guild(esora_guild, {"buy farmhouse"});
  EXPECT_THAT(text, HasSubstr("Your Esora reputation is not high enough to be considered for this purchase.\n"
                              "You need an Esora reputation of 10, currently you have 9\n"
                              "The farmer nods at you: Happy harvests.\n"));
  town_reputations.esora_reputation = 10;
  text = at_guild(esora_guild, {"buy farmhouse", "yes"});
  EXPECT_THAT(text, HasSubstr("The farmers guild clerk beams at you: We would be delighted to welcome you to Esora, \n"
                              "purchasing the farmhouse will only cost you 12000 satoshi. Would you like it?\n"
                              "Respond with yes or no.\n"));
  EXPECT_THAT(text, HasSubstr("tell me buy extra field, you can have an extra two fields at this time.\n"
                              "The farmer nods at you: Happy harvests.\n"));
  EXPECT_EQ(property_ownership.esora_farmhouse_owned, 2);
  EXPECT_EQ(property_ownership.old_oak_farm_owned, 2);
  EXPECT_EQ(player.satoshi, 8000u);
  EXPECT_THAT(at_guild(esora_guild, {"buy farmhouse"}), HasSubstr("You already own this farmhouse.\n"));
}

// The customer has the charisma, bonus and trading skill used in the jeweller test, with the
// Trader class added. A change to any of these inputs may move the expected 5360.
TEST_F(FarmersGuildSession, ATraderWithHighCharismaPaysFiveThousandThreeHundredAndSixty) {
  player.satoshi = 20000;
  player.charisma = 32;
  player.char_bonus = 11;
  player.skill_trading = 20;
  player.class_name = "Trader";
  town_reputations.yarom_reputation = 10;
  EXPECT_THAT(at_guild(yarom_guild, {"buy farmhouse", "no"}),
              HasSubstr("will only cost you 5360 satoshi. Would you like it?\n"));
}

// The stable's checks run in a fixed order: farmhouse ownership, then money, then reputation.
// Without the farmhouse the prompt simply returns, while a later refusal adds the clerk's
// farewell. Esora's reputation is never raised here, yet the reply is about money.
TEST_F(FarmersGuildSession, TheStableAsksForMoneyBeforeReputationAndFieldsNeedTheFarmhouse) {
  player.satoshi = 3499;
  EXPECT_THAT(at_guild(esora_guild, {"buy farm stable"}),
              HasSubstr("You need to own the Esora farmhouse to purchase the "
                        "farm stable.\n>"));
  EXPECT_THAT(at_guild(esora_guild, {"buy extra field"}), HasSubstr("You need to own the Esora farmhouse to buy an "
                                                                    "extra field.\n>"));
  property_ownership.esora_farmhouse_owned = 2;
  EXPECT_THAT(
      at_guild(esora_guild, {"buy farm stable"}),
      HasSubstr("You do not have enough money to purchase the stable.\nThe clerk nods at you: Happy harvests.\n"));
  property_ownership.yarom_farmhouse_owned = 2;
  // Money is checked twice. 4000 is enough to be quoted a price, but low charisma raises that
  // price to 4725, so after the yes the buyer is 725 short and the stable's flag stays at 1.
  player.satoshi = 4000;
  town_reputations.yarom_reputation = 20;
  player.charisma = 0;
  player.char_bonus = -7;
  const std::string text = at_guild(yarom_guild, {"buy farm stable", "yes"});
  EXPECT_THAT(text, HasSubstr("The mayor gives you a big smile: We would be very happy to welcome you to Yarom, \n"
                              "purchasing the stable will only cost you 4725 satoshi."));
  EXPECT_THAT(text, HasSubstr(">You say: yes\nYou do not have enough money to purchase the stable.\n"
                              "The clerk nods at you: Gods bless ya crops!\n"));
  EXPECT_EQ(property_ownership.yarom_farm_stable_owned, 1);
}

// With the farmhouse and both Yarom fields owned there is nothing left to sell, so the clerk
// declines without quoting a price.
TEST_F(FarmersGuildSession, NoMoreFieldsAndTheCommandsElsewhere) {
  property_ownership.yarom_farmhouse_owned = 2;
  property_ownership.willowshade_farm_owned = 2;
  property_ownership.sunbeam_farm_owned = 2;
  EXPECT_THAT(at_guild(yarom_guild, {"buy extra field"}),
              HasSubstr("The farmer guild clerk shakes his head: We do not have any more fields for sale.\n"
                        "The clerk nods at you: Gods bless ya crops!\n"));
  const std::string text = visit("village square", {"buy farmhouse", "buy farm stable"});
  // The doubled prompt is part of the check: one prompt with nothing printed after it, then the
  // refusal at the next.
  EXPECT_THAT(text, HasSubstr(">>You can't do that here.\n"));
}

}  // namespace
