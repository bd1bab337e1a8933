// The supplies sold from three records: pouches, backpacks, lockpicks, weapon holders and the healing salve.
#include <array>
#include <string>

#include "character/training.h"
#include "items/item_instances.h"
#include "text/coloured_text.h"
#include "trade/prices.h"
#include "trade/purchases.h"
#include "trade/stock.h"

namespace {

struct SupplyRow {
  std::string_view kind;
  std::string_view speaker;  // empty: the shop's own title
  std::string_view head;     // "his" or "their", of the shake of the head
  std::string_view plural;   // of the sold-out sentence; empty: the plain "We don't have anymore of those."
  bool decline_asks;         // "nods and asks: something else?" instead of "nods and says: maybe something else?"
  bool before_her;           // "on the table before her" instead of "on the table in front of you"
  std::string_view tail;
};

constexpr std::string_view pouch_tail = ": A useful pouch, that. Use it well.\n";
constexpr std::string_view holder_tail = ": That should help you on your adventures.\n";

constexpr std::array<SupplyRow, 12> supplies{{
    {"small pouch", "storekeeper", "his", "small pouches", false, false, pouch_tail},
    {"large pouch", "storekeeper", "his", "large pouches", false, false, pouch_tail},
    {"backpack", "storekeeper", "his", "backpacks", false, false, pouch_tail},
    {"simple lockpick", "storekeeper", "their", "simple lockpicks", false, false,
     ": A simple lockpick. Not for picking your teeth.\n"},
    {"apprentice lockpick", "storekeeper", "their", "apprentice lockpicks", false, false,
     ": A apprentice lockpick. Not for picking your teeth.\n"},
    {"healing salve", "innkeeper", "their", "healing salves", false, true,
     ":\nThis will keep you alive in a battle, or use anytime during after one.\n"},
    {"dagger sheath", "blacksmith", "their", "", true, false, holder_tail},
    {"longsword sheath", "blacksmith", "their", "", true, false, holder_tail},
    {"small axe harness", "blacksmith", "their", "", false, false, holder_tail},
    {"large axe harness", "blacksmith", "their", "", false, false, holder_tail},
    {"polearm harness", "storekeeper", "their", "", false, false, holder_tail},
    {"quiver", "", "their", "", true, false, holder_tail},
}};

const SupplyRow* supply_row(std::string_view kind) {
  for (const SupplyRow& row : supplies)
    if (row.kind == kind) return &row;
  return nullptr;
}

int pick_bonus(std::string_view name) {
  if (name == "apprentice lockpick") return 6;
  if (name == "master lockpick") return 10;
  return 3;
}

// The sold lockpick ready to pick: repaired, its bonus by its kind, on the table.
void prepare_sold_lockpick() {
  lockpick1->durability = lockpick1->max_durability;
  lockpick1->quality = pick_bonus(lockpick1->name);
}

}  // namespace

void buy_supply_record(std::string_view kind_name) {
  const SupplyRow* row = supply_row(kind_name);
  const ItemKindRow* kind = stock_kind(kind_name);
  if (row == nullptr || kind == nullptr) return;
  const std::string the = "The " + (row->speaker.empty() ? shop_prices.shopkeeper_title : std::string(row->speaker));
  const std::string shake = the + " shakes " + std::string(row->head) + " head";
  const int letter = first_in_stock(*kind);
  if (letter < 0) {
    if (row->plural.empty()) {
      print("We don't have anymore of those.\n");
    } else {
      print(dye_light_aqua(shake), ": We have no more ", row->plural, " to sell.\n");
    }
    return;
  }
  shop_prices.base_price = instance_value(*kind, 0);
  if (!said_yes(offer_store_price())) {
    if (row->decline_asks) {
      print(dye_light_aqua(the + " nods and asks: "), "something else?\n");
    } else {
      print(dye_light_aqua(the + " nods and says: "), "maybe something else?\n");
    }
    return;
  }
  if (!can_pay(shop_prices.current_price)) {
    print(dye_light_aqua(shake), ": You don't have enough Satoshi for that.\n");
    return;
  }
  pay_store_price();
  const std::string table = row->before_her ? " on the table before her" : " on the table in front of you";
  print(dye_light_aqua(the + " places a " + std::string(row->kind) + table), row->tail);
  hand_over(*kind, letter);
  if (kind->category == ItemCategory::lockpick) prepare_sold_lockpick();
  train_trading_on_buy(shop_prices.current_price);
}
