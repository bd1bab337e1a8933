// The smiths' and the armour and weapon shops' goods: every weapon, armour piece and shield sold from its records.
#include <array>
#include <string>

#include "character/training.h"
#include "text/coloured_text.h"
#include "trade/prices.h"
#include "trade/purchases.h"
#include "trade/stock.h"
#include "world/player.h"

namespace {

// The bows and crossbows close with "nods and says"; every other kind with "nods and asks".
constexpr std::array<std::string_view, 4> says_kinds{"shortbow", "longbow", "light crossbow", "heavy crossbow"};

// Compares the kind's exact name, and affects only the wording used when an offer is declined.
bool closes_with_says(std::string_view kind) {
  for (std::string_view k : says_kinds)
    if (k == kind) return true;
  return false;
}

// Only prints; the item changes hands in hand_over. Kinds that are neither armour nor shield take
// the default wording.
void announce(const ItemKindRow& kind, const std::string& name) {
  const std::string the = "The " + shop_prices.shopkeeper_title;
  switch (kind.category) {
    case ItemCategory::armour:
      print(the, " places some ", name, " on the table in front of you and says;\n", dye_aqua(" Sturdy "), name,
            dye_aqua(", may it serve you well.\n"));
      break;
    case ItemCategory::shield:
      print(dye_light_aqua(the + " places a "), name, " on the table in front of you: ", dye_aqua(" Sturdy "), name,
            dye_aqua(", may it serve you well.\n"));
      break;
    default:
      print(the, " places a ", name, " on the table in front of you and says;\n", dye_aqua("A well forged "), name,
            dye_aqua(", may it serve you well.\n"));
      break;
  }
}

}  // namespace

// Sells the first stocked item of a kind: find it, price it, ask, check the money, then pay and
// hand over.
void buy_forged_item(std::string_view kind_name) {
  const ItemKindRow* kind = stock_kind(kind_name);
  // An unknown kind becomes -1, so it shares the sold-out message and kind is never dereferenced
  // while null.
  const int letter = kind == nullptr ? -1 : first_in_stock(*kind);
  if (letter < 0) {
    print("We don't have anymore of those.\n");
    return;
  }
  // Set before the offer, which is called without arguments and so is not handed the item's value
  // directly.
  shop_prices.base_price = instance_value(*kind, letter);
  const std::string answer = offer_item_price();
  const std::string the = "The " + shop_prices.shopkeeper_title;
  // Money is tested before the answer is read, so a player who cannot pay gets this message even
  // after declining.
  if (!can_pay(shop_prices.current_price)) {
    print(dye_light_aqua(the + " shakes their head"), ": You don't have enough Satoshi for that.\n");
    return;
  }
  if (!said_yes(answer)) {
    if (closes_with_says(kind_name)) {
      print(dye_light_aqua(the + " nods and says: "), "maybe something else?\n");
    } else {
      print(dye_light_aqua(the + " nods and asks: "), "something else?\n");
    }
    return;
  }
  pay_current_price();
  announce(*kind, instance_name(*kind, letter));
  // The same letter gave the price and the announced name, so all three concern one item.
  hand_over(*kind, letter);
  train_trading_on_buy(shop_prices.current_price);
}
