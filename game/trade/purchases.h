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
bool thornwick_cloak_unsold();
void buy_thornwick_cloak(std::string_view);
// The inns' ale and the taverns' sweet drink, poured and drunk at the table; the stew, cooked and eaten.
void buy_thornwick_amber(std::string_view);
void buy_mages_tickle(std::string_view);
void buy_todays_stew(std::string_view);
// Seven more days of the inn's storage box.
void rent_storage_box(std::string_view);
// Full plate to order: listed while the piece's stock is 2 or more; the order pays and the grant hands it over.
bool full_plate_in_stock(std::string_view kind);
void buy_full_plate(std::string_view kind);
// The same order; true only when the clerk's offer was answered "no", the one answer the shop goes on after.
bool order_full_plate(std::string_view kind);
// The house's bed and storage chest ("bed", "storage chest").
void buy_furniture(std::string_view kind);
// Weed killer, barrels of water and the seed pouches, by their menu word; the farming tools from their records.
void buy_farm_supply(std::string_view word);
void buy_farming_tools(std::string_view);
// Thornwick herbs, gloomwort, lightly dried duskfern and coralwort from the area's daily stock into the worn
// foraging pouch.
void buy_alchemy_herb(std::string_view herb);
// The Thornwick alchemist's medium dried pinewort and heavily dried mistbloom.
void buy_alchemist_herb(std::string_view herb);
// Bandages and human skulls from their three records.
void buy_kept_goods(std::string_view kind);
// The old, worn and dusty alchemy recipes, one of each.
void buy_recipe(std::string_view kind);
// The general stores' lantern and its oil, the Thornwick spellbook and camping supplies.
void buy_lantern(std::string_view);
void buy_lamp_oil(std::string_view);
void buy_thornwick_spellbook(std::string_view);
void buy_camping_supplies(std::string_view);
// The Thornwick storekeeper's herb contract, read out and signed on a yes.
void offer_herb_contract(std::string_view);
// The alchemist's workshop for the rest of the day.
void rent_workshop_for_the_day(std::string_view);
