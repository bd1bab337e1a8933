// The paper wallet, the cabinet key, the thornwick cloak, the spellbook and the chests: their looks, and the wallet taken out of
// the worn pouch or backpack it is carried in.
#include <string>
#include <string_view>

#include "items/settings.h"
#include "items/things.h"
#include "items/worn_carriers.h"
#include "text/coloured_text.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// The cloak's look after its first line; the spellbook's is the same but for its cover and its scholars.
constexpr std::string_view cloak_tail =
    "as though it has wandered through countless seasons of wind, rain and long nights beside the fire. "
    "Golden thread runs\n"
    "along its edges, dulled but still catching the light, and a single small red rose is worked upon its "
    "upper half, its petals\n"
    "worn soft by the touch of many hands. Faint silver runes hide deep within the close weave, glimmering "
    "only when the light falls just so,\n"
    "lending it a haunting elegance, etched with Thornwick's enduring artistry.\n";
constexpr std::string_view spellbook_tail =
    "as though it has wandered through countless seasons of wind, rain and long nights beside the fire. "
    "Golden thread runs\n"
    "along its edges, dulled but still catching the light, and a single small red rose is worked upon its "
    "front cover, its petals\n"
    "worn soft by the touch of many scholars. Faint silver runes hide deep within the close weave, glimmering "
    "only when the light falls just so,\n"
    "lending it a haunting elegance, etched with Thornwick's enduring artistry.\n";

void look_at_weathered_chest(std::string_view kind) {
  print("It looks like an old, weathered ", kind,
        " chest, its wood faded and splintered, with rusted hinges creaking softly.\n");
}

// The hands in the order a pick-up fills them, each with the place a record held there has.
struct HandPlace {
  std::string PlayerRecord::*name;
  int PlayerRecord::*used;
  std::string_view place;
};
constexpr HandPlace hand_places[] = {
    {&PlayerRecord::main_hand, &PlayerRecord::main_hand_used, "in main hand"},
    {&PlayerRecord::off_hand, &PlayerRecord::off_hand_used, "in off hand"},
};

}  // namespace

void look_at_paper_wallet() {
  const JunkRecord* wallet = find_by_id(junk_items, "bitcoin paper wallet 1a");
  if (wallet == nullptr || (wallet->location != "in main hand" && wallet->location != "in off hand")) {
    print("You do not have this item.\n");
    return;
  }
  print("This appears to be a small rectangle shaped hard paper with a prominent B printed on it.\n",
        "On one side is carefully printed the following random letters and numbers.\n",
        "pubkey = ", paper_wallet_address, "\n", "privkey = ", paper_wallet_private_key, "\n");
}

// "get my wallet": the wallet is reached in the worn pouch or backpack whose id its location holds.
void take_paper_wallet_on_player() {
  if (both_hands_used()) {
    say_hands_full();
    return;
  }
  JunkRecord* wallet = find_by_id(junk_items, "bitcoin paper wallet 1a");
  if (wallet == nullptr) return;
  ContainerRecord* carrier = worn_carrier_of(wallet->location);
  if (carrier != nullptr) take_out_of_worn_carrier(*wallet, *carrier, "paper wallet");
}

void place_paper_wallet_after_load() {
  JunkRecord* wallet = find_by_id(junk_items, "bitcoin paper wallet 1a");
  if (wallet == nullptr) return;
  for (const HandPlace& hand : hand_places) {
    if (player.*hand.used == 1 && player.*hand.name == wallet->name) {
      wallet->location = wallet->second_location = hand.place;
      return;
    }
  }
}

void look_at_cabinet_key() { print("It looks like a very high-tech key that would unlock a cabinet.\n"); }

void look_at_thornwick_cloak() {
  print(
      "The Thornwick cloak, woven from weathered light brown wool, bears the marks of time, its edges frayed and "
      "faintly tattered,\n",
      cloak_tail);
}

void look_at_thornwick_spellbook() {
  const RecipeRecord* book = find_by_id(recipes, "thornwick spellbook 1a");
  if (book == nullptr || (book->location != "in main hand" && book->location != "in off hand")) {
    print("You do not have that spellbook in either of your hands.\n");
    return;
  }
  print("The Thornwick spellbook,bears the marks of time, its edges frayed and faintly tattered,\n", spellbook_tail);
}

void look_at_old_oak_chest() {
  print("It looks like an old oak chest, strands that seem to half glow, but torn apart and broken.\n");
}
void look_at_worn_chest() { look_at_weathered_chest("worn"); }
void look_at_rusty_chest() { look_at_weathered_chest("rusty"); }
void look_at_tarnished_chest() { look_at_weathered_chest("tarnished"); }
void look_at_dented_chest() { look_at_weathered_chest("dented"); }
void look_at_iron_banded_chest() { look_at_weathered_chest("iron banded"); }
