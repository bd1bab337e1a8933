// The goods and texts of the general stores, the alchemist, the herb shop, the rare items shop and the farm stall.
#include <array>

#include "trade/purchases.h"
#include "trade/shop_menus.h"
#include "trade/shop_state.h"
#include "world/trade_state.h"

namespace {

using A = std::string_view;

// These capitalised wordings are arrays at namespace scope because the goods hold only spans over
// them. A span does not own its elements, so the arrays must outlive every table that points to
// them.
constexpr A small_pouch[] = {"Small pouch"};
constexpr A large_pouch[] = {"Large pouch"};
constexpr A backpack[] = {"Backpack"};
constexpr A simple_lockpick[] = {"Simple lockpick"};
constexpr A apprentice_lockpick[] = {"Apprentice lockpick"};
constexpr A healing_salve[] = {"Healing Salve"};
constexpr A camping_supplies[] = {"Camping Supplies"};

// The goods tables are compile-time constants, but an entry that carries one of these functions
// can still follow the live stock, because the count is read when the function is called.
bool pinewort_left() { return shop_stock.alchemist_pinewort_stock > 0; }
bool mistbloom_left() { return shop_stock.alchemist_mistbloom_stock > 0; }
// The contract is open only at exactly 0; any other wait value keeps it closed.
bool herb_contract_offered() { return herb_contract.herb_contract_wait == 0; }

constexpr A lantern_description = "Lights up dark areas, can hold 100 units of oil.";
// An entry holds its list number, the main wording, further wordings, the description, the handler
// and the name of the goods. That last name stays empty for handlers such as buy_lantern, which
// ignore their argument. The number is fixed here, so a list using this entry must place it first.
constexpr Good lantern_good{1, "lantern", {}, lantern_description, "", buy_lantern, ""};
constexpr Good oil_good{2, "oil", {}, "25 units of oil.", "", buy_lamp_oil, ""};

// The number 3 is built in, so only the description can vary and the pouch has to stand third in a
// list.
constexpr Good small_pouch_good(A description) {
  return {3, "small pouch", small_pouch, description, "", buy_supply_record, "small pouch"};
}
constexpr Good large_pouch_good(int number, A description) {
  return {number, "large pouch", large_pouch, description, "", buy_supply_record, "large pouch"};
}
// The capitalised wording comes by default; a list that does not want it passes an empty span, as
// the Thornwick store does.
constexpr Good backpack_good(int number, std::span<const A> also = backpack) {
  return {number, "backpack", also, "Holds a large amount of items.", "", buy_supply_record, "backpack"};
}
// The default is the reverse of the backpack's: no further wording unless the list passes
// camping_supplies, as the village lists and Dingo's do.
constexpr Good camping_good(int number, std::span<const A> also = {}) {
  return {number, "camping supplies", also, "For long journeys or similar.", "", buy_camping_supplies, ""};
}
constexpr Good apprentice_lockpick_good(int number) {
  return {number, "apprentice lockpick", apprentice_lockpick,  "Useful for opening chests and doors.",
          "",     buy_supply_record,     "apprentice lockpick"};
}
// Number 6 is fixed, so the entries ahead of it must fill exactly five places in every list that
// uses it.
constexpr Good simple_lockpick_good{6,  "simple lockpick", simple_lockpick,  "Useful for opening chests and doors.",
                                    "", buy_supply_record, "simple lockpick"};
// Shared by the village lists and Dingo's goods, where it stands seventh in both. Moving it in one
// of them would need a separate entry.
constexpr Good village_salve{7,  "healing salve",   healing_salve,  "Heals a small amount of health.",
                             "", buy_supply_record, "healing salve"};

// The wordings are not tied to a pouch: holds_small describes the small pouch in Thornwick but the
// large one in Alysi.
constexpr A holds_small = "Holds a small amount of items.";
constexpr A holds_smallest = "Holds the smallest amount of items.";
constexpr A holds_moderate = "Holds a moderate amount of items.";

constexpr A thornwick_herbs[] = {"Thornwick Herbs"};
constexpr A gloomwort_herbs[] = {"Gloomwort Herbs"};
// Whole phrases including "buy", unlike the other arrays, because the main wording of this entry
// is itself "buy spellbook".
constexpr A spellbook[] = {"buy thornwick spellbook", "Buy thornwick spellbook"};
constexpr A common_bandages[] = {"Common bandages"};
constexpr A expert_bandages[] = {"Expert bandages"};
constexpr A elven_bandages[] = {"Elven bandages"};
constexpr A polearm_harness[] = {"Polearm harness"};
constexpr A quiver[] = {"Quiver"};
constexpr A thornwick_cloak[] = {"Thornwick cloak"};
constexpr A coralwort[] = {"Coralwort"};
constexpr A tomato_seeds[] = {"Tomato seeds"};

// clang-format off
constexpr Good alchemist_goods[] = {
    {1, "thornwick herbs", thornwick_herbs, "Healthy herbs grown around the village.", "", buy_alchemy_herb,
     "thornwick herbs"},
    {2, "gloomwort herbs", gloomwort_herbs, "Slightly poisonious, don't place up nose.", "", buy_alchemy_herb,
     "gloomwort"},
    {3, "lightly dried duskfern", {}, "Stamina and mana qualities.", "", buy_alchemy_herb, "lightly dried duskfern"},
    {4, "healing potion recipe", {}, "Basic healing potion recipe.", "", buy_recipe, "old alchemy recipe"},
    {5, "basic poison recipe", {}, "Basic poison potion recipe.", "", buy_recipe, "worn alchemy recipe"},
    {6, "mana & stamina restoration recipe", {}, "Basic mana & stamina potion recipe.", "", buy_recipe,
     "dusty alchemy recipe"},
    {7, "rent workshop for the day", {}, "Rent the alchemist workshop for the remainder of the day.", "",
     rent_workshop_for_the_day, ""},
    {8, "medium dried pinewort", {}, "Tough, resinous leaves growing near northern conifers.", "", buy_alchemist_herb,
     "medium dried pinewort", pinewort_left, WhenUnavailable::still_accepted},
    {9, "heavily dried mistbloom", {}, "Ethereal white flowers shrouded in morning fog.", "", buy_alchemist_herb,
     "heavily dried mistbloom", mistbloom_left, WhenUnavailable::still_accepted},
};

// Numbers are written by hand and have to match the positions. The shared entries pin 1, 2, 3 and
// 6, so this store's own goods fit around them: bandages at 5, with the backpack moved down to 9.
// The contract comes last, so its coming and going leaves the numbers of the other ten alone.
constexpr Good thornwick_store_goods[] = {
    lantern_good,
    oil_good,
    small_pouch_good(holds_small),
    large_pouch_good(4, holds_moderate),
    {5, "common bandages", common_bandages, "Useful for tending wounds.", "", buy_kept_goods, "common bandages"},
    simple_lockpick_good,
    {7, "buy spellbook", spellbook, "Buy thornwick spellbook.", "", buy_thornwick_spellbook, ""},
    camping_good(8),
    backpack_good(9, {}),
    {10, "basic bed", {}, "A basic bed for a house.", "", buy_furniture, "bed"},
    {11, "buy contract", {}, "A contract normally reserved for traders.", "", offer_herb_contract, "",
     herb_contract_offered},
};

// The chest's wording and its goods name differ: the player sees "pine storage chest", while the
// handler's name for it is "storage chest".
constexpr Good esu_store_goods[] = {
    lantern_good,
    oil_good,
    small_pouch_good(holds_small),
    large_pouch_good(4, holds_moderate),
    backpack_good(5),
    simple_lockpick_good,
    camping_good(7),
    {8, "pine storage chest", {}, "A sturdy chest for your house, store your items safely.", "", buy_furniture,
     "storage chest"},
};
// clang-format on

// The village stores' list; only the pouches' descriptions differ.
constexpr std::array<Good, 8> village_store_list(A small, A large) {
  // The outer braces open the std::array and the inner ones its elements. The size 8 is part of
  // the return type, so a ninth entry will not compile until that is raised too. The result is
  // returned by value and can be built at compile time.
  return {{lantern_good, oil_good, small_pouch_good(small), large_pouch_good(4, large), backpack_good(5),
           simple_lockpick_good, village_salve, camping_good(8, camping_supplies)}};
}

// Each result is kept in a named constant because the menus hold a span over the goods; a span
// over a temporary array would be left dangling.
constexpr auto esora_store_goods = village_store_list(holds_smallest, holds_moderate);
constexpr auto alysi_store_goods = village_store_list(holds_smallest, holds_small);
// One list serves both the Yarom and the Dengin store, so a change here shows in both.
constexpr auto yarom_dengin_store_goods = village_store_list(holds_small, holds_moderate);

// The same seven entries as the start of the Esu list, without the storage chest.
constexpr Good tenate_store_goods[] = {
    lantern_good,
    oil_good,
    small_pouch_good(holds_small),
    large_pouch_good(4, holds_moderate),
    backpack_good(5),
    simple_lockpick_good,
    camping_good(7),
};

// Expert bandages take third place instead of the small pouch, and the better lockpick takes
// sixth, which keeps the numbers of the shared entries valid. The cloak depends on
// thornwick_cloak_unsold and stands last, so the ten before it keep their numbers.
constexpr Good dingos_goods[] = {
    lantern_good,
    oil_good,
    {3, "expert bandages", expert_bandages, "Heals a moderate amount of health.", "", buy_kept_goods,
     "expert bandages"},
    large_pouch_good(4, holds_moderate),
    backpack_good(5),
    apprentice_lockpick_good(6),
    village_salve,
    camping_good(8, camping_supplies),
    {9, "polearm harness", polearm_harness, "For spears, quarterstaffs and similar.", "", buy_supply_record,
     "polearm harness"},
    {10, "quiver", quiver, "Holds arrows and quarrels.", "", buy_supply_record, "quiver"},
    {11, "thornwick cloak", thornwick_cloak, "A cloak made from the finest materials in Thornwick.", "",
     buy_thornwick_cloak, "", thornwick_cloak_unsold},
};

// Without lantern, oil and small pouch, places 1 to 4 are free for this shop's own goods. The
// shared backpack and lockpick take their number as an argument and follow at 5 and 6.
constexpr Good alysi_rare_goods[] = {
    {1, "human skull", {}, "Its a human skull.", "", buy_kept_goods, "human skull"},
    {2, "healing potion recipe", {}, "A basic recipe for healing potions.", "", buy_recipe, "old alchemy recipe"},
    {3, "coralwort", coralwort, "A water area herb.", "", buy_alchemy_herb, "coralwort"},
    {4, "tomato seeds", tomato_seeds, "Super rare tomato seeds.", "", buy_farm_supply, "tomato seeds"},
    backpack_good(5),
    apprentice_lockpick_good(6),
    {7, "elven bandages", elven_bandages, "Made of the finest elven materials.", "", buy_kept_goods, "elven bandages"},
};

// The wording may differ from the alchemist's for the same goods: "gloomwort" here and "gloomwort
// herbs" there both carry the goods name "gloomwort".
constexpr Good herb_shop_goods[] = {
    {1, "thornwick herbs", {}, "A common herb used in potions.", "", buy_alchemy_herb, "thornwick herbs"},
    {2, "gloomwort", {}, "It smells funny.", "", buy_alchemy_herb, "gloomwort"},
    {3, "lightly dried duskfern", {}, "Safe to eat, I think.", "", buy_alchemy_herb, "lightly dried duskfern"},
};

constexpr A seed_pouch = "A small pouch of seeds.";

// The word serves both as the wording and as the goods name, so it has to be spelled exactly as
// the seeds are named: seeds(1, "carrot seeds") carries "carrot seeds" in both places.
constexpr Good seeds(int number, A word) { return {number, word, {}, seed_pouch, "", buy_farm_supply, word}; }

// The numbers start at 7, so a farm list must put exactly six goods of its own ahead of these
// three.
constexpr Good farm_tools_water_weeds[] = {
    {7, "farming tools", {}, "A collection of useful farming tools.", "", buy_farming_tools, ""},
    {8, "barrel of water", {}, "For tending crops.", "", buy_farm_supply, "barrel of water"},
    {9, "basic weed killer", {}, "Keeps weeds at bay.", "", buy_farm_supply, "basic weed killer"},
};

// The entries are copied by index, since an array cannot be spliced into another's initialiser. A
// fourth shared tool would have to be added to both farm lists by hand.
constexpr Good esora_farm_goods[] = {
    seeds(1, "carrot seeds"),  seeds(2, "potato seeds"),   seeds(3, "lettuce seeds"),
    seeds(4, "cabbage seeds"), seeds(5, "cucumber seeds"), seeds(6, "wheat seeds"),
    farm_tools_water_weeds[0], farm_tools_water_weeds[1],  farm_tools_water_weeds[2],
};

// Differs from the Esora stall only at 1 and 6: onion for carrot and herb for wheat.
constexpr Good yarom_farm_goods[] = {
    seeds(1, "onion seeds"),   seeds(2, "potato seeds"),   seeds(3, "lettuce seeds"),
    seeds(4, "cabbage seeds"), seeds(5, "cucumber seeds"), seeds(6, "herb seeds"),
    farm_tools_water_weeds[0], farm_tools_water_weeds[1],  farm_tools_water_weeds[2],
};

constexpr A for_sale = "I've got a few things for sale. What do you want to buy?";
constexpr A lots_for_sale = "I've got lots of things for sale. What would you like to buy?";
constexpr A gestures = "The storekeeper gestures at the shelves and cabinets around the store.";

// Sets only what these stores have in common; fields not named here, such as closing, hint and
// own_title, keep the defaults of ShopMenu. The goods are passed as a span, so the caller's table
// must last as long as the menu. Designated initialisers have to follow the order in which
// ShopMenu declares its fields.
constexpr ShopMenu footer_store(A id, A opening, A greeting, std::span<const Good> goods) {
  return {.id = id, .opening = opening, .greeting = greeting, .refresh_charisma = true, .goods = goods};
}

// Both farm stalls share every text, including the separator and the reply for goods the trader
// does not have; only the id and the goods change.
constexpr ShopMenu farm_trader(A id, std::span<const Good> goods) {
  return {.id = id,
          .opening = "The trader greets you with a wave:\n",
          .greeting = "\"Looking for anything to do with farms?\"",
          .separator = " - ",
          .reply_lead = "The trader shakes his head. ",
          .reply_rest = "\"I don't have that.\"",
          .reply_ink = Ink::plain,
          .refresh_charisma = true,
          .goods = goods};
}

}  // namespace

// The menus stand outside the unnamed namespace so that other source files can refer to them. A
// const object at namespace scope is local to its file unless it has been declared extern
// beforehand.
const ShopMenu alchemist_shop_menu{
    .id = "alchemist_shop_menu",
    .opening = "The Alchemist waves at the herbs and scrolls scattered on her shelves",
    .greeting = for_sale,
    .closing = Closing::alchemist,
    .refresh_charisma = true,
    .goods = alchemist_goods,
};

// The only menu here with an own_title. Its closing and hint match those of the Esu store, so
// footer_store, which takes neither, cannot build it.
const ShopMenu thornwick_store_menu{
    .id = "thornwick_store_menu",
    .own_title = "storekeeper",
    .opening = "The storekeeper pulls out a small crate from under the bar",
    .greeting = for_sale,
    .closing = Closing::conversation,
    .hint = Hint::c,
    .refresh_charisma = true,
    .goods = thornwick_store_goods,
};

const ShopMenu esu_store_menu{
    .id = "esu_store_menu",
    .opening = gestures,
    .greeting = lots_for_sale,
    .closing = Closing::conversation,
    .hint = Hint::c,
    .refresh_charisma = true,
    .goods = esu_store_goods,
};

// From here on the menus come from the two helpers and differ only in what is passed. A store that
// needs another closing or hint has to be written out in full like the three above.
const ShopMenu esora_store_menu = footer_store("esora_store_menu", gestures, lots_for_sale, esora_store_goods);
const ShopMenu alysi_store_menu =
    footer_store("alysi_store_menu", "The storekeeper picks their nose and waves a hand around the store.",
                 "Hello friend, what would you like to buy?", alysi_store_goods);
const ShopMenu yarom_store_menu =
    footer_store("yarom_store_menu", "The storekeeper gestures around the store.",
                 "Hello traveller. What would you like to buy?", yarom_dengin_store_goods);
// Has its own opening and greeting but sells from the table it shares with Yarom.
const ShopMenu dengin_store_menu =
    footer_store("dengin_store_menu", "The storekeeper grunts at the shelves and cabinets around the store.",
                 "What would you like to buy?", yarom_dengin_store_goods);
const ShopMenu tenate_store_menu = footer_store("tenate_store_menu", gestures, lots_for_sale, tenate_store_goods);
const ShopMenu dingos_general_goods_menu =
    footer_store("dingos_general_goods_menu", "The storekeeper gestures around the store.",
                 "Hello traveller. What would you like to buy?", dingos_goods);
const ShopMenu alysi_rare_items_menu = footer_store("alysi_rare_items_menu", gestures, lots_for_sale, alysi_rare_goods);
// Opening and greeting are the general stores' shared texts, so rewording either constant changes
// this herb shop and the rare items shop as well.
const ShopMenu tenate_herb_shop_menu = footer_store("tenate_herb_shop_menu", gestures, lots_for_sale, herb_shop_goods);
const ShopMenu esora_farm_trader_menu = farm_trader("esora_farm_trader_menu", esora_farm_goods);
const ShopMenu yarom_farm_trader_menu = farm_trader("yarom_farm_trader_menu", yarom_farm_goods);
