// Goods for the house and the farms: the bed and the storage chest, weed killer, water, seeds and farming tools.
#include <array>
#include <string>

#include "character/training.h"
#include "farming/farm_state.h"
#include "text/coloured_text.h"
#include "trade/prices.h"
#include "trade/purchases.h"
#include "trade/stock.h"
#include "world/globals.h"
#include "world/house_furniture.h"
#include "world/mounts.h"
#include "world/trade_state.h"

namespace {

// A row finds its furniture record through a function, called only once the sale is under way. The
// same buy_furniture steps then serve both pieces: house, ownership, offer, purse, payment and
// delivery.
struct Furniture {
  std::string_view kind;
  FurnitureRecord& (*record)();
  std::string_view use;
};

constexpr std::array<Furniture, 2> furniture{{
    {"bed", []() -> FurnitureRecord& { return house_bed; },
     "This bed will allow you to sleep and regain health, stamina and mana, as well as giving you a good rest.\n"},
    {"storage chest", []() -> FurnitureRecord& { return house_storage_chest; },
     "This storage chest will allow you to store your items safely.\n"},
}};

// The refusal when the piece is the player's already, or empty.
std::string_view owned_refusal(std::string_view kind) {
  // For the bed only ownership counts. The chest is refused when it is either owned or placed,
  // each with its own line.
  if (kind == "bed") return property_ownership.bed_owned == 2 ? "You already own a bed.\n" : "";
  if (storage_rentals.storage_chest_owned == 2) return "You already own a storage chest.\n";
  if (storage_rentals.storage_chest_placed == 2) return "You already own this storage chest.\n";
  return "";
}

// Any kind other than bed is treated as the storage chest, so a new row in the furniture table
// would need a branch here and in owned_refusal.
void own_and_place(std::string_view kind) {
  if (kind == "bed") {
    property_ownership.bed_owned = 2;
    property_ownership.bed_placed = 2;
  } else {
    storage_rentals.storage_chest_owned = 2;
    storage_rentals.storage_chest_placed = 2;
  }
}

// A supply is a counter, not an item to carry: buying raises what count points to. The speaker is
// kept apart from the hand-over text because the offer's handling needs the name alone.
struct FarmSupply {
  std::string_view word;
  int price;
  std::string_view speaker;  // of the offer's nod, the refusal and the hand-over
  std::string_view handed;   // after the speaker
  int* (*count)();
  int* (*owned)();  // seeds only
};

// One function for each crop, as the table holds plain function pointers that cannot carry a crop
// of their own.
template <Crop C>
int* seed_count() {
  return &farms.crop_stock[C].seed_count;
}
template <Crop C>
int* seeds_owned() {
  return &farms.crop_stock[C].seeds_owned;
}

// The crop's name serves both as text and as a template argument: carrot gives "carrot seeds", the
// words about the pouch, and the two functions for carrot. It must therefore be spelled as the
// Crop value is. All seeds cost 30.
#define SEEDS(crop, speaker) \
  { \
#crop " seeds", 30, speaker, " passes you a small cloth pouch of " #crop " seeds.\n", seed_count < crop>, \
        seeds_owned < crop> \
  }

constexpr std::string_view trader = "The trader";

constexpr std::array<FarmSupply, 11> farm_supplies{{
    {"basic weed killer", 60, trader, " passes you some basic weed killer.\n", [] { return &farms.weed_killer_count; },
     nullptr},
    {"barrel of water", 20, trader,
     " nods at some of his associates, they pick up a barrel of water and place it on your farmers wagon.\n",
     [] { return &farms.water_barrels; }, nullptr},
    SEEDS(carrot, trader),
    SEEDS(potato, trader),
    SEEDS(lettuce, trader),
    SEEDS(cabbage, trader),
    SEEDS(tomato, "The shopkeeper"),
    SEEDS(onion, trader),
    SEEDS(cucumber, trader),
    SEEDS(herb, trader),
    SEEDS(wheat, trader),
}};

#undef SEEDS

// Goes by location alone, so a wagon left in another place does not count.
bool wagon_here() {
  for (const FarmerWagonRecord& wagon : farmer_wagons)
    if (wagon.location == world.location) return true;
  return false;
}

}  // namespace

void buy_furniture(std::string_view kind) {
  const Furniture* row = nullptr;
  for (const Furniture& f : furniture)
    if (f.kind == kind) row = &f;
  // An unknown word ends here without a line, before any price is changed.
  if (row == nullptr) return;
  if (property_ownership.thornwick_house_owned == 1) {
    print("You need to own a house to buy this item.\n");
    return;
  }
  // An empty refusal means the piece may be bought. This comes before the offer, so a player who
  // has one is never asked to pay again.
  if (const std::string_view refusal = owned_refusal(kind); !refusal.empty()) {
    print(refusal);
    return;
  }
  FurnitureRecord& record = row->record();
  // The base price must be in place before offer_store_price; from then on current_price is the
  // sum that is checked and trained on.
  shop_prices.base_price = record.price;
  const std::string answer = offer_store_price();
  if (!said_yes(answer)) {
    print(dye_light_aqua("The shopkeeper nods and says: "), "maybe something else?\n");
    return;
  }
  if (!can_pay(shop_prices.current_price)) {
    print("You do not have enough money to purchase this ", kind, ".\n");
    return;
  }
  pay_store_price();
  print("The shopkeeper takes your money and then calls some assistants to help you carry the ", kind,
        " to your house.\n", dye_light_aqua("Congratulations, you are now the proud owner of a "), record.name,
        dye_light_aqua(".\n"), dye_light_aqua(row->use));
  // Ownership is kept both in these flags and in the record's own fields below. A repeated
  // purchase is refused by the flags, so they must be set together with the record.
  own_and_place(kind);
  record.location = "thornwick house - bedroom";
  record.delivered = 2;
  record.owned = 2;
  train_trading_on_buy(shop_prices.current_price);
}

void buy_farm_supply(std::string_view word) {
  const FarmSupply* row = nullptr;
  for (const FarmSupply& s : farm_supplies)
    if (s.word == word) row = &s;
  if (row == nullptr) return;
  // Water is loaded onto the wagon, so this is the one supply that needs it here. It is checked
  // before the offer, and a refusal leaves the prices alone.
  if (word == "barrel of water" && !wagon_here()) {
    print(dye_light_aqua("The trader says: "),
          "You need your farmers wagon here, ask again once you've got it here.\n");
    return;
  }
  shop_prices.base_price = row->price;
  // The answer goes straight to offer_taken with the speaker's name; unless that gives true,
  // nothing is paid or counted.
  if (!offer_taken(offer_store_price(), row->speaker)) return;
  pay_store_price();
  // The two views are made into strings first, because string_view has no + to join them.
  print(dye_light_aqua(std::string(row->speaker) + std::string(row->handed)));
  ++*row->count();
  // Weed killer and water have no ownership mark and hold null here. Seeds are marked 2 as well as
  // counted.
  if (row->owned != nullptr) *row->owned() = 2;
  train_trading_on_buy(shop_prices.current_price);
}

void buy_farming_tools(std::string_view) {
  const ItemKindRow* kind = stock_kind("farming tools");
  // A missing kind and an empty stock both become -1, so one refusal covers the two.
  const int letter = kind == nullptr ? -1 : first_in_stock(*kind);
  if (letter < 0) {
    print("We don't have anymore of those.\n");
    return;
  }
  // The price is taken from instance 0, while the set handed over is the one at letter, so all
  // sets sell at the same base price.
  shop_prices.base_price = instance_value(*kind, 0);
  const std::string answer = offer_store_price();
  if (!said_yes(answer)) {
    print(dye_light_aqua("The trader nods and asks: "), "something else?\n");
    return;
  }
  if (!can_pay(shop_prices.current_price)) {
    print(dye_light_aqua("The trader shakes their head"), ": You don't have enough Satoshi for that.\n");
    return;
  }
  pay_store_price();
  print(dye_light_aqua("The trader places a full set of farming tools on the table in front of you"),
        dye_aqua(": May your harvest be plentiful!\n"));
  hand_over(*kind, letter);
  train_trading_on_buy(shop_prices.current_price);
}
