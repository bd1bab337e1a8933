// The goods and texts of the town shops: armour and weapon shops, the dwarven smiths, the merchant rooms, the
// jewellers, the clothes stores and the taverns.
#include <array>
#include <string_view>

#include "trade/purchases.h"
#include "trade/shop_menus.h"
#include "world/globals.h"

namespace {

using A = std::string_view;

// The capitalised answer each of these goods also takes, by its word.
#define CAP(name, text) constexpr A name[] = {text};
// Each line becomes a one-element constexpr array, so CAP(hand_axe, "Hand Axe") gives hand_axe[] =
// {"Hand Axe"}. The goods below hold only a span over such an array, which is why these stand at
// namespace scope, where they last as long as the program. The text is just the second spelling
// and need not start with a capital: the elven lines are lower case because their goods' own words
// begin with "Elven".
CAP(wooden_buckler, "Wooden buckler")
CAP(steel_buckler, "Steel buckler")
CAP(oak_kite, "Oak kite shield")
CAP(steel_kite, "Steel kite shield")
CAP(chain_armour, "Chainmail armour")
CAP(chain_gloves, "Chainmail gloves")
CAP(chain_coif, "Chainmail coif")
CAP(scale_armour, "Scale armour")
CAP(scale_gloves, "Scale gloves")
CAP(scale_helm, "Scale helm")
CAP(plate_armour, "Plate armour")
CAP(plate_gauntlets, "Plate gauntlets")
CAP(plate_helm, "Plate helm")
CAP(full_armour, "Full plate armour")
CAP(full_gauntlets, "Full plate gauntlets")
CAP(full_helm, "Full plate helm")
CAP(dagger, "Dagger")
CAP(longsword, "Longsword")
CAP(hand_axe, "Hand Axe")
CAP(war_axe, "War Axe")
CAP(spear, "Spear")
CAP(quarterstaff, "Quarterstaff")
CAP(shortbow, "Shortbow")
CAP(longbow, "Longbow")
CAP(light_crossbow, "Light Crossbow")
CAP(heavy_crossbow, "Heavy Crossbow")
CAP(common_arrow, "Common Arrow")
CAP(common_quarrel, "Common Quarrel")
CAP(dagger_sheath, "Dagger Sheath")
CAP(longsword_sheath, "Longsword Sheath")
CAP(small_axe_harness, "Small Axe Harness")
CAP(large_axe_harness, "Large Axe Harness")
CAP(quiver, "Quiver")
CAP(mithril_dagger, "Mithril dagger")
CAP(dwarven_greataxe, "Dwarven greataxe")
CAP(dwarven_heavy_crossbow, "Heavy crossbow")
CAP(plate_mail_armour, "Plate mail armour")
CAP(plate_mail_helm, "Plate mail helm")
CAP(plate_mail_gauntlets, "Plate mail gauntlets")
CAP(dwarven_buckler, "Dwarven buckler")
CAP(dwarven_quarrel, "Dwarven Quarrel")
CAP(backpack, "Backpack")
CAP(apprentice_lockpick, "Apprentice lockpick")
CAP(elven_longsword, "elven longsword")
CAP(elven_armour, "elven leather armour")
CAP(elven_helm, "elven leather helm")
CAP(elven_gloves, "elven leather gloves")
CAP(todays_stew, "Today's stew")
CAP(mages_tickle, "Mages tickle")
#undef CAP

constexpr A shoulder = "shoulder worn";
constexpr A body = "body worn";
// The dwarven smiths' gauntlets write out "hands worn" in their own row, so a change here does not
// reach them.
constexpr A hand = "hand worn";
constexpr A head = "head worn";
constexpr A waist = "waist worn";

// A good's last field takes a function without arguments, so each full plate piece binds its name
// in a wrapper of its own. Being a call, it asks for the stock when the menu needs it, which a
// value fixed in the constexpr table could not do. The name must stay equal to the stock name in
// the same good's row.
bool full_armour_stocked() { return full_plate_in_stock("full plate armour"); }
bool full_gauntlets_stocked() { return full_plate_in_stock("full plate gauntlets"); }
bool full_helm_stocked() { return full_plate_in_stock("full plate helm"); }

// The word is what the list offers, while kind is the name handed to buy_forged_item. They are
// separate because they can differ: "scale armour" in the armour shop is bought as "scale mail
// armour". The stock check is left at its default, and the array behind also must outlive the
// table.
constexpr Good forged(int number, A word, std::span<const A> also, A description, A worn, A kind) {
  return {number, word, also, description, worn, buy_forged_item, kind};
}

// The order matters beyond this shop: the Orlan armour store takes the first ten rows, so a row
// put in or removed before the eleventh changes what Orlan sells. The numbers are written by hand
// and have to follow the positions. The last three rows are spelled out instead of using forged,
// since they need buy_full_plate and a stock check.
constexpr Good armour_shop_goods[] = {
    forged(1, "wooden buckler", wooden_buckler, "A small, round shield made of sturdy oak.", shoulder,
           "wooden buckler"),
    forged(2, "steel buckler", steel_buckler, "A compact steel shield, polished to deflect glancing blows.", shoulder,
           "steel buckler"),
    forged(3, "oak kite shield", oak_kite, "A tall kite shield of seasoned oak.", shoulder, "oak kite shield"),
    forged(4, "steel kite shield", steel_kite, "A full-length steel kite shield.", shoulder, "steel kite shield"),
    forged(5, "chainmail armour", chain_armour, "Finely woven chainmail armour.", body, "chainmail armour"),
    forged(6, "chainmail gloves", chain_gloves, "A pair of finely woven chainmail gloves.", hand, "chainmail gloves"),
    forged(7, "chainmail coif", chain_coif, "A finely woven chainmail coif.", head, "chainmail coif"),
    forged(8, "scale armour", scale_armour, "Finely made scale armour.", body, "scale mail armour"),
    forged(9, "scale gloves", scale_gloves, "A pair of finely made scale gloves.", hand, "scale mail gloves"),
    forged(10, "scale helm", scale_helm, "A finely made scale helm.", head, "scale mail helm"),
    forged(11, "plate armour", plate_armour, "Finely made plate armour.", body, "plate mail armour"),
    forged(12, "plate gauntlets", plate_gauntlets, "A pair of finely made plate gauntlets.", hand,
           "plate mail gauntlets"),
    forged(13, "plate helm", plate_helm, "A finely made plate helm.", head, "plate mail helm"),
    {14, "full plate armour", full_armour, "A complete set of finely made plate armour covering arms and legs.", body,
     buy_full_plate, "full plate armour", full_armour_stocked},
    {15, "full plate gauntlets", full_gauntlets, "Heavy plate mail gauntlets offering robust hand protection.", hand,
     buy_full_plate, "full plate gauntlets", full_gauntlets_stocked},
    {16, "full plate helm", full_helm, "A complete finely made plate helm covering the face and neck.", head,
     buy_full_plate, "full plate helm", full_helm_stocked},
};

// After a full plate order the shop goes on only when the clerk's offer was answered "no".
bool armour_shop_purchase(const Good& good) {
  // Comparing the function pointer picks out the full plate rows without naming each piece. For
  // them buy_full_plate serves here only as a mark: order_full_plate runs in its place, and its
  // answer decides whether the shop goes on.
  if (good.buy == buy_full_plate) return order_full_plate(good.stock);
  good.buy(good.stock);
  // The other routines report nothing back, so the shop goes on whether the customer paid,
  // declined or could not afford the item.
  return true;
}

// The arrow text serves both weapon shops; the quarrel, smaller sheath and quiver texts serve the
// dwarven smiths as well, so an edit shows in several towns. The large axe harness has no shared
// text because its two shops describe it differently.
constexpr A arrow_description = "A common arrow for shortbows or longbows.";
constexpr A quarrel_description = "A common quarrel for light or heavy crossbows.";
constexpr A longsword_sheath_description = "A sheath for longsword type weapons.";
constexpr A small_sheath_description = "A sheath for smaller weapons.";
constexpr A small_harness_description = "A leather belt harness fitted with steel rings.";
constexpr A quiver_description = "Used to hold arrows and quarrels.";

// The word is both the answer and the key for buy_supply_record, which looks it up among the
// supply rows and returns without printing when no row has exactly that kind. A new good here
// therefore needs a supply row of the same spelling. For example, "quiver" finds the row with an
// empty speaker, so the current shop's own title speaks the sale.
constexpr Good held(int number, A word, std::span<const A> also, A description, A worn) {
  return {number, word, also, description, worn, buy_supply_record, word};
}
// The word doubles as the ammunition's name for buy_ammunition, and the worn text is empty for
// every arrow and quarrel.
constexpr Good ammunition(int number, A word, std::span<const A> also, A description) {
  return {number, word, also, description, "", buy_ammunition, word};
}

// Only the dagger and the longsword list a second spelling; the empty braces on the other rows
// make an empty span.
constexpr Good tenate_weapons_goods[] = {
    forged(1, "dagger", dagger, "A trusty and well made dagger.", "", "dagger"),
    forged(2, "longsword", longsword, "A well made sword for close combat.", "", "longsword"),
    forged(3, "hand axe", {}, "Aim for the enemy.", "", "hand axe"),
    forged(4, "spear", {}, "The pointy end goes towards the enemy.", "", "spear"),
    forged(5, "shortbow", {}, "A useful shortbow.", shoulder, "shortbow"),
    forged(6, "longbow", {}, "A very well made longbow.", shoulder, "longbow"),
    forged(7, "light crossbow", {}, "A light crossbow.", shoulder, "light crossbow"),
    ammunition(8, "common arrow", {}, arrow_description),
    ammunition(9, "common quarrel", {}, quarrel_description),
    held(10, "dagger sheath", {}, small_sheath_description, waist),
    held(11, "longsword sheath", {}, longsword_sheath_description, waist),
    held(12, "small axe harness", {}, small_harness_description, waist),
    held(13, "quiver", {}, quiver_description, shoulder),
};

constexpr A twirl = "Very sturdy, and you can twirl it.";

// Orlan sells the thirteen Tenate goods plus the war axe, quarterstaff, heavy crossbow and large
// axe harness. The additions sit among the others, so the same good has another number here: the
// common arrow is 8 in Tenate and 11 in Orlan. Every row lists a second spelling.
constexpr Good orlan_weapons_goods[] = {
    forged(1, "dagger", dagger, "A trusty and well made dagger.", "", "dagger"),
    forged(2, "longsword", longsword, "A well made sword for close combat.", "", "longsword"),
    forged(3, "hand axe", hand_axe, "Not for wood chopping.", "", "hand axe"),
    forged(4, "war axe", war_axe, "It goes chop chop.", "", "war axe"),
    forged(5, "spear", spear, twirl, "", "spear"),
    forged(6, "quarterstaff", quarterstaff, twirl, "", "quarterstaff"),
    forged(7, "shortbow", shortbow, "A useful shortbow.", shoulder, "shortbow"),
    forged(8, "longbow", longbow, "A very well made longbow.", shoulder, "longbow"),
    forged(9, "light crossbow", light_crossbow, "A light crossbow.", shoulder, "light crossbow"),
    forged(10, "heavy crossbow", heavy_crossbow, "A heavy crossbow.", shoulder, "heavy crossbow"),
    ammunition(11, "common arrow", common_arrow, arrow_description),
    ammunition(12, "common quarrel", common_quarrel, quarrel_description),
    held(13, "dagger sheath", dagger_sheath, small_sheath_description, waist),
    held(14, "longsword sheath", longsword_sheath, longsword_sheath_description, waist),
    held(15, "small axe harness", small_axe_harness, small_harness_description, waist),
    held(16, "large axe harness", large_axe_harness, "A large harness fitted with steel rings.", waist),
    held(17, "quiver", quiver, quiver_description, shoulder),
};

// The plate mail pieces carry the same stock names as the "plate armour", "plate gauntlets" and
// "plate helm" rows of the armour shop, though the words differ. The heavy crossbow has its own
// spelling array, "Heavy crossbow" against Orlan's "Heavy Crossbow", and shows no worn text here.
constexpr Good dwarven_smiths_goods[] = {
    forged(1, "mithril dagger", mithril_dagger, "A shiny dagger.", "", "mithril dagger"),
    forged(2, "dwarven greataxe", dwarven_greataxe, "A mighty axe for close combat.", "", "dwarven greataxe"),
    forged(3, "war axe", war_axe, "It goes chop chop.", "", "war axe"),
    forged(4, "heavy crossbow", dwarven_heavy_crossbow, "Don't be on the receiving end.", "", "heavy crossbow"),
    forged(5, "plate mail armour", plate_mail_armour, "Protects you from pointy things.", body, "plate mail armour"),
    forged(6, "plate mail helm", plate_mail_helm, "A very well made helm.", head, "plate mail helm"),
    forged(7, "plate mail gauntlets", plate_mail_gauntlets, "Use these when accepting challenges.", "hands worn",
           "plate mail gauntlets"),
    forged(8, "dwarven buckler", dwarven_buckler, "A very well made shield.", shoulder, "dwarven buckler"),
    ammunition(9, "dwarven quarrel", dwarven_quarrel, quarrel_description),
    held(10, "dagger sheath", dagger_sheath, small_sheath_description, waist),
    held(11, "large axe harness", large_axe_harness, "A thick leather belt harness fitted with steel rings.", waist),
    held(12, "quiver", quiver, quiver_description, shoulder),
};

constexpr A medium_body = "body worn medium armour";

// The number is a parameter because the two merchant rooms list the backpack at different places,
// 6 in Tenate and 5 in Orlan. The last "backpack" must match the kind of a supply row.
constexpr Good backpack_good(int number) {
  return {number, "backpack", backpack, "Holds a large amount of items.", "", buy_supply_record, "backpack"};
}
// Once this is paid for, buy_supply_record also readies the lockpick: full durability, and a
// quality of 6 for the name "apprentice lockpick".
constexpr Good lockpick_good(int number) {
  return {number, "apprentice lockpick", apprentice_lockpick,  "Useful for opening chests and doors.",
          "",     buy_supply_record,     "apprentice lockpick"};
}
// Like the tavern goods, this one has a buying routine of its own and gives it no stock name.
constexpr Good camping_good(int number) {
  return {number, "camping supplies", {}, "For long journeys or similar.", "", buy_camping_supplies, ""};
}

// The three shared goods at the end take their numbers as arguments, so a row added before them
// means raising those arguments too.
constexpr Good tenate_merchant_goods[] = {
    forged(1, "mithril dagger", {}, "It shines, and it stings your enemies.", "", "mithril dagger"),
    forged(2, "mithril armour", {}, "Mithril armour is lightweight and incredibly strong.", medium_body,
           "mithril armour"),
    forged(3, "mithril helm", {}, "A helmet made of mithril, offering excellent protection.", head, "mithril helm"),
    forged(4, "mithril gloves", {}, "Super rare mithril gloves.", hand, "mithril gloves"),
    forged(5, "mithril buckler", {}, "Excellent and sturdy mithril buckler.", shoulder, "mithril buckler"),
    backpack_good(6),
    lockpick_good(7),
    camping_good(8),
};

// Here the spellings are the other way round: the word starts with a capital and the second
// spelling is lower case. The stock name stays lower case, so it must not be replaced by the word.
constexpr Good orlan_merchant_goods[] = {
    forged(1, "Elven longsword", elven_longsword, "Made from the finest elven steel, it is both elegant and deadly.",
           "", "elven longsword"),
    forged(2, "Elven leather armour", elven_armour, "Elven leather armour is lightweight and incredibly strong.",
           medium_body, "elven leather armour"),
    forged(3, "Elven leather helm", elven_helm, "A helmet made of elven leather, offering excellent protection.", head,
           "elven leather helm"),
    forged(4, "Elven leather gloves", elven_gloves, "Super rare elven gloves.", hand, "elven leather gloves"),
    backpack_good(5),
    lockpick_good(6),
    camping_good(7),
};

// A wearable's list line: its word capitalised is accepted too.
struct WearableLine {
  // Also the stock name handed to buy_wearable, so rewording a line changes which item is asked
  // for, not just what is shown.
  A word;
  // Copied into the also array of the finished menu goods, where the good's span finds it.
  A capitalised;
  A description;
  A worn;
};

// The wearables' goods, each taking its capitalised word; the accepted words live in the list itself.
template <size_t N>
struct WearableMenuGoods {
  // Turns the lines into goods at compile time. The position gives the number, so moving a line
  // renumbers the goods after it. In the Orlan jewellery the line at index 3 becomes good 4, "thin
  // silver necklace", which also takes "Thin silver necklace", is "neck worn" and is bought
  // through buy_wearable.
  constexpr explicit WearableMenuGoods(const std::array<WearableLine, N>& lines) {
    for (size_t i = 0; i < N; ++i) {
      // The good's span points at this very element inside the object. A copy of the object would
      // have goods that still point into the first one, so the lists are used where they were
      // built, as namespace constants. That static storage is also what lets a constexpr object
      // hold pointers to itself.
      also[i] = lines[i].capitalised;
      goods[i] = Good{static_cast<int>(i + 1),
                      lines[i].word,
                      std::span<const A>(&also[i], 1),
                      lines[i].description,
                      lines[i].worn,
                      buy_wearable,
                      lines[i].word};
    }
  }
  // Owns the second spellings for as long as the goods refer to them; each entry belongs to the
  // good at the same index.
  std::array<A, N> also{};
  // Handed to the menus as a span, which carries the count along and copies no goods.
  std::array<Good, N> goods{};
};

constexpr A ear = "ear worn";
constexpr A neck = "neck worn";
constexpr A finger = "finger worn";
// Shirts, vests, jackets and robes use this text, while the armour rows say "body worn".
constexpr A top = "top worn";
constexpr A legs = "legs worn";
constexpr A feet = "feet worn";

// The count stands both in the type and in the array and has to agree. More than ten lines do not
// compile, but fewer do: the rest would be filled with empty lines and still become numbered
// goods, so lower both counts when a line is removed.
constexpr WearableMenuGoods<10> orlan_jewellery{std::array<WearableLine, 10>{{
    {"small silver hoop earrings", "Small silver hoop earrings", "Elegant silver hoop earrings.", ear},
    {"small golden hoop earrings", "Small golden hoop earrings", "Beautiful golden hoop earrings.", ear},
    {"bone hoop earrings", "Bone hoop earrings", "Unique earrings crafted from bone.", ear},
    {"thin silver necklace", "Thin silver necklace", "A delicate thin silver necklace.", neck},
    {"thin golden necklace", "Thin golden necklace", "A delicate thin golden necklace.", neck},
    {"ivory tooth necklace", "Ivory tooth necklace", "A necklace strung with ivory teeth.", neck},
    {"silver emerald solitaire ring", "Silver emerald solitaire ring", "A silver ring with a stunning emerald.",
     finger},
    {"silver sapphire solitaire ring", "Silver sapphire solitaire ring", "A silver ring with a brilliant sapphire.",
     finger},
    {"gold emerald solitaire ring", "Gold emerald solitaire ring", "A gold ring with a magnificent emerald.", finger},
    {"gold ruby solitaire ring", "Gold ruby solitaire ring", "A gold ring with a radiant ruby.", finger},
}}};

// Numbers follow the order here as well: earrings take 1 to 3, necklaces 4 to 6 and rings 7 to 10.
constexpr WearableMenuGoods<10> tenate_jewellery{std::array<WearableLine, 10>{{
    {"silver leaf earrings", "Silver leaf earrings", "Delicate silver earrings shaped like leaves.", ear},
    {"golden leaf earrings", "Golden leaf earrings", "Beautiful golden earrings shaped like leaves.", ear},
    {"gem stud earrings", "Gem stud earrings", "Sparkling gemstone stud earrings.", ear},
    {"silver leaf necklace", "Silver leaf necklace", "An elegant silver necklace with leaf designs.", neck},
    {"golden leaf necklace", "Golden leaf necklace", "A stunning golden necklace with leaf patterns.", neck},
    {"gem pendant necklace", "Gem pendant necklace", "A necklace with a beautiful gem pendant.", neck},
    {"plain silver ring", "Plain silver ring", "A simple but elegant silver ring.", finger},
    {"plain golden ring", "Plain golden ring", "A simple but elegant golden ring.", finger},
    {"silver ruby solitaire ring", "Silver ruby solitaire ring", "A silver ring with a stunning ruby.", finger},
    {"gold diamond solitaire ring", "Gold diamond solitaire ring", "A gold ring with a brilliant diamond.", finger},
}}};

// The robes count as top wear and come last, at 10, apart from the shirts at 1 to 3.
constexpr WearableMenuGoods<10> orlan_clothes{std::array<WearableLine, 10>{{
    {"blue cotton shirt", "Blue cotton shirt", "A light blue cotton shirt.", top},
    {"yellow cotton shirt", "Yellow cotton shirt", "A bright yellow cotton shirt.", top},
    {"black cotton shirt", "Black cotton shirt", "A plain black cotton shirt.", top},
    {"white cotton skirt", "White cotton skirt", "A pristine white cotton skirt.", legs},
    {"white cotton trousers", "White cotton trousers", "Clean white cotton trousers.", legs},
    {"black cotton skirt", "Black cotton skirt", "A simple black cotton skirt.", legs},
    {"black cotton trousers", "Black cotton trousers", "Plain black cotton trousers.", legs},
    {"sleek brown leather boots", "Sleek brown leather boots", "Elegant brown leather boots.", feet},
    {"sleek black leather boots", "Sleek black leather boots", "Stylish sleek black leather boots.", feet},
    {"blue robes", "Blue robes", "Flowing blue robes.", top},
}}};

// A separate list from Orlan's with other stock names, even where the garments are alike: "black
// leather boots" here, "sleek black leather boots" there.
constexpr WearableMenuGoods<10> tenate_clothes{std::array<WearableLine, 10>{{
    {"brown leather vest", "Brown leather vest", "A simple brown leather vest.", top},
    {"brown leather jacket", "Brown leather jacket", "A simple brown leather jacket.", top},
    {"white cotton shirt", "White cotton shirt", "A simple white cotton shirt.", top},
    {"black leather skirt", "Black leather skirt", "A simple black leather skirt.", legs},
    {"black leather trousers", "Black leather trousers", "Made of fine black leather.", legs},
    {"blue cotton skirt", "Blue cotton skirt", "Made of fine blue cotton fabric.", legs},
    {"blue cotton trousers", "Blue cotton trousers", "Made of high-quality blue cotton fabric.", legs},
    {"brown leather boots", "Brown leather boots", "A finely crafted pair of brown leather boots.", feet},
    {"black leather boots", "Black leather boots", "A finely crafted pair of black leather boots.", feet},
    {"white robes", "White robes", "A finely crafted pair of white robes.", top},
}}};

// Copied into both tavern lists with its number already fixed at 1, so it has to stay the first
// row in each.
constexpr Good amber_good{1, "thornwick amber", {}, "Very refreshing ale.", "", buy_thornwick_amber, ""};

// Three taverns share this one list, so a good added here appears in all of them.
constexpr Good tavern_goods[] = {
    amber_good,
    {2, "todays stew", todays_stew, "Freshly made stew.", "", buy_todays_stew, ""},
};

// Needs a list of its own because the extra drink takes number 2 and moves the stew to 3.
constexpr Good mystrels_goods[] = {
    amber_good,
    {2, "mages tickle", mages_tickle, "A sweet and fruity beverage.", "", buy_mages_tickle, ""},
    {3, "todays stew", todays_stew, "Freshly made stew.", "", buy_todays_stew, ""},
};

// Shared by the clothes stores, the Orlan weapon store and the dwarven smiths.
constexpr A for_buy = "I've got a few things for buy. What do you want to buy?";
// Starts with a colon because it continues the reply's lead, such as "The jeweler squints at you".
constexpr A squint = ": Pick something proper, or say 'back'.";
// Has no closing colon or line break, unlike the openings that are given plain ink.
constexpr A racks = "The shopkeeper greets you and points at the racks and armour stands around the shop";
constexpr A top_quality = "We sell top quality items. What do you want to buy?";

// Fields not named here keep the defaults of ShopMenu, and the named ones must follow the order in
// which it declares them. The menu keeps only views of its texts and goods, so callers have to
// pass literals and lists that last.
constexpr ShopMenu jewellers(A id, std::span<const Good> goods) {
  return {.id = id,
          .opening = "The jeweler greets you warmly and gestures at the display cases:\n",
          .opening_ink = Ink::plain,
          .greeting = "I've got some fine jewelry for sale. What would you like to buy?",
          .greeting_ink = Ink::light_aqua,
          .separator = " - ",
          .reply_lead = "The jeweler squints at you",
          .reply_rest = squint,
          .goods = goods};
}

// The same layout as the jewellers with other words; a change of ink or separator meant for both
// has to be made twice.
constexpr ShopMenu clothes_store(A id, std::span<const Good> goods) {
  return {.id = id,
          .opening = "The shopkeeper greets you and points at the shelves and cabinets around the store:\n",
          .opening_ink = Ink::plain,
          .greeting = for_buy,
          .greeting_ink = Ink::light_aqua,
          .separator = " - ",
          .reply_lead = "The shopkeeper squints at you",
          .reply_rest = squint,
          .goods = goods};
}

// Sets no inks, separator or reply texts, so those come from the defaults. The one difference in
// layout between the two rooms is the last argument, whether the worn text gets its own line.
constexpr ShopMenu merchant_room(A id, std::span<const Good> goods, bool worn_on_own_line) {
  return {.id = id,
          .opening = "The merchant beams at you and waves expansively at his wares.",
          .greeting = "I've got amazing things for sale. What would you like to buy?",
          .worn_on_own_line = worn_on_own_line,
          .refresh_charisma = true,
          .goods = goods};
}

// The opening lacks its subject and begins with a space, because opening_names_title has the title
// supply it. The closing is the footer unless the caller says otherwise.
constexpr ShopMenu tavern(A id, A title, std::span<const Good> goods, Closing closing = Closing::footer) {
  return {.id = id,
          .own_title = title,
          .opening = " gestures at the shelves and barrels behind the bar.",
          .opening_names_title = true,
          .greeting = "I've got lots of things for sale. What would you like to buy?",
          .closing = closing,
          .refresh_charisma = true,
          .goods = goods};
}

}  // namespace

// The only menu with a purchase routine of its own, since it is the only one selling full plate,
// whose order can end the visit. The menus stand outside the unnamed namespace, but a const there
// is still private to its file unless an extern declaration comes first.
const ShopMenu tenate_armour_shop_menu{
    .id = "tenate_armour_shop_menu",
    .opening = racks,
    .greeting = top_quality,
    .greeting_ink = Ink::grey,
    .separator = " - ",
    .reply_lead = "That item is not available.",
    .reply_ink = Ink::grey,
    .goods = armour_shop_goods,
    .purchase = armour_shop_purchase,
};

// A view of the first ten Tenate rows, from the wooden buckler to the scale helm. Plate and full
// plate fall outside it, so no purchase routine is needed. The shared table must keep at least ten
// rows.
const ShopMenu orlan_armour_store_menu{
    .id = "orlan_armour_store_menu",
    .opening = racks,
    .greeting = top_quality,
    .greeting_ink = Ink::grey,
    .separator = " - ",
    .goods = std::span<const Good>(armour_shop_goods).first(10),
};

const ShopMenu tenate_weapons_shop_menu{
    .id = "tenate_weapons_shop_menu",
    .opening = racks,
    .greeting = top_quality,
    .greeting_ink = Ink::grey,
    .separator = " - ",
    .goods = tenate_weapons_goods,
};

// The reply is one sentence in two parts, the lead and a rest that opens with its own colon.
const ShopMenu orlan_weapon_store_menu{
    .id = "orlan_weapon_store_menu",
    .opening = "The shopkeeper greets you and points at the shelves and cabinets around the store",
    .greeting = for_buy,
    .greeting_ink = Ink::grey,
    .separator = " - ",
    .hint = Hint::d,
    .reply_lead = "The shopkeeper nods at you",
    .reply_rest = ": Please pick something we have, or say 'back'.",
    .hint_again = true,
    .goods = orlan_weapons_goods,
};

// The only menu that sets keeps_asking; it names no reply texts and so keeps the default ones.
const ShopMenu dengin_dwarven_smiths_menu{
    .id = "dengin_dwarven_smiths_menu",
    .opening = "The dwarven clerk greets you with a hearty nod:\n",
    .opening_ink = Ink::plain,
    .greeting = for_buy,
    .greeting_ink = Ink::light_aqua,
    .separator = " - ",
    .hint = Hint::d,
    .keeps_asking = true,
    .hint_again = true,
    .goods = dwarven_smiths_goods,
};

const ShopMenu tenate_merchant_room_menu = merchant_room("tenate_merchant_room_menu", tenate_merchant_goods, false);
const ShopMenu orlan_merchant_room_menu = merchant_room("orlan_merchant_room_menu", orlan_merchant_goods, true);
// The span points into the goods of a namespace constant, so it stays valid for as long as the
// menu does.
const ShopMenu orlan_jewellers_menu = jewellers("orlan_jewellers_menu", orlan_jewellery.goods);
const ShopMenu tenate_jewellers_menu = jewellers("tenate_jewellers_menu", tenate_jewellery.goods);
const ShopMenu orlan_clothes_store_menu = clothes_store("orlan_clothes_store_menu", orlan_clothes.goods);
const ShopMenu tenate_clothes_store_menu = clothes_store("tenate_clothes_store_menu", tenate_clothes.goods);
const ShopMenu salty_mermaid_tavern_menu = tavern("salty_mermaid_tavern_menu", "barmaid", tavern_goods);
const ShopMenu barking_dog_tavern_menu = tavern("barking_dog_tavern_menu", "barmaid", tavern_goods);
const ShopMenu fox_tail_tavern_menu = tavern("fox_tail_tavern_menu", "barman", tavern_goods);
// Alone among the taverns in passing a closing, which replaces the default footer with none.
const ShopMenu mystrels_tavern_menu = tavern("mystrels_tavern_menu", "barkeep", mystrels_goods, Closing::none);
