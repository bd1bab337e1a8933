// "sell <item>": the held item to a buyer in the room, at the sale price, after the sale question.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "character/training.h"
#include "items/item_instances.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "trade/prices.h"
#include "trade/sell_table.h"
#include "trade/shop_state.h"
#include "trade/stock.h"
#include "trade/trade.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/people.h"
#include "world/player.h"
#include "world/purse.h"

namespace {

// Sells the item in the player's hand to a buyer standing in the same room. The entry function
// turns away words that are not held, not sellable or not wanted here, then the sale itself works
// out a price, checks the purse, asks, pays, trains and empties the hand. The price travels
// through the shared shop prices, which the question, the closing message and the training all
// read.
struct BuyerRow {
  Buyer bit;
  NpcRecord& (*record)();
};

constexpr std::array<BuyerRow, 7> buyer_rows{{
    {buyer_mohrt, []() -> NpcRecord& { return mohrt; }},
    {buyer_blacksmith, []() -> NpcRecord& { return blacksmith; }},
    {buyer_general_store, []() -> NpcRecord& { return general_store_assistant; }},
    {buyer_weapons_shop, []() -> NpcRecord& { return weapons_shop_assistant; }},
    {buyer_armour_shop, []() -> NpcRecord& { return armour_shop_assistant; }},
    {buyer_jewellery_store, []() -> NpcRecord& { return jewellery_store_assistant; }},
    {buyer_clothes_store, []() -> NpcRecord& { return clothes_store_assistant; }},
}};

// One matching buyer in the room is enough. A set of 18 is met by either the blacksmith or the
// armour shop's assistant.
bool buyer_here(std::uint8_t buyers) {
  for (const BuyerRow& b : buyer_rows)
    if ((buyers & b.bit) != 0 && b.record().npc_room == world.location) return true;
  return false;
}

struct HeldItem {
  int value = 0;
  int wear = 0;  // maximum durability less durability
  int load = 0;
  std::string name;
};

// Record types differ by kind, so wear and load are read only where the record has those fields
// and stay 0 elsewhere. The value may come from another instance than the name, as it does for
// lanterns.
HeldItem held_item(const ItemKindRow& kind, int letter, int priced_letter) {
  HeldItem held;
  with_instance(kind, letter, [&](const auto& record) {
    held.name = record.name;
    if constexpr (requires { record.max_durability; }) held.wear = record.max_durability - record.durability;
    if constexpr (requires { record.load; }) held.load = record.load;
  });
  held.value = instance_value(kind, priced_letter);
  return held;
}

// For a weapon worth 100 with a charisma bonus of 2, wear 5, trading skill 9 and no zone
// reputation: 50 plus 10, less 10, plus 3 gives 53. A Trader gets 3 more, 56.
std::int64_t sale_price_of(const SellCategory& category, const HeldItem& held, bool lantern) {
  const std::int64_t value = held.value;
  std::int64_t price = value / 2 + value * player.char_bonus * 5 / 100;
  if (category.wear_penalty) price -= static_cast<std::int64_t>(held.wear) * 2;
  price += player.skill_trading / 3;
  if (player.class_name == "Trader") price += lantern ? player.skill_trading / 2 : player.skill_trading / 3;
  price += zone_reputation();
  if (price <= 0) price = 1;
  // The cap comes after the floor and wins: an item of value 0 is raised to 1 and then brought
  // back to 0.
  if (price > value * 3 / 2) price = value * 3 / 2;
  // Added after the cap, so a gemstone worth 100 can fetch 154 at the jewellery store instead of
  // 150.
  if (category.bonus_buyer != 0 && buyer_here(category.bonus_buyer)) price += category.bonus;
  return price;
}

// True to go on with the sale.
bool confirm_sale() {
  if (shop_stock.safe_sale == 1) return true;
  print("You are about to sell this item for ", shop_prices.sale_price, " satoshi.\n",
        "Are you sure you want to sell this item? (", dye_yellow("yes"), "/", dye_yellow("no"), ")\n");
  show_prompt();
  const std::string answer = platform::console().read_line();
  // Anything but these four answers, an empty line included, keeps the item.
  if (answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes") return true;
  print("You decide not to sell the item.\n");
  return false;
}

void train_on_sale() {
  if (player.class_name != "Trader") {
    train_trading_on_sell(shop_prices.sale_price);
    return;
  }
  // Whole division: a sale at 120 trains with 2, one below 50 with 0. The value must be set before
  // the call, which takes no argument.
  training.trading_training_value = static_cast<int>(shop_prices.sale_price / 50);
  train_trading();
}

// The record's location and the player's hand are changed together, so neither still claims the
// item.
void give_up_held(const ItemKindRow& kind, int letter) {
  with_instance(kind, letter, [](auto& record) {
    if (record.location == "in main hand") {
      record.location = "nowhere";
      clear_main_hand();
    } else if (record.location == "in off hand") {
      record.location = "nowhere";
      clear_off_hand();
    }
  });
}

void sell_held(const SellCategory& category, const ItemKindRow& kind, int letter) {
  const bool lantern = category.words.front() == "lantern";
  const HeldItem held = held_item(kind, letter, lantern ? 0 : letter);
  if (category.refuses_loaded && held.load > 0) {
    print("You can't sell a container that still has items in it.\n");
    return;
  }
  // Stored before the question, which prints it.
  shop_prices.sale_price = sale_price_of(category, held, lantern);
  const auto price = static_cast<std::uint64_t>(std::max<std::int64_t>(shop_prices.sale_price, 0));
  const auto keep = [&] { print("Your purse cannot hold that much more, so you keep your ", held.name, ".\n"); };
  // Asked before the question too, so that a sale the purse cannot take is not offered.
  if (!purse_holds(price)) return keep();
  if (category.confirms && !confirm_sale()) return;
  // Payment can still fail here, so training and giving up the item wait until it has succeeded.
  if (!credit_satoshi(price)) return keep();
  print("You sell your ", held.name, " for ", shop_prices.sale_price, " satoshi.\n");
  train_on_sale();
  give_up_held(kind, letter);
}

}  // namespace

void sell_item(std::string_view word) {
  if (word != player.main_hand && word != player.off_hand) {
    print("You are not holding that item.\n");
    return;
  }
  if (word == "foraging pouch") {
    print("You can't sell this item.\n");
    return;
  }
  const SellCategory* category = sell_category(word);
  const ItemKindRow* kind = stock_kind(word);
  if (category == nullptr || kind == nullptr) {
    print("You can't sell that item.\n");
    return;
  }
  const int letter = first_held_instance(*kind);
  // A negative letter means no held instance was found, and must not reach the sale.
  if (!buyer_here(buyers_of(*category, word)) || letter < 0) {
    print("You can't sell that here.\n");
    return;
  }
  sell_held(*category, *kind, letter);
}
