// The alchemists' and herb sellers' goods: herbs into the worn foraging pouch, bandages, skulls and the recipes.
#include <array>
#include <string>

#include "alchemy/alchemy.h"
#include "character/training.h"
#include "items/item_instances.h"
#include "text/coloured_text.h"
#include "trade/prices.h"
#include "trade/purchases.h"
#include "trade/shop_state.h"
#include "trade/stock.h"
#include "world/globals.h"
#include "world/item_pools.h"

namespace {

constexpr std::string_view alchemist = "The alchemist";

// A herb's stock in one area: held at its cap before the test, refused at or below `refused_at`.
struct HerbStock {
  std::string_view herb;
  std::string_view zone;  // empty: any area
  int ShopStock::*stock;
  int cap;         // 0: none
  int refused_at;  // the stock never falls below it
};

// With a cap of 15 and a refusal at 1, a stock of 20 is cut to 15 and allows 14 sales; coralwort,
// capped at 10 and refused at 2, allows 8. The member pointers let one routine serve every
// counter.
constexpr std::array<HerbStock, 10> herb_stocks{{
    {"thornwick herbs", "thornwick village", &ShopStock::thornwick_herbs_stock_thornwick, 15, 1},
    {"thornwick herbs", "town of tenate", &ShopStock::thornwick_herbs_stock_tenate, 15, 1},
    {"thornwick herbs", "town of orlan", &ShopStock::thornwick_herbs_stock_tenate, 15, 1},
    {"gloomwort", "thornwick village", &ShopStock::gloomwort_stock_thornwick, 10, 1},
    {"gloomwort", "town of tenate", &ShopStock::gloomwort_stock_tenate, 10, 1},
    {"gloomwort", "town of orlan", &ShopStock::gloomwort_stock_orlan, 10, 1},
    {"lightly dried duskfern", "thornwick village", &ShopStock::duskfern_stock_thornwick, 10, 1},
    {"lightly dried duskfern", "town of tenate", &ShopStock::duskfern_stock_tenate, 0, 1},
    {"lightly dried duskfern", "town of orlan", &ShopStock::duskfern_stock_tenate, 0, 1},
    {"coralwort", "", &ShopStock::coralwort_stock, 10, 2},
}};

bool in_town() { return world.zone == "town of tenate" || world.zone == "town of orlan"; }

// The first row that fits is used, and a row with an empty zone fits anywhere. Null means that the
// herb has no stock in this zone, which the caller has to handle.
const HerbStock* herb_stock_here(std::string_view herb) {
  for (const HerbStock& row : herb_stocks)
    if (row.herb == herb && (row.zone.empty() || row.zone == world.zone)) return &row;
  return nullptr;
}

// Only the waist counts as worn; a pouch that is missing or kept elsewhere fails.
bool foraging_pouch_worn() {
  const ContainerRecord* pouch = find_by_id(containers, "foraging pouch 1a");
  return pouch != nullptr && pouch->location == "waist";
}

// The herb rule: charisma, reputation and trading, held at the list price, the Trader's second step, floor 17.
constexpr PriceRule herb_rule{
    .trading = TradingTerms::second_after_ceiling, .ceiling = Ceiling::base_when_above_base, .floor = 17};

// The two towns have fixed prices for these herbs, which pass by the price rule altogether.
// Elsewhere the rule starts from a list price of 25.
std::int64_t herb_price(std::string_view herb) {
  if (in_town() && herb == "gloomwort") return 31;
  if (in_town() && herb == "lightly dried duskfern") return 35;
  return rule_price(25, herb_rule);
}

// Thornwick herbs take the usual store offer from a base of 20; the other herbs set their current
// price here and only have it spoken. Either way the player's answer is returned for the caller to
// judge.
std::string offer_herb(std::string_view herb) {
  if (herb == "thornwick herbs") {
    shop_prices.base_price = 20;
    return offer_store_price();
  }
  shop_prices.current_price = herb_price(herb);
  return say_offer("The alchemist says: ");
}

// The item is handed over first, then its uses are filled up to the maximum. The requires test is
// made at compile time, so record types without max_uses are passed over instead of failing to
// build.
void place_with_uses(const ItemKindRow& kind, int letter) {
  hand_over(kind, letter);
  with_instance(kind, letter, [](auto& record) {
    if constexpr (requires { record.max_uses; }) record.uses = record.max_uses;
  });
}

// Paid for, into the pouch, one fewer in the alchemist's stock.
void sell_herb(std::string_view herb, int& stock, std::string_view answer) {
  // A refused offer leaves before payment, so money, pouch and stock change together or not at
  // all. The stock is a reference to the shop's own counter, which is why the decrease lasts.
  if (!offer_taken(answer, alchemist)) return;
  pay_store_price();
  print(dye_light_aqua("The alchemist passes you some " + std::string(herb) +
                       ", you place it in your foraging pouch.\n"));
  add_forage_herb(herb);
  --stock;
  train_trading_on_buy(shop_prices.current_price);
}

struct KeptGoods {
  std::string_view kind;
  bool titled;  // spoken by the current shopkeeper title, else by the storekeeper
  std::string_view plural;
  std::string_view close;
};

constexpr std::array<KeptGoods, 4> kept_goods{{
    {"common bandages", true, "common bandagess", ": Freshly washed, use it well!\n"},
    {"expert bandages", false, "expert bandagess", ": Freshly polished, use it well!\n"},
    {"elven bandages", false, "elven bandagess", ": Freshly polished, use it well!\n"},
    {"human skull", false, "human skulls", ": Freshly polished, use it well!\n"},
}};

}  // namespace

// The pouch is checked first, then the price is offered, and the stock is looked at only after a
// yes; a player can therefore accept a price and still hear that the herb has run out.
void buy_alchemy_herb(std::string_view herb) {
  if (!foraging_pouch_worn()) {
    print(dye_light_aqua("The alchemist says: "), "You need to be wearing a foraging pouch to buy these.\n");
    return;
  }
  const std::string answer = offer_herb(herb);
  if (!said_yes(answer)) {
    print(dye_light_aqua("The alchemist nods and says: "), "maybe something else?\n");
    return;
  }
  const HerbStock* row = herb_stock_here(herb);
  // In a zone without a stock row the purchase ends silently, before any payment.
  if (row == nullptr) return;
  int& stock = shop_stock.*row->stock;
  // The cap is written back to the shop before the test: a gloomwort stock of 14 becomes 10 and
  // stands at 9 after the sale. A cap of 0 skips this.
  if (row->cap > 0 && stock > row->cap) stock = row->cap;
  if (stock <= row->refused_at) {
    print(dye_light_aqua("The alchemist shakes their head"), ": We have no more ", herb,
          " to sell, try again tomorrow.\n");
    return;
  }
  sell_herb(herb, stock, answer);
}

// Here the pouch need not be worn: any location but "nowhere" will do, unlike in buy_alchemy_herb.
void buy_alchemist_herb(std::string_view herb) {
  const ContainerRecord* pouch = find_by_id(containers, "foraging pouch 1a");
  if (pouch == nullptr || pouch->location == "nowhere") {
    print(dye_light_aqua("The alchemist says: "),
          "You need a foraging pouch to hold these in, ask again once you've obtained one.\n");
    return;
  }
  // Any name other than the pinewort is treated as mistbloom, with its stock and the base price of
  // 40, so callers must pass one of these two herbs.
  const bool pinewort = herb == "medium dried pinewort";
  int& stock = pinewort ? shop_stock.alchemist_pinewort_stock : shop_stock.alchemist_mistbloom_stock;
  shop_prices.base_price = pinewort ? 35 : 40;
  const std::string answer = offer_store_price();
  if (!said_yes(answer)) {
    print(dye_light_aqua("The alchemist nods and says: "), "maybe something else?\n");
    return;
  }
  // This stock sells down to zero, so the last one can be bought; the rows of herb_stocks stop at
  // 1 or 2.
  if (stock <= 0) {
    print(dye_light_aqua("The alchemist shakes their head"), ": We have no more ", herb,
          " to sell,\ntry again after someone has completed the local traders contract.\n");
    return;
  }
  sell_herb(herb, stock, answer);
}

void buy_kept_goods(std::string_view kind_name) {
  const KeptGoods* goods = nullptr;
  for (const KeptGoods& row : kept_goods)
    if (row.kind == kind_name) goods = &row;
  const ItemKindRow* kind = stock_kind(kind_name);
  // A name missing from either table ends the purchase without a word.
  if (goods == nullptr || kind == nullptr) return;
  const std::string the = goods->titled ? "The " + shop_prices.shopkeeper_title : std::string("The storekeeper");
  // The letter picks which copy is handed over later; a negative value means that none is left.
  const int letter = first_in_stock(*kind);
  if (letter < 0) {
    print(dye_light_aqua(the + " shakes his head"), ": We have no more ", goods->plural, " to sell.\n");
    return;
  }
  // The price comes from copy 0, whichever copy is handed over.
  shop_prices.base_price = instance_value(*kind, 0);
  const std::string answer = offer_store_price();
  if (!said_yes(answer)) {
    print(dye_light_aqua(the + " nods and says: "), "maybe something else?\n");
    return;
  }
  // A yes alone does not show that the player can pay, so this must come before pay_store_price.
  if (!can_pay(shop_prices.current_price)) {
    print(dye_light_aqua(the + " shakes his head"), ": You don't have enough Satoshi for that.\n");
    return;
  }
  pay_store_price();
  print(dye_light_aqua(the + " places a " + std::string(kind_name) + " on the table in front of you"), goods->close);
  place_with_uses(*kind, letter);
  train_trading_on_buy(shop_prices.current_price);
}

void buy_recipe(std::string_view kind_name) {
  const ItemKindRow* kind = stock_kind(kind_name);
  // Only copy 0 is ever sold, so both an empty stock and a later copy are refused.
  if (kind == nullptr || first_in_stock(*kind) != 0) {
    print(dye_light_aqua("The alchemist shakes their head"), ": We only had the one of that to sell.\n");
    return;
  }
  shop_prices.base_price = instance_value(*kind, 0);
  if (!offer_taken(offer_store_price(), alchemist)) return;
  pay_store_price();
  // The first word of the kind name goes into the sentence; a name without a space is used whole,
  // since substr then runs to the end.
  const std::string age(kind_name.substr(0, kind_name.find(' ')));
  print(dye_light_aqua("The alchemist places an " + age + " alchemy recipe on the table before her"),
        ": You can cook this up in the workshop.\n");
  hand_over(*kind, 0);
  train_trading_on_buy(shop_prices.current_price);
}
