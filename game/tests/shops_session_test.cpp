// Scripted visits to the shops: the Thornwick smithy's menu and purchases, selling back, and the inn's food and drink.
#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/files.h"
#include "tests/shop_session.h"
#include "trade/prices.h"
#include "trade/shop_state.h"
#include "trade/trade.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"
#include "world/value_limits.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Plays typed lines through the turn loop in shop rooms, then checks the screen text, the purse,
// where the item records ended up and the saved stats file. Tests adjust the shared world records
// first and then call visit, which queues a look, sets the clock to 12:30 and runs until the input
// is used up. Nothing is reset between two visits in one test, so a later visit starts with the
// money, stock and items the earlier one left.
class ShopsSession : public ShopSession {
 protected:
  std::string stats_money() {
    const std::string stats = platform::read_file("brv-map-stats.txt").value_or("");
    const auto at = stats.find("Money / Satoshi = ");
    // If the money line is the last one and has no newline, find gives npos; npos - at is then a
    // huge count, which substr cuts off at the end of the text.
    return at == std::string::npos ? "<none>" : stats.substr(at, stats.find('\n', at) - at);
  }
};

TEST_F(ShopsSession, TheThornwickSmithySellsADaggerOntoItsTable) {
  // With no elven arrows the menu has no number 16, which is what makes the typed "16" below a
  // wrong choice.
  shop_stock.elven_arrow_stock = 0;
  const std::string text = visit("blacksmith interior", {"buy items", "16", "dagger", "no", "dagger", "yes", "back"});
  EXPECT_THAT(text, HasSubstr("The blacksmith nods towards the shelves filled with weapons and armour:\n"
                              "I've got a few things for buy. What do you want to buy?\n"
                              "1. rusty dagger - Old and rusty but still sharp enough.\n"
                              "2. dagger - A sharp blade for close combat.\n"));
  EXPECT_THAT(text, HasSubstr("10. dagger sheath - A sheath for dagger type weapons. waist worn\n"));
  // The numbers belong to the goods and do not close up: without the arrows the list goes from 15
  // straight to 17.
  EXPECT_THAT(text, HasSubstr("15. common quarrel - A common quarrel for light or heavy crossbows.\n17. quiver"));
  EXPECT_THAT(text, HasSubstr("17. quiver - Used to hold arrows and quarrels. shoulder worn\n"
                              "Or say back to return to the conversation.\nYou have 500 Satoshi.\n"
                              "Type your choice exactly as shown or type the corresponding number (e.g., 'dagger', 6, "
                              "'back').\n"));
  EXPECT_THAT(text, HasSubstr(">You say: 16\nThe blacksmith squints at you: Pick something proper, or say 'back'.\n"
                              "Type your choice exactly as shown or type the corresponding number (e.g., 'dagger', 6, "
                              "'back').\n"));
  // A no leads back to the choice and does not end the shopping, so the second "dagger" is typed
  // without another "buy items".
  EXPECT_THAT(text,
              HasSubstr(">You say: dagger\nThe shopkeeper says: That will cost 120 satoshi. Would you like it? "
                        "Respond with yes or no.\n>You say: no\nThe shopkeeper nods and asks: something else?\n"));
  EXPECT_THAT(text, HasSubstr(">You say: yes\nThe shopkeeper places a dagger on the table in front of you and says;\n"
                              "A well forged dagger, may it serve you well.\n>You say: back\n"
                              "The blacksmith nods at you.\n"));
  // One dagger was paid for and the declined one cost nothing: 500 - 120 = 380.
  EXPECT_EQ(player.satoshi, 380u);
  EXPECT_EQ(find_by_id(weapons, "dagger 1a")->location, "armoury");
  // A purchase puts an existing record in the shop's room and not in the player's hand; here that
  // is 1b, while 1a is in the armoury.
  EXPECT_EQ(find_by_id(weapons, "dagger 1b")->location, "blacksmith interior");
  EXPECT_EQ(stats_money(), "Money / Satoshi = 380");
}

// Both visits share one world, so the stock count is the only thing set differently between them.
TEST_F(ShopsSession, ElvenArrowsAreListedWhileInStock) {
  shop_stock.elven_arrow_stock = 0;
  EXPECT_THAT(visit("blacksmith interior", {"buy items", "back"}), Not(HasSubstr("elven arrow")));
  shop_stock.elven_arrow_stock = 3;
  EXPECT_THAT(visit("blacksmith interior", {"buy items", "back"}),
              HasSubstr("16. elven arrow - A finely crafted arrow with a sharp elven steel head.\n17. quiver"));
}

TEST_F(ShopsSession, TheThirdDaggerIsTheLastAndDamageIsMended) {
  // Moving 1a and 1b away leaves 1c as the dagger the shop can still sell.
  find_by_id(weapons, "dagger 1a")->location = "village square";
  find_by_id(weapons, "dagger 1b")->location = "village square";
  WeaponRecord& last = *find_by_id(weapons, "dagger 1c");
  // Worn down on purpose, so that the full durability checked below must come from the sale.
  last.durability = 10;
  // Enough for two daggers at 120 each, so the second refusal can't be about money.
  player.satoshi = 1000;
  // The second "2" gets no price question, so no "yes" follows it; "back" is the next line the
  // shop reads.
  const std::string text = visit("blacksmith interior", {"buy items", "2", "yes", "2", "back"});
  EXPECT_EQ(last.location, "blacksmith interior");
  EXPECT_EQ(last.durability, last.max_durability);
  EXPECT_THAT(text, HasSubstr(">You say: 2\nWe don't have anymore of those.\n>You say: back\n"));
}

TEST_F(ShopsSession, TooLittleMoneyIsSaidEvenAfterANo) {
  player.satoshi = 50;
  // The purse of 50 is below the price of 120, and the shortage is reported although the answer
  // was no.
  const std::string text = visit("blacksmith interior", {"buy items", "dagger", "no", "back"});
  EXPECT_THAT(text,
              HasSubstr(">You say: no\nThe shopkeeper shakes their head: You don't have enough Satoshi for that.\n"));
  EXPECT_EQ(player.satoshi, 50u);
}

TEST_F(ShopsSession, ABoughtDaggerIsPickedUpAndSoldBack) {
  const std::string text =
      visit("blacksmith interior", {"buy items", "dagger", "yes", "back", "get dagger", "sell dagger", "y"});
  EXPECT_THAT(text, HasSubstr("You pick up the dagger.\n"));
  EXPECT_THAT(text, HasSubstr("You are about to sell this item for 60 satoshi.\n"
                              "Are you sure you want to sell this item? (yes/no)\n"));
  EXPECT_THAT(text, HasSubstr("You sell your dagger for 60 satoshi.\n"));
  // The shop buys at half its own price: 500 - 120 + 60 = 440.
  EXPECT_EQ(player.satoshi, 440u);
  EXPECT_EQ(player.main_hand, "nothing");
  // A sold record goes to "nowhere" and not back to the armoury.
  EXPECT_EQ(find_by_id(weapons, "dagger 1b")->location, "nowhere");
  EXPECT_EQ(stats_money(), "Money / Satoshi = 440");
}

TEST_F(ShopsSession, ADeclinedSaleStillTakesItsTwoMinutesAndTheNextIsMade) {
  WeaponRecord& sword = *find_by_id(weapons, "longsword 1a");
  sword.location = "in main hand";
  player.main_hand = "longsword";
  player.main_hand_used = 1;
  player.satoshi = 0;
  // This visit only looks at the room, so that the arrival is over before the visit whose minutes
  // are checked.
  visit("blacksmith interior", {});
  const std::string text = visit("blacksmith interior", {"sell longsword", "n"});
  EXPECT_THAT(text, HasSubstr("You decide not to sell the item.\n"));
  // visit sets the clock to 12:30 before the queued look and sale run, so 32 means the two
  // together took two minutes.
  EXPECT_EQ(calendar.clock_minutes, 32);
  EXPECT_EQ(sword.location, "in main hand");
  // A capital Y is accepted too, and the earlier no has not blocked a later sale of the same
  // sword.
  visit("blacksmith interior", {"sell longsword", "Y"});
  EXPECT_EQ(player.satoshi, 200u);
  EXPECT_EQ(sword.location, "nowhere");
  EXPECT_THAT(visit("blacksmith interior", {"buy items", "back"}), HasSubstr("The blacksmith nods at you."));
}

// Near the top of the money a sale the purse cannot hold whole is refused before the question, and the item
// stays in the hand; one that fills the purse is made.
TEST_F(ShopsSession, ASaleNearTheTopOfTheMoneyStopsThere) {
  WeaponRecord& dagger = *find_by_id(weapons, "dagger 1a");
  dagger.location = "in main hand";
  player.main_hand = "dagger";
  player.main_hand_used = 1;
  // The dagger brings 60, so this purse would end one satoshi above the limit: money_limit - 59 +
  // 60.
  player.satoshi = money_limit - 59;
  const std::string text = visit("blacksmith interior", {"sell dagger", "y"});
  EXPECT_THAT(text, HasSubstr("Your purse cannot hold that much more, so you keep your dagger.\n"));
  EXPECT_THAT(text, Not(HasSubstr("You sell your dagger")));
  EXPECT_EQ(player.satoshi, money_limit - 59);
  EXPECT_EQ(dagger.location, "in main hand");
  EXPECT_EQ(player.main_hand, "dagger");
  // One satoshi less and the sale lands exactly on money_limit, which is still allowed.
  player.satoshi = money_limit - 60;
  EXPECT_THAT(visit("blacksmith interior", {"sell dagger", "y"}), HasSubstr("You sell your dagger for 60 satoshi.\n"));
  EXPECT_EQ(player.satoshi, money_limit);
}

TEST_F(ShopsSession, SellingRefusals) {
  find_by_id(weapons, "dagger 1a")->location = "in main hand";
  player.main_hand = "dagger";
  find_by_id(containers, "small pouch 1a")->location = "in off hand";
  // A load of 2 makes the pouch a container with things in it, which matters only for the last
  // refusal below.
  find_by_id(containers, "small pouch 1a")->load = 2;
  player.off_hand = "small pouch";
  const std::string text =
      visit("blacksmith interior", {"sell axe", "sell small pouch", "safe sale off", "sell dagger"});
  EXPECT_THAT(text, HasSubstr("You are not holding that item.\n"));
  EXPECT_THAT(text, HasSubstr("You can't sell that here.\n"));
  EXPECT_THAT(text, HasSubstr("Safe sale has been turned off.\n"));
  // With safe sale off the sale line follows the prompt directly: no question is asked, so no
  // answer is typed.
  EXPECT_THAT(text, HasSubstr(">You sell your dagger for 60 satoshi.\n"));
  // world.location still holds the smithy from the visit above. With mohrt in the room the same
  // pouch is refused for its load and no longer for the place.
  mohrt.npc_room = world.location;
  EXPECT_THAT(visit("blacksmith interior", {"sell small pouch"}),
              HasSubstr("You can't sell a container that still has items in it.\n"));
}

TEST_F(ShopsSession, TheInnsStewWaitsAndFillsAndTheAleFollowsReputation) {
  player.satoshi = 100;
  const std::string text = visit("thornwick inn", {"buy items", "todays stew", "yes", "", "todays stew", "back"});
  EXPECT_THAT(text, HasSubstr("The innkeeper says: That will cost 14 satoshi."));
  EXPECT_THAT(text, HasSubstr("Eating a hearty meal..........\n"));
  EXPECT_THAT(text, HasSubstr("You are too full to eat anymore, after a good sleep you will have space again.\n"));
  // The wait covers one meal; the second stew is refused without a wait or a charge, leaving 100 -
  // 14 = 86.
  EXPECT_EQ(waited_ms(), 13000);
  EXPECT_EQ(player.satoshi, 86u);
  // The stew lifts health from the fixture's 20 to health_max, which is 30.
  EXPECT_EQ(player.health, 30);
  EXPECT_EQ(stats_money(), "Money / Satoshi = 86");
  EXPECT_THAT(visit("thornwick inn", {"buy items", "3", "no", "back"}), HasSubstr("That will cost 4 satoshi."));
  // Answering no keeps the purse out of it: between the two visits only the reputation is changed,
  // and the price falls from 4 to 3.
  town_reputations.thornwick_reputation = 1;
  EXPECT_THAT(visit("thornwick inn", {"buy items", "3", "no", "back"}), HasSubstr("That will cost 3 satoshi."));
}

TEST_F(ShopsSession, AnAleIsPouredAndDrunkInRealTime) {
  player.satoshi = 10;
  const std::string text = visit("thornwick inn", {"buy items", "thornwick amber", "yes", "", "back"});
  EXPECT_THAT(text, HasSubstr("The innkeeper smiles at you and says: Best ale around, enjoy!\n"));
  EXPECT_THAT(text, HasSubstr("Drinking......\n"));
  EXPECT_EQ(waited_ms(), 7000);
  EXPECT_EQ(player.drunk_counter, 1);
  // Health rises by 4 from the fixture's 20, and the ale costs 4 of the 10 satoshi.
  EXPECT_EQ(player.health, 24);
  EXPECT_EQ(player.satoshi, 6u);
}

TEST_F(ShopsSession, NoShopHere) {
  EXPECT_THAT(visit("village square", {"buy items"}), HasSubstr(">There is no one here to buy items from.\n"));
}

}  // namespace
