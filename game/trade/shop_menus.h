// The shop menus built so far, by the names the buy command and the dialogues open them by.
#pragma once

#include "trade/shop_menu.h"

extern const ShopMenu thornwick_blacksmith_menu;
extern const ShopMenu esu_blacksmith_menu;
extern const ShopMenu thornwick_inn_menu;
extern const ShopMenu esu_inn_menu;
