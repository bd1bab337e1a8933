// The Tenate armour shop's full plate, sold to order at a fixed price and handed over by the piece's contract grant.
#include <array>
#include <string>

#include "text/coloured_text.h"
#include "trade/housing_grants.h"
#include "trade/prices.h"
#include "trade/purchases.h"
#include "trade/shop_state.h"
#include "trade/stock.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Each row ties an order word to its stock counter, signer field and grant routine. The member
// pointers are applied to shop_stock, so order_full_plate can take the armour, the gauntlets and
// the helm through the same steps: stock, offer, answer, place, purse, then payment and grant.
struct FullPlatePiece {
  std::string_view kind;
  int ShopStock::*stock;
  int ShopStock::*signer;
  void (*grant)();
  std::string_view none_speaker;
  bool plain_speakers;  // the armour's decline and refusal print the speaker plainly and the rest in light aqua
};

constexpr std::array<FullPlatePiece, 3> pieces{{
    {"full plate armour", &ShopStock::full_plate_armour_stock, &ShopStock::armour_contract_signer,
     armour_contract_full_plate_armour, "The shop clerk", true},
    {"full plate gauntlets", &ShopStock::full_plate_gauntlets_stock, &ShopStock::gauntlets_contract_signer,
     armour_contract_full_plate_gauntlets, "The shop clerk", false},
    {"full plate helm", &ShopStock::full_plate_helm_stock, &ShopStock::helm_contract_signer,
     armour_contract_full_plate_helm, "The blacksmith", false},
}};

// Compares the whole word and gives null for one outside the table; both callers test for null
// before they use the row.
const FullPlatePiece* piece_of(std::string_view kind) {
  for (const FullPlatePiece& piece : pieces)
    if (piece.kind == kind) return &piece;
  return nullptr;
}

}  // namespace

// A counter of 2 or more means the piece can be had, the counterpart of the <= 1 test in
// order_full_plate. An unknown kind gives false.
bool full_plate_in_stock(std::string_view kind) {
  const FullPlatePiece* piece = piece_of(kind);
  return piece != nullptr && shop_stock.*piece->stock >= 2;
}

// The result is true just when the offer is turned down with the exact word no. A completed sale
// returns false as well, so a caller must not read false as a failed order.
bool order_full_plate(std::string_view kind_name) {
  const FullPlatePiece* piece = piece_of(kind_name);
  const ItemKindRow* kind = stock_kind(kind_name);
  if (piece == nullptr || kind == nullptr) return false;
  if (world.zone == "town of tenate" && shop_stock.*piece->stock <= 1) {
    print(piece->none_speaker, " shakes his head and says: ", dye_aqua("We currently have none in stock.\n"));
    return false;
  }
  if (first_in_stock(*kind) < 0) {
    print("We don't have anymore of those.\n");
    return false;
  }
  // Set before the offer, because the purse check further down compares against this same field.
  shop_prices.current_price = 100;
  const std::string answer = say_offer("The shop clerk says: ");
  if (!said_yes(answer)) {
    if (piece->plain_speakers) {
      print("The shop clerk nods and says: ", dye_light_aqua("maybe something else?\n"));
    } else {
      print(dye_light_aqua("The shop clerk nods and says: "), "maybe something else?\n");
    }
    return answer == "no";
  }
  if (world.location != "town of tenate - inside armour shop") return false;
  if (!can_pay(shop_prices.current_price)) {
    if (piece->plain_speakers) {
      print("The shop clerk shakes their head:", dye_light_aqua(" You don't have enough Satoshi for that.\n"));
    } else {
      print(dye_light_aqua("The shop clerk shakes their head"), ": You don't have enough Satoshi for that.\n");
    }
    return false;
  }
  // The purse has been checked by now. The signer field becomes 2 before the grant runs, so the
  // grant finds it already set.
  pay_current_price();
  shop_stock.*piece->signer = 2;
  piece->grant();
  return false;
}

void buy_full_plate(std::string_view kind) { (void)order_full_plate(kind); }
