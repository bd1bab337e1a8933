// The shop menus, by the names the buy command and the dialogues open them by.
#pragma once

#include <vector>

#include "trade/shop_menu.h"

// Every menu the buy command opens, one per shop room.
std::vector<const ShopMenu*> shop_menus();

// Declares the shop menus as constants that other source files can name directly, while
// shop_menus() hands menus over as pointers to walk through. In C++ a const at namespace scope is
// private to its own source file, so it is the extern declaration here that gives a menu an
// outside name: a file that defines one must include this header, as smithy_inn_menus.cpp does, or
// the linker won't find it. A menu added to shop_menus() also moves the count of 32 ids that the
// table test expects.
extern const ShopMenu thornwick_blacksmith_menu;
extern const ShopMenu esu_blacksmith_menu;
extern const ShopMenu thornwick_inn_menu;
extern const ShopMenu esu_inn_menu;
extern const ShopMenu alchemist_shop_menu;
extern const ShopMenu thornwick_store_menu;
extern const ShopMenu esu_store_menu;
extern const ShopMenu esora_store_menu;
extern const ShopMenu alysi_store_menu;
extern const ShopMenu alysi_rare_items_menu;
extern const ShopMenu yarom_store_menu;
extern const ShopMenu dengin_store_menu;
extern const ShopMenu dingos_general_goods_menu;
extern const ShopMenu esora_farm_trader_menu;
extern const ShopMenu yarom_farm_trader_menu;
extern const ShopMenu tenate_store_menu;
extern const ShopMenu tenate_herb_shop_menu;
extern const ShopMenu tenate_armour_shop_menu;
extern const ShopMenu tenate_weapons_shop_menu;
extern const ShopMenu orlan_armour_store_menu;
extern const ShopMenu orlan_weapon_store_menu;
extern const ShopMenu dengin_dwarven_smiths_menu;
extern const ShopMenu tenate_merchant_room_menu;
extern const ShopMenu orlan_merchant_room_menu;
extern const ShopMenu orlan_jewellers_menu;
extern const ShopMenu tenate_jewellers_menu;
extern const ShopMenu orlan_clothes_store_menu;
extern const ShopMenu tenate_clothes_store_menu;
extern const ShopMenu salty_mermaid_tavern_menu;
extern const ShopMenu mystrels_tavern_menu;
extern const ShopMenu barking_dog_tavern_menu;
extern const ShopMenu fox_tail_tavern_menu;
