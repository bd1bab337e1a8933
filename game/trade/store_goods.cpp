// The general stores' own goods and the counters' services: the lantern and its oil, the spellbook, camping
// supplies, the herb contract and the alchemist's workshop for the day.
#include <string>

#include "character/training.h"
#include "items/items_state.h"
#include "people/speech.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "trade/granted_services.h"
#include "trade/prices.h"
#include "trade/purchases.h"
#include "trade/stock.h"
#include "trade/trade.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

constexpr std::string_view storekeeper = "The storekeeper";

// Any answer that said_yes does not accept counts as a refusal. True means the speaker has already
// replied, so the caller only has to return.
bool declined(std::string_view answer, std::string_view speaker) {
  if (said_yes(answer)) return false;
  print(dye_light_aqua(std::string(speaker) + " nods and says: "), "maybe something else?\n");
  return true;
}

// The current light source becomes the last lantern held in a hand, 1c before 1b before 1a.
void bind_held_lantern() {
  for (std::string_view id : {"lantern 1a", "lantern 1b", "lantern 1c"}) {
    // There is no break, so a later match overwrites an earlier one: with 1a in one hand and 1b in
    // the other, 1b ends up as the light source.
    LightSourceRecord* lantern = find_by_id(light_sources, id);
    if (lantern != nullptr && (lantern->location == "in main hand" || lantern->location == "in off hand")) {
      light_source1 = lantern;
    }
  }
}

// True, after saying so and topping the oil at 100, when the lantern is full.
bool check_lantern_full(LightSourceRecord& lantern) {
  // Serves both before a sale, to turn away a full lantern, and after pouring, to cut the
  // overflow: 90 + 25 gives 115, which comes back to 100.
  if (lantern.oil < 100) return false;
  print(dye_light_aqua("Your lantern is full of oil.\n"));
  lantern.oil = 100;
  return true;
}

}  // namespace

void buy_lantern(std::string_view) {
  LightSourceRecord* lantern = find_by_id(light_sources, "lantern 1a");
  // Each sale sets base_price before calling offer_store_price, and reads current_price for
  // payment checks and training only afterwards. The 100 stands in when the lantern has no record.
  shop_prices.base_price = lantern == nullptr ? 100 : lantern->value;
  const std::string answer = offer_store_price();
  // Stock is tested only after the price has been offered, so a refusal gets the usual reply and
  // any other answer hears that the lantern is gone. Nothing is paid on either path. The null test
  // must come first, as the location is read through the pointer.
  if (lantern == nullptr || lantern->location != "nowhere") {
    if (declined(answer, storekeeper)) return;
    print(dye_light_aqua("The storekeeper shakes his head apologetically and says"),
          ": Sorry we're out of stock on that one.\n");
    return;
  }
  if (!offer_taken(answer, storekeeper, "his")) return;
  pay_store_price();
  // Moving the lantern out of "nowhere" also marks it as sold, so the next purchase takes the out
  // of stock branch above.
  lantern->location = world.location;
  train_trading_on_buy(shop_prices.current_price);
  print(dye_light_aqua("The storekeeper places a lantern on the table before her"),
        ": That'll light your way in the dark. \n",
        dye_grey("Use the command 'light lantern' or 'douse lantern' to use this item.\n"));
}

void buy_lamp_oil(std::string_view) {
  // This looks at the names the hands hold, while bind_held_lantern goes by the locations of the
  // lantern records, so passing here does not yet say which record gets the oil.
  if (player.main_hand != "lantern" && player.off_hand != "lantern") {
    print(dye_light_aqua("The storekeeper smiles and says"),
          ": You need a lantern in your main or off hand so I can pour some oil in.\n");
    return;
  }
  // The price is the same however much room is left: a lantern at 90 pays for 25 units and gains
  // 10.
  shop_prices.base_price = 20;
  if (declined(offer_store_price(), storekeeper)) return;
  bind_held_lantern();
  // A "lantern" in hand that is none of the three lanterns binds nothing: there is nothing to pour into.
  if (light_source1 == nullptr) return;
  LightSourceRecord& lantern = *light_source1;
  // Comes before the payment, so a full lantern costs nothing.
  if (check_lantern_full(lantern)) return;
  if (!can_pay(shop_prices.current_price)) {
    print(dye_light_aqua("The storekeeper shakes his head"), ": You don't have enough Satoshi for that.\n");
    return;
  }
  pay_store_price();
  lantern.oil += 25;
  print(
      "The storekeeper holds your lantern by a tap in a larger barrel and carefully pours some oil from it to your "
      "lantern.\nThe storekeeper then says",
      dye_light_aqua(": This should suffice to light your lantern for a little while.\n"), dye_grey("To use - "),
      dye_yellow("light lantern"), dye_grey(" or "), dye_yellow("douse lantern"), dye_grey(".\n"));
  // Called for its effect, with the result ignored: it caps the oil at 100 before the amount is
  // printed. From 75 the lantern lands on exactly 100 and is reported full; from 50 it reaches 75
  // and nothing is said.
  check_lantern_full(lantern);
  print(dye_grey("Your lantern can hold up to 100 oil, and currently has "), lantern.oil, dye_grey(" oil in it.\n"));
}

void buy_thornwick_spellbook(std::string_view) {
  const ItemKindRow* kind = stock_kind("thornwick spellbook");
  // Only the first instance is ever sold. Once it has left "nowhere", first_in_stock gives -1 or a
  // later letter, and both end here.
  if (kind == nullptr || first_in_stock(*kind) != 0) {
    print(
        "We only had one thornwick spellbook, if its lost then its gone to the wind, hope you remembered the spells "
        "you learned.\n");
    return;
  }
  shop_prices.base_price = instance_value(*kind, 0);
  if (!offer_taken(offer_store_price(), storekeeper)) return;
  pay_store_price();
  print(dye_light_aqua("The storekeeper places an old leatherboud spellbook on the table before him.\n"));
  hand_over(*kind, 0);
  train_trading_on_buy(shop_prices.current_price);
}

void buy_camping_supplies(std::string_view) {
  // Camping supplies are a plain counter rather than instances with a location. Testing for 5
  // before the sale lets a player with 4 buy one more and stop there.
  if (items_state.camping_supplies_count >= 5) {
    print("You can't hold anymore of these.\n");
    return;
  }
  const ContainerRecord* backpack = find_by_id(containers, "backpack 1a");
  // The record is needed only for its name: what counts is that the item worn on the back bears
  // the same name as backpack 1a.
  if (backpack == nullptr || player.worn_back != backpack->name) {
    print(dye_light_aqua("The storekeeper says: "),
          "You need a backpack to hold these in, ask again once you've obtained one.\n");
    return;
  }
  shop_prices.base_price = 100;
  if (!offer_taken(offer_store_price(), storekeeper)) return;
  pay_store_price();
  print(dye_light_aqua("The storekeeper passes you some camping supplies, you place them in your backpack.\n"));
  ++items_state.camping_supplies_count;
  train_trading_on_buy(shop_prices.current_price);
}

void offer_herb_contract(std::string_view) {
  print(dye_light_aqua("The storekeeper says: "),
        "This contract would normally be kept for a member of the traders guild.\n"
        "But since they have not been around for a while I am willing to let you have a crack at it.\n"
        "To complete this contract you need 5 pinewort from the northern woods and 5 mistbloom from\n"
        "the eastern woods. Once you have the items come back here and ",
        dye_yellow("complete thornwick contract"),
        ".\nYou will then be rewarded and the local alchemist will have a bit more stock.\n",
        dye_grey("This contract will not be available again until 5 ingame days have passed after it has been\n"
                 "completed. The alchemist can only have 5 maximum units of the new stock that completion of\n"
                 "this contract generates.\n"));
  // Holds the long text on screen until a key is pressed, before the question is put.
  platform::console().wait_key();
  print(dye_light_aqua("The storekeeper asks: "), "Do you accept this contract?", dye_grey(" Respond with"),
        dye_yellow(" yes "), dye_grey("or"), dye_yellow(" no"), dye_grey(".\n"));
  // Signing costs nothing and is the only step that changes state, so a refusal leaves the
  // contract as it was.
  if (declined(player_said(), storekeeper)) return;
  sign_herb_contract();
}

void rent_alchemy_workshop() {
  // Only the value 1 opens the rental. Paying sets it to 2, so a second request returns here
  // without a word or a charge.
  if (workshop_rental.workshop_rented_today != 1) return;
  shop_prices.base_price = 70;
  if (!offer_taken(offer_store_price(), "The alchemist")) return;
  pay_store_price();
  print(dye_light_aqua("The alchemist takes your money and nods at you"),
        ": Help yourself traveller, its yours until we lock up for the night.\n");
  workshop_rental.workshop_rented_today = 2;
  train_trading_on_buy(shop_prices.current_price);
}

// Gives the rental the string_view parameter that a menu entry's handler takes; the argument is
// ignored.
void rent_workshop_for_the_day(std::string_view) { rent_alchemy_workshop(); }
