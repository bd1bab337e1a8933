// The one Thornwick cloak: sold by the Thornwick inn and the Orlan general goods shop at the wearables price.
#include <string>

#include "character/training.h"
#include "text/coloured_text.h"
#include "trade/prices.h"
#include "trade/purchases.h"
#include "trade/stock.h"

namespace {

// Sells the cloak through one routine whose two public entries differ only in the sold-out
// sentence they pass; both ignore the name given to them. The price is stored in
// shop_prices.current_price before the offer, and a refusal returns before payment, training and
// the handing over.
void sell_the_cloak(std::string_view sold_out) {
  const ItemKindRow* kind = stock_kind("thornwick cloak");
  if (kind == nullptr || first_in_stock(*kind) < 0) {
    print(dye_light_aqua("The innkeeper shakes their head"), sold_out);
    return;
  }
  shop_prices.current_price = rule_price(instance_value(*kind, 0), wearable_rule);
  if (!offer_taken(say_offer("The innkeeper says: "), "The innkeeper")) return;
  pay_store_price();
  print(dye_light_aqua("The innkeeper places a cloak on the table before her"),
        ":\nA long warm cloak made in this 'ere village, a bit old but it'll keep you warm.\n");
  train_trading_on_buy(shop_prices.current_price);
  hand_over(*kind, 0);
}

}  // namespace

bool thornwick_cloak_unsold() {
  const ItemKindRow* kind = stock_kind("thornwick cloak");
  // Letter 0 is the instance that sell_the_cloak hands over, so the test is for exactly 0.
  return kind != nullptr && first_in_stock(*kind) == 0;
}

void sell_old_cloak(std::string_view) { sell_the_cloak(": We only had the one cloak to sell.\n"); }
void buy_thornwick_cloak(std::string_view) { sell_the_cloak(": We have no more of those to sell.\n"); }
