// The Tenate full plate contracts: the echo of someone's signing, the player's piece on the table, and the tick.
#include "trade/armour_contracts.h"

#include <array>
#include <string>
#include <string_view>

#include "character/training.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "trade/prices.h"
#include "trade/shop_state.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/trade_state.h"

namespace {

// Settles a full plate contract, with one routine serving three pieces through their PieceContract
// rows. The signer mark steers it inside the shop: 1 prints the echo of a stranger's signing, 2
// gives the player the piece and drops back to 1. Whatever the mark and wherever the player is,
// the call ends in contract_tick, which lowers the stock and raises the market factor.
constexpr std::string_view armour_shop = "town of tenate - inside armour shop";

struct PieceContract {
  std::string_view kind;
  int ShopStock::*signer;
  int ShopStock::*stock;
  int stock_floor;
  int market_rise;
  std::string_view echo;
  std::string_view table_line;
};

constexpr PieceContract armour_piece{"full plate armour",
                                     &ShopStock::armour_contract_signer,
                                     &ShopStock::full_plate_armour_stock,
                                     1,
                                     7,
                                     "Someone just signed the contract for some full plate armour.\n",
                                     "The shop clerk places some full plate armour on a table before you:"};
constexpr PieceContract gauntlets_piece{"full plate gauntlets",
                                        &ShopStock::gauntlets_contract_signer,
                                        &ShopStock::full_plate_gauntlets_stock,
                                        0,
                                        3,
                                        "Someone just signed the contract for some full plate gauntlets.",
                                        "The shop clerk places some full plate gauntlets on a table before you:"};
constexpr PieceContract helm_piece{"full plate helm",
                                   &ShopStock::helm_contract_signer,
                                   &ShopStock::full_plate_helm_stock,
                                   0,
                                   3,
                                   "Someone just signed the contract for some full plate helm.\n",
                                   "The shop clerk places some full plate helm on a table before you:"};

void place_piece(std::string_view kind) {
  for (std::string_view letter : {" 1a", " 1b", " 1c"}) {
    ArmourRecord* piece = find_by_id(armour_pieces, std::string(kind) + std::string(letter));
    // Takes the first of the three copies that lies nowhere; with 1a in someone's hand, 1b is
    // used. If none is free, nothing is placed. A reused copy may be worn down, hence the reset of
    // its durability.
    if (piece == nullptr || piece->location != "nowhere") continue;
    piece->location = world.location;
    piece->durability = piece->max_durability;
    return;
  }
}

void contract_tick(const PieceContract& c) {
  int& stock = shop_stock.*c.stock;
  // The stock falls by one without passing its floor: with floor 1, 2 becomes 1 and 1 stays; with
  // floor 0, 1 becomes 0.
  if (stock - 1 >= c.stock_floor) --stock;
  if (int* factor = contract_market_factor("orlan2")) {
    *factor += c.market_rise;
    // A factor of 196 raised by 7 would be 203 and is held at 200.
    if (*factor > 200) *factor = 200;
  }
}

void armour_contract(const PieceContract& c) {
  const bool in_shop = world.location == armour_shop;
  int& signer = shop_stock.*c.signer;
  // The echo has to be tested before the player's own signing, which sets the mark to 1; the other
  // way round the player would also hear their own contract as someone else's.
  if (in_shop && signer == 1) {
    print(dye_grey(c.echo));
    wake_input();
  }
  if (in_shop && signer == 2) {
    print(dye_grey("You sign the contract the clerk presented to you.\n"), c.table_line,
          dye_light_aqua(" That should help you on your adventures.\n"));
    place_piece(c.kind);
    signer = 1;
    train_trading_on_buy(shop_prices.current_price);
  }
  contract_tick(c);
}

}  // namespace

void armour_contract_full_plate_armour() { armour_contract(armour_piece); }
void armour_contract_full_plate_gauntlets() { armour_contract(gauntlets_piece); }
void armour_contract_full_plate_helm() { armour_contract(helm_piece); }

// The marks go to 1 and not to some other value, since armour_contract still has to echo
// strangers' signings, which it does for a mark of 1.
void clear_armour_contract_signers() {
  shop_stock.armour_contract_signer = 1;
  shop_stock.gauntlets_contract_signer = 1;
  shop_stock.helm_contract_signer = 1;
}
