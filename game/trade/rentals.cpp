// Rents paid at a counter: the inn's storage box for seven days at a time.
#include "character/training.h"
#include "text/coloured_text.h"
#include "trade/prices.h"
#include "trade/purchases.h"
#include "world/trade_state.h"

void rent_storage_box(std::string_view) {
  shop_prices.current_price = rule_price(100, {.floor = 70});
  if (!offer_taken(say_offer("The innkeeper says: ", rent_tail), "The innkeeper")) return;
  pay_store_price();
  print("The innkeeper pulls out a strange metal symbol from a pocket and weaves it at you in a strange pattern;\n",
        dye_light_aqua("That will unlock the storage box for you for 7 days.\n"),
        dye_grey("You can repeat the payment to add another 7 days on.\n"));
  storage_rentals.storage_box_rent_days += 7;
  train_trading_on_buy(shop_prices.current_price);
}
