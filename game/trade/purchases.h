// The purchase families the shop menus call, each with the stock it sells.
#pragma once

#include <string_view>

// Weapons, armour and shields: the kind's first instance in stock, at the item price, onto the table.
void buy_forged_item(std::string_view kind);
// Arrows and quarrels by the piece, into the first worn quiver.
void buy_ammunition(std::string_view kind);
// Pouches, backpacks, lockpicks, weapon holders and the healing salve, from their three records.
void buy_supply_record(std::string_view kind);
// Earrings, necklaces, rings and clothes at the wearables price.
void buy_wearable(std::string_view kind);
// The Thornwick cloak, in the inn's words: the inn's own sale and the Orlan shop's.
void sell_old_cloak(std::string_view);
void buy_thornwick_cloak(std::string_view);
// The inns' ale and the taverns' sweet drink, poured and drunk at the table; the stew, cooked and eaten.
void buy_thornwick_amber(std::string_view);
void buy_mages_tickle(std::string_view);
void buy_todays_stew(std::string_view);
// Seven more days of the inn's storage box.
void rent_storage_box(std::string_view);
