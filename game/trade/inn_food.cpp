// The inns' and taverns' ale, sweet drink and stew: priced by the area, served, and taken at a table in real time.
#include <algorithm>
#include <array>
#include <string>

#include "character/character_state.h"
#include "mapper_link/status_files.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "time/sleepiness.h"
#include "trade/prices.h"
#include "trade/purchases.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// The zone is compared as a whole string with world.zone, and the three prices are list prices
// that still pass through served_price before the player is asked for them.
struct ZonePrices {
  std::string_view zone;  // empty: every other area
  int ale, sweet, stew;
};

// The row without a zone has to stay last, because prices_here falls back to the last row when no
// zone matches.
constexpr std::array<ZonePrices, 5> zone_prices{{
    {"thornwick village", 4, 5, 14},
    {"esu trading post", 5, 6, 14},
    {"town of orlan", 7, 8, 16},
    {"town of tenate", 7, 8, 16},
    {"", 7, 9, 14},
}};

// Scans the rows in order and returns a reference into the constant table. In "town of orlan" the
// ale lists at 7; in an area not named in the table the last row gives 7 as well, but stew at 14
// instead of 16.
const ZonePrices& prices_here() {
  for (const ZonePrices& p : zone_prices)
    if (p.zone == world.zone) return p;
  return zone_prices.back();
}

// Food and drink go through the common price rule with charisma and trading terms switched off, so
// just the list price and the floor are chosen here: 3 for a drink, 10 for stew.
std::int64_t served_price(int list, std::int64_t floor) {
  return rule_price(list, {.charisma = false, .trading = TradingTerms::none, .floor = floor});
}

// Prints one dot a second and replaces the final one with `last`, which lets the caller end the
// line: 3 seconds with ".\n" give two plain dots, then a dot and the line break. Zero seconds
// print nothing, not even `last`.
void dots(int seconds, std::string_view last) {
  for (int i = 1; i <= seconds; ++i) {
    timed_pause(1);
    print(i == seconds ? last : ".");
  }
}

struct Drink {
  // A pointer to the price column, so one serving routine can read either drink's price from
  // whichever zone row applies.
  int ZonePrices::*price;
  std::string_view barrel;
  std::string_view praise;
  std::string_view warmth;
  int health, stamina, mana;
};

// clang-format off
constexpr Drink ale{&ZonePrices::ale, "a barrel", ": Best ale around, enjoy!\n", "", 4, 3, 0};
constexpr Drink sweet_drink{&ZonePrices::sweet, "a slim barrel", ": Amazing drink this is, enjoy!\n",
                            "Sweet tasting, you feel a warmth spread through your body as you drink it.\n", 1, 2, 6};
// clang-format on

void raise(int& value, int by, int most) { value = std::min(value + by, most); }

// The higher the drunk threshold, the longer the drink takes: three seconds, one more for each of
// 2, 3, 4 and 5 that the threshold exceeds, and a last one. A threshold of 4 passes 2 and 3, which
// makes six seconds; the range is four to eight.
void drink_at_the_table() {
  print("You find an unoccupied table nearby and sit down to enjoy your ale.\n", "Drinking..");
  dots(3, ".");
  for (int above : {2, 3, 4, 5}) {
    if (character.drunk_threshold <= above) continue;
    timed_pause(1);
    print(".");
  }
  timed_pause(1);
  print(".\n");
}

void serve_drink(const Drink& drink) {
  const std::string the = "The " + shop_prices.shopkeeper_title;
  // The price travels in shop_prices, since pay_store_price takes no argument; it must be set
  // before the payment.
  shop_prices.current_price = served_price(prices_here().*drink.price, 3);
  if (!said_yes(say_offer(the + " says: "))) {
    print(dye_light_aqua(the + " nods and says: "), "maybe something else?\n");
    return;
  }
  // The constitution bonus moves the limit: with a bonus of 2 the refusal starts at a counter of
  // 14. Nothing has been paid yet at this point.
  if (player.drunk_counter - player.con_bonus >= 12) {
    print(dye_light_aqua(the + " shakes their head and says"), ": You've had too many traveller, best sleep it off.\n");
    return;
  }
  if (!can_pay(shop_prices.current_price)) {
    print(dye_light_aqua(the + " shakes their head"), ": You don't have enough Satoshi for that.\n");
    return;
  }
  pay_store_price();
  print(dye_grey(the + " reaches grabs a tankard from under her counter and proceeds \nto fill it up from " +
                 std::string(drink.barrel) + " that's leaning against the back wall.\n"),
        "Waiting..");
  dots(3, ".\n");
  print(dye_grey("Once the tankards full the " + shop_prices.shopkeeper_title + " passes it over to you.\n"),
        dye_light_aqua(the + " smiles at you and says"), drink.praise);
  platform::console().wait_key();
  drink_at_the_table();
  print(drink.warmth);
  // The counter goes up before drink_effects runs, and the snapshot is written after both so that
  // it holds the new values.
  player.drunk_counter += 1;
  raise(player.health, drink.health, player.health_max);
  raise(player.stamina, drink.stamina, player.stamina_max);
  // The ale gives no mana, and skipping the call leaves mana untouched, since raise would also
  // pull a value above its maximum down to it.
  if (drink.mana > 0) raise(player.mana, drink.mana, player.mana_max);
  drink_effects();
  write_stats_snapshot();
  print(dye_grey("You place the tankard down on the table and stand back up.\n"));
}

}  // namespace

void buy_thornwick_amber(std::string_view) { serve_drink(ale); }
void buy_mages_tickle(std::string_view) { serve_drink(sweet_drink); }

void buy_todays_stew(std::string_view) {
  shop_prices.current_price = served_price(prices_here().stew, 10);
  // One meal fills the player, and this is checked before the offer, so a full player is neither
  // asked nor charged.
  if (player.meals_since_sleep >= 1) {
    print("You are too full to eat anymore, after a good sleep you will have space again.\n");
    return;
  }
  if (!offer_taken(say_offer("The innkeeper says: "), "The innkeeper")) return;
  pay_store_price();
  print(dye_grey("The innkeeper reaches goes through a back door and you hear the sound of food \nbeing prepared, "
                 "the appealing aroma of cooking drifting out to you.\n"),
        "Waiting..");
  dots(5, ".\n");
  print(dye_grey("The innkeeper comes back through the back door with a bowl of stew and a big chunk of bread \n"
                 "covered in a healthy amount of butter.\n"),
        dye_light_aqua("She smiles at you and says"), ": Enjoy your food!\n");
  platform::console().wait_key();
  print("You find an unoccupied table nearby and sit down to enjoy your food.\n", "Eating a hearty meal..");
  dots(8, ".\n");
  // Counted only once the meal is over, after thirteen seconds of dots and a key press; the
  // refusals above return before it.
  player.meals_since_sleep += 1;
  raise(player.health, 15, player.health_max);
  raise(player.stamina, 15, player.stamina_max);
  write_stats_snapshot();
  print(dye_grey("You finish your food with a smile and stand back up.\n"));
}
