// Arrows and quarrels sold by the piece: the price of one, the quantity asked for, straight into the first worn quiver.
#include <array>
#include <string>

#include "character/training.h"
#include "items/containers.h"
#include "people/speech.h"
#include "text/coloured_text.h"
#include "trade/prices.h"
#include "trade/purchases.h"
#include "trade/shop_state.h"
#include "world/globals.h"
#include "world/guards.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Sells arrows and quarrels through one dialogue driven by two tables, one for the goods and one
// for the quivers. buy_ammunition finds the row, turns the player away over a full or missing
// quiver, quotes the price of one and hands over to agree_count, which loops until a count passes
// the stock, space and money checks or the player backs out. shop_prices.current_price carries the
// state between the steps: first the price of one, then the total that payment, message and
// training read.
struct AmmunitionRow {
  std::string_view kind;   // the menu's stock word
  std::string_view words;  // in the texts
  std::string_view offer_words;
  int price;
  int floor;
  AmmunitionRecord& (*record)();
  bool debug_line;
  bool thornwick_stock;
};

AmmunitionRecord& common_arrows() { return common_arrow; }
AmmunitionRecord& common_quarrels() { return common_quarrel; }
AmmunitionRecord& elven_arrows() { return elven_arrow; }
AmmunitionRecord& dwarven_quarrels() { return dwarven_quarrel; }

constexpr std::array<AmmunitionRow, 4> ammunition_rows{{
    {"common arrow", "common arrows", "Common arrows", 5, 3, common_arrows, true, false},
    {"common quarrel", "common quarrels", "Common quarrels", 5, 3, common_quarrels, false, false},
    {"elven arrow", "elven arrows", "elven arrows", 11, 7, elven_arrows, true, true},
    {"dwarven quarrel", "dwarven quarrels", "dwarven quarrels", 10, 7, dwarven_quarrels, false, false},
}};

struct Quiver {
  std::string_view id;
  // Pointers to members let one loop serve all three quivers: total picks the quiver's sum in
  // containers_state, count the matching field in whichever ammunition record was bought.
  int ContainerState::*total;
  int AmmunitionRecord::*count;
  void (*recount)();
};

constexpr std::array<Quiver, 3> quivers{{
    {"quiver 1a", &ContainerState::quiver_1a_total, &AmmunitionRecord::count_in_quiver_1a, count_quiver_1a},
    {"quiver 1b", &ContainerState::quiver_1b_total, &AmmunitionRecord::count_in_quiver_1b, count_quiver_1b},
    {"quiver 1c", &ContainerState::quiver_1c_total, &AmmunitionRecord::count_in_quiver_1c, count_quiver_1c},
}};

bool worn(const Quiver& q) {
  const WeaponContainerRecord* record = find_by_id(weapon_containers, q.id);
  return record != nullptr && record->location == "shoulder";
}

bool any_worn_quiver_full() {
  for (const Quiver& q : quivers)
    if (worn(q) && containers_state.*q.total >= quiver_capacity) return true;
  return false;
}

// The count is tried against each worn quiver, not just the one that will receive it. With room
// for 5 left in one of them, 5 passes and 6 is refused.
bool every_worn_quiver_has_room(int count) {
  for (const Quiver& q : quivers)
    if (worn(q) && containers_state.*q.total + count > quiver_capacity) return false;
  return true;
}

std::int64_t price_of_one(const AmmunitionRow& row) {
  return rule_price(row.price,
                    {.charisma = false, .reputation = false, .trading = TradingTerms::trader_only, .floor = row.floor});
}

bool elven_stock_counts(const AmmunitionRow& row) { return row.thornwick_stock && world.zone == "thornwick village"; }

void ask_how_many(const AmmunitionRow& row) {
  print(dye_light_aqua("The blacksmith asks: "), "How many ", row.words, "?\n", dye_grey("Respond with"),
        dye_yellow(" 1-25"), dye_grey(" or type "), dye_yellow("back"), dye_grey(".\n"),
        dye_grey("Your current total of arrows/quarrels in your quiver is;\n"));
  for (const Quiver& q : quivers)
    if (worn(q)) q.recount();
}

// The count agreed and paid for; 0 when the player leaves.
int agree_count(const AmmunitionRow& row) {
  while (true) {
    ask_how_many(row);
    // Set afresh on each pass, because a refused payment leaves the multiplied total here. Without
    // this, a second try after 12 arrows at 5 would start from 60 instead of 5.
    shop_prices.current_price = price_of_one(row);
    const std::string answer = player_said();
    if (answer == "back") return 0;
    const int count = read_number_choice(answer, -1);
    // A negative count just asks again, while 0 leaves as "back" does; past these two lines the
    // count is at least 1.
    if (count < 0) continue;
    if (count == 0) return 0;
    if (elven_stock_counts(row) && shop_stock.elven_arrow_stock < count) {
      print(dye_light_red("The blacksmith does not have enough elven arrows in stock.\n"));
      continue;
    }
    if (!every_worn_quiver_has_room(count)) {
      print(dye_light_red("You do not have enough space in your quiver.\n"));
      continue;
    }
    shop_prices.current_price *= count;
    if (!can_pay(shop_prices.current_price)) {
      if (row.debug_line && world.gm_mode == 1) print("buy value = ", shop_prices.current_price, "\n");
      print(dye_light_aqua("The blacksmith shakes their head"), ": You don't have enough satoshi for that.\n");
      continue;
    }
    return count;
  }
}

const AmmunitionRow* ammunition_row(std::string_view kind) {
  for (const AmmunitionRow& row : ammunition_rows)
    if (row.kind == kind) return &row;
  return nullptr;
}

}  // namespace

void buy_ammunition(std::string_view kind) {
  const AmmunitionRow* row = ammunition_row(kind);
  if (row == nullptr) return;
  // One full quiver ends the purchase here, even when another worn one has room.
  if (any_worn_quiver_full()) {
    print("Your quiver is already full.\n");
    return;
  }
  // This reads the player's shoulder slots, whereas the delivery below goes by the location in the
  // container records, so the two have to agree for the goods to land.
  if (player.worn_shoulder1 != "quiver" && player.worn_shoulder2 != "quiver") {
    print("You need to be wearing a quiver to buy ", row->words, ".\n");
    return;
  }
  shop_prices.current_price = price_of_one(*row);
  print(dye_light_aqua("The blacksmith says: "), row->offer_words, ", that will cost ", shop_prices.current_price,
        " satoshi for 1. Would you like it? ", dye_grey("Respond with"), dye_yellow(" yes "), dye_grey("or"),
        dye_yellow(" no"), dye_grey(".\n"));
  if (!said_yes(player_said())) {
    print(dye_light_aqua("The blacksmith nods and says: "), "Maybe something else?\n");
    return;
  }
  const int count = agree_count(*row);
  if (count == 0) return;
  pay_current_price();
  print(dye_light_aqua("The blacksmith takes "), shop_prices.current_price, dye_light_aqua(" satoshi and hands you "),
        count, dye_light_aqua(" " + std::string(row->words) + ", which you place into your quiver"), ".\n");
  for (const Quiver& q : quivers) {
    if (!worn(q)) continue;
    // The first worn quiver in table order takes the whole count, and the break keeps the goods
    // and the training from being given again for a second quiver. The recount must follow the
    // addition to see the new number.
    row->record().*q.count += count;
    q.recount();
    train_trading_on_buy(shop_prices.current_price);
    break;
  }
  // agree_count held the count against this same stock, so the subtraction stays at or above zero:
  // 10 in stock and 10 bought leaves 0.
  if (elven_stock_counts(*row)) shop_stock.elven_arrow_stock -= count;
}
