// The jewellers' and clothes stores' forty wearables: one member row each, sold by one routine at the wearables price.
#include <array>
#include <string>

#include "character/training.h"
#include "text/coloured_text.h"
#include "trade/prices.h"
#include "trade/purchases.h"
#include "trade/stock.h"

namespace {

// Sells a named wearable by joining two lookups on the same name: a row of this table, which
// supplies the words, and a stock kind, which supplies the instances and their price. The routine
// needs both, then finds an instance still in stock, sets the shared current price, makes the
// offer, takes payment, describes the goods, hands the instance over and trains trading. The offer
// and the payment take no price argument, so shop_prices.current_price has to be set before
// either. The array is fixed at 40 rows: one more would not compile, and one fewer would leave a
// row of empty texts.
struct WearableMember {
  // The lookup key, compared whole and also passed to stock_kind, so it must be spelled as the
  // stock spells it. It can differ from the words shown: "silver sapphire solitaire ring" is the
  // key, while the player reads "a silver sapphire ring".
  std::string_view kind;
  std::string_view phrase;  // "The shopkeeper places " + phrase + " on the table before you"
  // Printed on its own line after the phrase, so it is a full sentence with its full stop but no
  // newline.
  std::string_view description;
  // Fills "We have no more ... to sell.", so it carries no article. Words that are already plural,
  // such as "blue robes", repeat the kind, while "plain silver ring" needs "plain silver rings".
  std::string_view plural;
};

// clang-format off
constexpr std::array<WearableMember, 40> wearable_members{{
    {"silver leaf earrings", "some silver leaf earrings", "Delicate silver earrings shaped like autumn leaves.", "silver leaf earrings"},
    {"golden leaf earrings", "some golden leaf earrings", "Ornate golden earrings shaped like oak leaves.", "golden leaf earrings"},
    {"small silver hoop earrings", "some small silver hoop earrings", "Simple silver hoop earrings, elegant and understated.", "small silver hoop earrings"},
    {"small golden hoop earrings", "some small golden hoop earrings", "Small golden hoop earrings that catch the light beautifully.", "small golden hoop earrings"},
    {"bone hoop earrings", "some bone hoop earrings", "Smooth bone hoops carved with intricate patterns.", "bone hoop earrings"},
    {"gem stud earrings", "some gem stud earrings", "Brilliant gemstone studs that sparkle with inner fire.", "gem stud earrings"},
    {"silver leaf necklace", "a silver leaf necklace", "A silver chain adorned with delicate leaf-shaped pendants.", "silver leaf necklaces"},
    {"golden leaf necklace", "a golden leaf necklace", "A golden chain with beautifully crafted leaf pendants.", "golden leaf necklaces"},
    {"thin silver necklace", "a thin silver necklace", "A thin silver chain, simple yet elegant.", "thin silver necklaces"},
    {"thin golden necklace", "a thin golden necklace", "A delicate golden chain that glimmers softly.", "thin golden necklaces"},
    {"ivory tooth necklace", "an ivory tooth necklace", "A leather cord strung with polished ivory teeth.", "ivory tooth necklaces"},
    {"gem pendant necklace", "a gem pendant necklace", "A stunning necklace with a large gemstone pendant.", "gem pendant necklaces"},
    {"plain silver ring", "a plain silver ring", "A simple silver band, polished to a shine.", "plain silver rings"},
    {"plain golden ring", "a plain golden ring", "A simple golden band that gleams warmly.", "plain golden rings"},
    {"silver sapphire solitaire ring", "a silver sapphire ring", "A silver ring adorned with a brilliant blue sapphire.", "silver sapphire rings"},
    {"silver emerald solitaire ring", "a silver emerald ring", "A silver ring featuring a vibrant green emerald.", "silver emerald rings"},
    {"silver ruby solitaire ring", "a silver ruby ring", "A silver ring with a fiery red ruby set in it.", "silver ruby rings"},
    {"gold emerald solitaire ring", "a gold emerald ring", "A gold ring featuring a brilliant green emerald.", "gold emerald rings"},
    {"gold ruby solitaire ring", "a gold ruby ring", "A gold ring with a magnificent blood-red ruby.", "gold ruby rings"},
    {"gold diamond solitaire ring", "a gold diamond ring", "A gold ring with an exquisite diamond centerpiece.", "gold diamond rings"},
    {"brown leather vest", "a brown leather vest", "A sturdy brown leather vest with brass buckles.", "brown leather vests"},
    {"brown leather jacket", "a brown leather jacket", "A practical brown leather jacket with deep pockets.", "brown leather jackets"},
    {"white cotton shirt", "a white cotton shirt", "A simple and comfortable white cotton shirt.", "white cotton shirts"},
    {"blue cotton shirt", "a blue cotton shirt", "A comfortable blue cotton shirt.", "blue cotton shirts"},
    {"yellow cotton shirt", "a yellow cotton shirt", "A bright yellow cotton shirt.", "yellow cotton shirts"},
    {"black cotton shirt", "a black cotton shirt", "A simple black cotton shirt.", "black cotton shirts"},
    {"black leather skirt", "a black leather skirt", "A stylish black leather skirt.", "black leather skirts"},
    {"black leather trousers", "some black leather trousers", "Sleek black leather trousers.", "black leather trousers"},
    {"blue cotton skirt", "a blue cotton skirt", "A comfortable blue cotton skirt.", "blue cotton skirts"},
    {"blue cotton trousers", "some blue cotton trousers", "Comfortable blue cotton trousers.", "blue cotton trousers"},
    {"black cotton skirt", "a black cotton skirt", "A simple black cotton skirt.", "black cotton skirts"},
    {"black cotton trousers", "some black cotton trousers", "Simple black cotton trousers.", "black cotton trousers"},
    {"white cotton skirt", "a white cotton skirt", "A clean white cotton skirt.", "white cotton skirts"},
    {"white cotton trousers", "some white cotton trousers", "Clean white cotton trousers.", "white cotton trousers"},
    {"brown leather boots", "some brown leather boots", "Sturdy brown leather boots.", "brown leather boots"},
    {"black leather boots", "some black leather boots", "Sturdy black leather boots.", "black leather boots"},
    {"sleek black leather boots", "some sleek black leather boots", "Sleek and well-crafted black leather boots.", "sleek black leather boots"},
    {"sleek brown leather boots", "some sleek brown leather boots", "Sleek and well-crafted brown leather boots.", "sleek brown leather boots"},
    {"white robes", "some white robes", "Clean white robes that flow gracefully.", "white robes"},
    {"blue robes", "some blue robes", "Deep blue robes reminiscent of the ocean.", "blue robes"},
}};
// clang-format on

const WearableMember* member_of(std::string_view kind) {
  // A linear search for an exact match, case included. "brown leather boots" therefore does not
  // stop at "sleek brown leather boots", nor the other way round. The result points into a
  // constant table that lasts as long as the program, so callers may keep it and must not free it.
  for (const WearableMember& member : wearable_members)
    if (member.kind == kind) return &member;
  // An unknown name gives null, which buy_wearable tests before it reads any text.
  return nullptr;
}

}  // namespace

// Each return before the payment leaves the sale undone: an unknown name ends silently, an empty
// stock gets a spoken refusal, and a declined offer ends after the offer's own exchange.
void buy_wearable(std::string_view kind_name) {
  const WearableMember* member = member_of(kind_name);
  const ItemKindRow* kind = stock_kind(kind_name);
  // Both pointers are tested together because the member is read in the sold-out message and the
  // kind is dereferenced on the next line.
  if (member == nullptr || kind == nullptr) return;
  const int letter = first_in_stock(*kind);
  // A negative letter means that no instance is left. Zero is a valid letter, so the test must not
  // become "<= 0".
  if (letter < 0) {
    print(dye_light_aqua("The shopkeeper shakes their head"), ": We have no more ", member->plural, " to sell.\n");
    return;
  }
  // The price comes from instance 0 whichever letter is sold, so if letter 2 is the first in stock
  // the buyer still pays by instance 0's value. The shared price stays set even when the offer is
  // then declined.
  shop_prices.current_price = rule_price(instance_value(*kind, 0), wearable_rule);
  if (!offer_taken(say_offer("The shopkeeper says: "), "The shopkeeper")) return;
  // Reached only once the offer is taken. Payment comes before the goods are shown and handed
  // over.
  pay_current_price();
  // The phrase is a string_view, which cannot be joined to a literal with +, hence the
  // std::string. For "gem stud earrings" the line reads "The shopkeeper places some gem stud
  // earrings on the table before you:".
  print(dye_light_aqua("The shopkeeper places " + std::string(member->phrase) + " on the table before you"), ":\n",
        member->description, "\n");
  // Hands over the letter found in stock, not instance 0 that set the price.
  hand_over(*kind, letter);
  // Training is given the same price that was offered, so nothing between the offer and here may
  // set current_price for another item.
  train_trading_on_buy(shop_prices.current_price);
}
