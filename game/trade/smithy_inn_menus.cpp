// The goods and texts of the smithies' and inns' menus of Thornwick and the Esu trading post.
#include "trade/shop_menus.h"

#include <algorithm>
#include <array>

#include "trade/purchases.h"
#include "trade/shop_state.h"

namespace {

using A = std::string_view;

// Builds the goods of two smithies and two inns as compile-time tables and wraps them in the menus
// that shop_menus.h declares. The smithies share most of their goods, so their tables are joined
// from common blocks and a few goods of their own, while the inns list theirs in full. A good ties
// its number and texts to the function that carries out the purchase, and may add a test for
// whether it is available. The tables hold no stock; changing counts stay in shop_stock.
constexpr A rusty_dagger[] = {"Rusty Dagger"};
constexpr A dagger[] = {"Dagger"};
constexpr A longsword[] = {"Longsword"};
constexpr A salve[] = {" salve"};
constexpr A amber[] = {"Thornwick Amber"};

// Stored in the elven arrow's row as a function, so the table can be constant while the answer
// follows the stock at the moment of asking.
bool elven_arrows_left() { return shop_stock.elven_arrow_stock > 0; }

// Goods 3 to 9 and 12 to 15 of both smithies, in their places.
constexpr std::array<Good, 7> smithy_hand_axe_to_helms{{
    {3, "hand axe", {}, "Good for chopping into things.", "", buy_forged_item, "hand axe"},
    {4, "leather armour", {}, "Light armour protection.", "", buy_forged_item, "leather armour"},
    {5, "leather gloves", {}, "Light hands protection.", "", buy_forged_item, "leather gloves"},
    {6, "leather helm", {}, "Light head protection.", "", buy_forged_item, "leather helm"},
    {7, "studded leather armour", {}, "Light armour protection.", "", buy_forged_item, "studded leather armour"},
    {8, "studded leather gloves", {}, "Light hands protection.", "", buy_forged_item, "studded leather gloves"},
    {9, "studded leather helm", {}, "Light head protection.", "", buy_forged_item, "studded leather helm"},
}};

// clang-format off
constexpr std::array<Good, 5> smithy_harness_to_quarrels{{
    {11, "small axe harness", {}, "A leather belt harness fitted with steel rings.", "waist worn", buy_supply_record,
     "small axe harness"},
    {12, "shortbow", {}, "A useful shortbow.", "shoulder worn", buy_forged_item, "shortbow"},
    {13, "light crossbow", {}, "A light crossbow.", "shoulder worn", buy_forged_item, "light crossbow"},
    {14, "common arrow", {}, "A common arrow for shortbows or longbows.", "", buy_ammunition, "common arrow"},
    {15, "common quarrel", {}, "A common quarrel for light or heavy crossbows.", "", buy_ammunition, "common quarrel"},
}};
// clang-format on

template <size_t... N>
constexpr std::array<Good, (N + ...)> join(const std::array<Good, N>&... parts) {
  // The length is the sum of the parts' lengths: 2, 7, 1, 5 and 2 give the 17 goods of Thornwick.
  // The elements start out empty and are then overwritten part by part.
  std::array<Good, (N + ...)> all{};
  // The place where the next part goes. The comma fold below works from left to right and moves it
  // on after a copy, so the five Esu parts start at 0, 2, 9, 10 and 15. Moving it before the copy
  // would leave a gap at the front and run past the end.
  size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
  return all;
}

// Good 1 in both smithies, so its number can be fixed here.
constexpr Good rusty_dagger_good{1,  "rusty dagger",  rusty_dagger,  "Old and rusty but still sharp enough.",
                                 "", buy_forged_item, "rusty dagger"};
// The quiver comes last in both smithies but at different places, so 0 only holds the spot until
// numbered() sets the real number.
constexpr Good smithy_quiver{
    0, "quiver", {}, "Used to hold arrows and quarrels.", "shoulder worn", buy_supply_record, "quiver"};

// Works on its own copy, so the shared good keeps its number and can be used again.
constexpr Good numbered(Good good, int number) {
  good.number = number;
  return good;
}

// Joining doesn't number the goods; the numbers in the parts must already run from 1 to 17 in this
// order, which the table test checks. A good added to a shared block therefore shifts the later
// numbers in both smithies.
constexpr auto thornwick_smithy_goods =
    join(std::array<Good, 2>{{rusty_dagger_good,
                              {2, "dagger", dagger, "A sharp blade for close combat.", "", buy_forged_item, "dagger"}}},
         smithy_hand_axe_to_helms,
         std::array<Good, 1>{{{10,
                               "dagger sheath",
                               {},
                               "A sheath for dagger type weapons.",
                               "waist worn",
                               buy_supply_record,
                               "dagger sheath"}}},
         smithy_harness_to_quarrels,
         std::array<Good, 2>{{{16,
                               "elven arrow",
                               {},
                               "A finely crafted arrow with a sharp elven steel head.",
                               "",
                               buy_ammunition,
                               "elven arrow",
                               elven_arrows_left},
                              numbered(smithy_quiver, 17)}});

// One good shorter than Thornwick's, as no elven arrow is sold here, so the quiver takes number
// 16. The longsword and its sheath stand at 2 and 10, where Thornwick has the dagger and its
// sheath.
constexpr auto esu_smithy_goods = join(
    std::array<Good, 2>{
        {rusty_dagger_good,
         {2, "longsword", longsword, "A well made sword for close combat.", "", buy_forged_item, "longsword"}}},
    smithy_hand_axe_to_helms,
    std::array<Good, 1>{{{10,
                          "longsword sheath",
                          {},
                          "A sheath for longsword type weapons.",
                          "waist worn",
                          buy_supply_record,
                          "longsword sheath"}}},
    smithy_harness_to_quarrels, std::array<Good, 1>{{numbered(smithy_quiver, 16)}});

constexpr A salve_description = "Heals a minor amount of health and restores a bit of stamina";

// clang-format off
constexpr Good thornwick_inn_goods[] = {
    {1, "storage box", {}, "Rent the storage box for 7 days.", "", rent_storage_box, ""},
    {2, "healing salve", salve, salve_description, "", buy_supply_record, "healing salve"},
    {3, "thornwick amber", amber, "Very refreshing ale.", "", buy_thornwick_amber, ""},
    {4, "todays stew", {}, "Plentiful food to fill a traveller.", "", buy_todays_stew, ""},
    {5, "old cloak", {}, "Embroidered with the spiraling rose vine of Thornwick along its back - (2000 Satoshi).", "",
     sell_old_cloak, "", thornwick_cloak_unsold, WhenUnavailable::still_accepted},
};
// clang-format on

constexpr Good esu_inn_goods[] = {
    {1, "healing salve", salve, salve_description, "", buy_supply_record, "healing salve"},
    {2, "thornwick amber", {}, "Very refreshing ale.", "", buy_thornwick_amber, ""},
    {3, "todays stew", {}, "Plentiful food to fill a traveller.", "", buy_todays_stew, ""},
};

// Used by the smithies; the Thornwick inn spells out the same sentence itself, so a change of
// wording has to be made in both places.
constexpr A for_buy = "I've got a few things for buy. What do you want to buy?";
// Starts with the colon because it is the rest of a reply whose lead is, for example, "The
// blacksmith squints at you".
constexpr A squint = ": Pick something proper, or say 'back'.";

}  // namespace

// The two smithies differ only in their opening and their goods.
constexpr ShopMenu smithy_menu(std::string_view id, std::string_view opening, std::span<const Good> goods) {
  // The span only points at the goods, so the array passed in must live as long as the menu; the
  // two smithy tables are constants at namespace scope and do. Designated initialisers have to
  // keep the order in which ShopMenu declares its members.
  return {.id = id,
          .opening = opening,
          .greeting = for_buy,
          .greeting_ink = Ink::grey,
          .separator = " - ",
          .closing = Closing::conversation,
          .hint = Hint::d,
          .reply_lead = "The blacksmith squints at you",
          .reply_rest = squint,
          .hint_again = true,
          .goods = goods};
}

// The id must differ from those of the other menus, or the table test reports it as opened by two
// rooms.
const ShopMenu thornwick_blacksmith_menu =
    smithy_menu("thornwick_blacksmith_menu", "The blacksmith nods towards the shelves filled with weapons and armour",
                thornwick_smithy_goods);
const ShopMenu esu_blacksmith_menu = smithy_menu(
    "esu_blacksmith_menu", "The blacksmith points at the shelves and barrels around the smithy", esu_smithy_goods);

// The opening starts with a blank and lacks a subject, because opening_names_title is set and the
// title "innkeeper" belongs in front of it.
const ShopMenu thornwick_inn_menu{
    .id = "thornwick_inn_menu",
    .own_title = "innkeeper",
    .opening = " pulls out a small crate from under the bar",
    .opening_names_title = true,
    .greeting = "I've got a few things for buy. What do you want to buy?",
    .greeting_ink = Ink::grey,
    .closing = Closing::conversation,
    .hint = Hint::c,
    .reply_lead = "The innkeeper squints at you",
    .reply_rest = squint,
    .hint_again = true,
    .refresh_charisma = true,
    .goods = thornwick_inn_goods,
};

// Members left out here, such as greeting_ink, reply_lead and hint_again, keep the defaults of
// ShopMenu, so this innkeeper shows no squinting reply of his own.
const ShopMenu esu_inn_menu{
    .id = "esu_inn_menu",
    .own_title = "innkeeper",
    .opening = " gestures at the shelves and cabinets around the store.",
    .opening_names_title = true,
    .greeting = "Greetings traveller, how can I assist you?",
    .closing = Closing::conversation,
    .hint = Hint::c,
    .refresh_charisma = true,
    .goods = esu_inn_goods,
};
