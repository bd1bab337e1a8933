// "buy items": the shop of the room the player stands in, its menu, and the shopkeeper's farewell.
#include <array>
#include <string>

#include "text/coloured_text.h"
#include "trade/prices.h"
#include "trade/shop_menus.h"
#include "trade/trade.h"
#include "world/globals.h"

namespace {

struct ShopRoom {
  std::string_view location;
  const ShopMenu* menu;
  std::string_view farewell;       // light aqua; "The " + title + farewell when `names_title`
  std::string_view farewell_rest;  // the same line, in the normal colour
  bool names_title = false;
};

constexpr std::array<ShopRoom, 4> shop_rooms{{
    {"blacksmith interior", &thornwick_blacksmith_menu, "The blacksmith nods at you.", ""},
    {"thornwick inn", &thornwick_inn_menu, "The innkeeper nods at you.", ""},
    {"esu trading post - inside blacksmiths", &esu_blacksmith_menu, "The blacksmith shrugs at you.", ""},
    {"esu trading post - inside inn", &esu_inn_menu, "The innkeeper nods at you:", " Another time traveller."},
}};

}  // namespace

void buy_items() {
  shop_prices.shopkeeper_title = "shopkeeper";
  for (const ShopRoom& shop : shop_rooms) {
    if (world.location != shop.location) continue;
    run_shop_menu(*shop.menu);
    const std::string farewell =
        shop.names_title ? "The " + shop_prices.shopkeeper_title + std::string(shop.farewell) : std::string(shop.farewell);
    print(dye_light_aqua(farewell), shop.farewell_rest, "\n");
    return;
  }
  print("There is no one here to buy items from.\n");
}
