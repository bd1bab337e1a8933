// The sell table: 170 item words in thirteen categories, each category with its buyers and price terms.
#include "trade/sell_table.h"

#include <array>

namespace {

using W = std::string_view;

// Decides what can be sold, to whom and on which terms. The word lists feed the category rows, a
// lookup finds the row holding a word, and a second function gives the buyers for that word, with
// two exceptions to its row. The selling code calls the lookup first and passes the row on to the
// second function. Everything here is constant, so the pointers and spans handed out stay valid
// for the whole run.
constexpr W gems[] = {"small sapphire", "small emerald", "small ruby",
                      "small amethyst", "small topaz",   "small diamond"};
constexpr W junk[] = {"broken wiring", "broken pipes", "bent tin cup", "worn out boot",
                      "rusty spoon",   "animal teeth", "human skull",  "ruined animal pelt"};
// The selling code recognises this category by its first word, so \"lantern\" must stay in front.
// A lantern is priced from instance 0 and gives a Trader a larger skill bonus.
constexpr W lantern[] = {"lantern"};
// Words are compared whole, so \"dagger\", \"rusty dagger\" and \"mithril dagger\" each need their
// own entry. \"farming tools\" takes its price terms from this row but not its buyers.
constexpr W weapons[] = {"rusty dagger", "dagger",    "mithril dagger", "longsword",        "elven longsword",
                         "hand axe",     "war axe",   "spear",          "adamantine spear", "farming tools",
                         "shortbow",     "longbow",   "light crossbow", "heavy crossbow",   "dwarven greataxe",
                         "quarterstaff", "mage staff"};
// The hand pieces are \"gloves\" in some sets and \"gauntlets\" in others, and the entry has to
// match exactly: \"plate mail gauntlets\" is found, \"plate mail gloves\" is not.
constexpr W armour[] = {"leather armour",
                        "leather helm",
                        "leather gloves",
                        "studded leather armour",
                        "studded leather helm",
                        "studded leather gloves",
                        "chainmail armour",
                        "chainmail coif",
                        "chainmail gloves",
                        "scale mail armour",
                        "scale mail helm",
                        "scale mail gloves",
                        "plate mail armour",
                        "plate mail helm",
                        "plate mail gauntlets",
                        "full plate armour",
                        "full plate helm",
                        "full plate gauntlets",
                        "dwarven full plate armour",
                        "dwarven full plate helm",
                        "dwarven full plate gauntlets",
                        "elven leather armour",
                        "elven leather helm",
                        "elven leather gloves",
                        "mithril armour",
                        "mithril helm",
                        "mithril gloves",
                        "adamantine armour",
                        "adamantine helm",
                        "adamantine gauntlets",
                        "dragonplate armour",
                        "dragonplate helm",
                        "dragonplate gauntlets"};
// \"wooden buckler\" has one buyer more than the rest of this list, added in buyers_of.
constexpr W shields[] = {"wooden buckler",  "steel buckler",     "mithril buckler",        "dwarven buckler",
                         "oak kite shield", "steel kite shield", "adamantine kite shield", "dragonscale kite shield"};
// Like the containers, these are turned away while the held one has a load above zero.
constexpr W holders[] = {
    "longsword sheath", "dagger sheath", "small axe harness", "large axe harness", "polearm harness",
    "holster",          "quiver"};
constexpr W cloak[] = {"thornwick cloak"};
constexpr W containers[] = {"backpack", "small pouch", "large pouch"};
constexpr W healing[] = {"medipack", "healing salve", "common bandages", "expert bandages", "elven bandages"};
// These share the wear penalty with weapons, armour and shields: two satoshi off for each point of
// lost durability.
constexpr W lockpicks[] = {"simple lockpick", "apprentice lockpick", "master lockpick"};
// The general store buys these too, but the 5 extra satoshi are paid only where the jewellery
// store's assistant is in the room.
constexpr W jewellery[] = {"silver leaf earrings",
                           "golden leaf earrings",
                           "small silver hoop earrings",
                           "small golden hoop earrings",
                           "small silver stud earrings",
                           "small golden stud earrings",
                           "ivory tooth earrings",
                           "bone hoop earrings",
                           "gem stud earrings",
                           "silver leaf necklace",
                           "golden leaf necklace",
                           "thin silver necklace",
                           "thin golden necklace",
                           "ivory tooth necklace",
                           "gem pendant necklace",
                           "plain silver ring",
                           "plain golden ring",
                           "silver amethyst solitaire ring",
                           "silver sapphire solitaire ring",
                           "silver emerald solitaire ring",
                           "silver ruby solitaire ring",
                           "silver diamond solitaire ring",
                           "plain iron ring",
                           "simple wooden ring",
                           "silver topaz solitaire ring",
                           "gold amethyst solitaire ring",
                           "gold sapphire solitaire ring",
                           "gold emerald solitaire ring",
                           "gold ruby solitaire ring",
                           "gold diamond solitaire ring",
                           "gold topaz solitaire ring"};
constexpr W clothes[] = {"brown leather vest",
                         "brown leather jacket",
                         "black leather vest",
                         "black leather jacket",
                         "white cotton shirt",
                         "blue cotton shirt",
                         "yellow cotton shirt",
                         "black cotton shirt",
                         "brown leather skirt",
                         "brown leather trousers",
                         "black leather skirt",
                         "black leather trousers",
                         "blue cotton skirt",
                         "blue cotton trousers",
                         "black cotton skirt",
                         "black cotton trousers",
                         "white cotton skirt",
                         "white cotton trousers",
                         "brown leather thigh pouch",
                         "black leather thigh pouch",
                         "brown leather boots",
                         "black leather boots",
                         "fur-lined brown boots",
                         "fur-lined black boots",
                         "sleek black leather boots",
                         "sleek brown leather boots",
                         "steel sollerets",
                         "blackened steel sollerets",
                         "tattered robes",
                         "tattered hooded robes",
                         "bloodied black robes",
                         "bloodied white robes",
                         "white robes",
                         "black robes",
                         "blue robes",
                         "red robes",
                         "brown robes",
                         "green robes",
                         "purple robes",
                         "grey robes",
                         "yellow robes",
                         "hooded black robes",
                         "hooded white robes",
                         "hooded blue robes",
                         "hooded red robes",
                         "hooded grey robes"};

// Buyers are bits, so sets are joined with a bitwise or: 1 and 4 make 5 here, and the gemstones
// row adds 32 to reach 37.
constexpr std::uint8_t mohrt_general = buyer_mohrt | buyer_general_store;

// Rows are filled by position: name, buyers, wear penalty, sale question, refusal when loaded,
// bonus buyer, bonus, words. The three flags stand side by side and have the same type, so
// swapping two still compiles. Raise the array size along with a new row, as too many rows do not
// compile. A size larger than the rows given adds blank categories, which no word can match but
// which a walk over the whole table would meet.
constexpr std::array<SellCategory, 13> categories{{
    {"gemstones", mohrt_general | buyer_jewellery_store, false, true, false, buyer_jewellery_store, 4, gems},
    {"junk", mohrt_general, false, true, false, 0, 0, junk},
    {"lantern", mohrt_general, false, false, false, 0, 0, lantern},
    {"weapons", buyer_mohrt | buyer_blacksmith | buyer_weapons_shop, true, true, false, 0, 0, weapons},
    {"armour", buyer_blacksmith | buyer_armour_shop, true, true, false, 0, 0, armour},
    {"shields", buyer_blacksmith | buyer_armour_shop, true, true, false, 0, 0, shields},
    {"weapon holders", mohrt_general | buyer_blacksmith, false, true, true, 0, 0, holders},
    {"cloak", buyer_general_store, false, false, false, 0, 0, cloak},
    {"containers", mohrt_general, false, true, true, 0, 0, containers},
    {"healing items", mohrt_general, false, true, false, 0, 0, healing},
    {"lockpicks", buyer_general_store, true, true, false, 0, 0, lockpicks},
    {"jewellery", buyer_general_store | buyer_jewellery_store, false, true, false, buyer_jewellery_store, 5, jewellery},
    {"clothes", buyer_general_store | buyer_clothes_store, false, true, false, buyer_clothes_store, 4, clothes},
}};

}  // namespace

// The span looks straight into the constant table, so callers need not copy it and cannot change
// it.
std::span<const SellCategory> sell_categories() { return categories; }

// Walks the rows in order and stops at the first equal word, so a word entered in two rows would
// take the terms of the earlier one. The comparison is exact in case and spacing, with no partial
// matches: \"longsword sheath\" passes the weapons row by and is found among the holders.
const SellCategory* sell_category(std::string_view word) {
  for (const SellCategory& category : categories)
    for (std::string_view w : category.words)
      if (w == word) return &category;
  // Null is the ordinary answer for a word nobody buys, so callers must test for it before using
  // the row.
  return nullptr;
}

// Expects the row that sell_category gave for the same word; it does not check that the two belong
// together. Use this rather than the row's own buyers when asking who takes an item, or the two
// exceptions are lost.
std::uint8_t buyers_of(const SellCategory& category, std::string_view word) {
  // This set replaces the row's. The weapons row is 1, 2 and 8, making 11; the result here is 1, 2
  // and 4, making 7, so the general store takes farming tools and the weapons shop does not.
  if (word == "farming tools") return buyer_mohrt | buyer_blacksmith | buyer_general_store;
  // This one adds to the row instead: the shields' 2 and 16 make 18, and the general store's 4
  // brings it to 22. A later change to the shield buyers therefore reaches the buckler too.
  if (word == "wooden buckler") return category.buyers | buyer_general_store;
  return category.buyers;
}
