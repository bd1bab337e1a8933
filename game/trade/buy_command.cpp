// "buy items": the shop of the room the player stands in, its menu, and the shopkeeper's farewell.
#include <array>
#include <string>
#include <vector>

#include "text/coloured_text.h"
#include "trade/prices.h"
#include "trade/shop_menus.h"
#include "trade/trade.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"

namespace {

// Maps the player's place to a shop and runs that shop's menu. One table row ties a room, or a
// zone for the wandering farm trader, to a menu, a farewell and an entry rule. Buying scans the
// rows in order, takes the first that fits, checks the trader rank where the row asks for it, runs
// the menu and then says goodbye. The shopkeeper's title is shared through shop_prices, which is
// set before the menu and read after it.
enum class Entry : std::uint8_t { always, farm_trader_here, trader_rank_6 };

struct ShopRoom {
  std::string_view place;  // the room key; for the farm trader's stall, the zone
  const ShopMenu* menu;
  // When names_title is set, this text has to begin with a space, because it is joined straight
  // onto the title.
  std::string_view farewell;       // light aqua; "The " + title + farewell when `names_title`
  std::string_view farewell_rest;  // the same line, in the normal colour
  bool names_title = false;
  Entry entry = Entry::always;
};

constexpr std::string_view assistant_waves = "The shop assistant waves at you.";
constexpr std::string_view clerk_waves = "The shop clerk waves at you.";
constexpr std::string_view anything_else = " Just ask if you need anything else.";
constexpr std::string_view tilts = "The storekeeper tilts her head at you:";

// The first matching row wins, so order matters where two could match. In Esora and Yarom the
// general store stands before the farm trader, and so the store would be chosen if the trader's
// room were the store itself. A new shop also needs the array size raised.
constexpr std::array<ShopRoom, 32> shop_rooms{{
    {"inside general store thornwick", &thornwick_store_menu, "The storekeeper nods at you.", ""},
    {"blacksmith interior", &thornwick_blacksmith_menu, "The blacksmith nods at you.", ""},
    {"thornwick inn", &thornwick_inn_menu, "The innkeeper nods at you.", ""},
    {"alchemists interior thornwick", &alchemist_shop_menu, "The alchemist nods at you.", ""},
    {"esu trading post - inside blacksmiths", &esu_blacksmith_menu, "The blacksmith shrugs at you.", ""},
    {"esu trading post - inside inn", &esu_inn_menu, "The innkeeper nods at you:", " Another time traveller."},
    {"esu trading post - inside general store", &esu_store_menu, tilts, anything_else},
    {"esora village - inside general store", &esora_store_menu, "The storekeeper nods :", " Fair thee well."},
    {"esora village", &esora_farm_trader_menu, "The trader nods his head at you:", " Come back soon.", false,
     Entry::farm_trader_here},
    {"alysi village - inside general store", &alysi_store_menu, "The storekeeper shrugs at you:", anything_else},
    {"alysi village - inside rare items shop", &alysi_rare_items_menu,
     "The hooded storekeeper cackles at you:", " Talk soon adventurer!"},
    {"yarom village - inside general store", &yarom_store_menu, tilts, anything_else},
    {"yarom village", &yarom_farm_trader_menu, "The trader nods his head at you:", " See ya soon.", false,
     Entry::farm_trader_here},
    {"dengin village - inside general store", &dengin_store_menu, tilts, anything_else},
    {"dengin village - inside dwarven smiths", &dengin_dwarven_smiths_menu,
     "The dwarven clerk grunts at you:", " Until next time."},
    {"town of tenate - inside armour shop", &tenate_armour_shop_menu, "The shop clerk nods at you.", ""},
    {"town of tenate - inside weapons shop", &tenate_weapons_shop_menu, "The shop clerk nods and smiles at you.", ""},
    {"town of tenate - inside general store", &tenate_store_menu, clerk_waves, ""},
    {"town of tenate - herb shop interior", &tenate_herb_shop_menu, assistant_waves, ""},
    {"town of tenate - traders guild merchant room", &tenate_merchant_room_menu, assistant_waves, "", false,
     Entry::trader_rank_6},
    {"town of tenate - inside clothes store", &tenate_clothes_store_menu, clerk_waves, ""},
    {"town of tenate - inside jewellers shop", &tenate_jewellers_menu, clerk_waves, ""},
    {"town of tenate - fox tail tavern", &fox_tail_tavern_menu, " grins at you.", "", true},
    {"town of tenate - barking dog tavern", &barking_dog_tavern_menu, " grins at you.", "", true},
    {"town of orlan - traders guild merchant room", &orlan_merchant_room_menu, assistant_waves, "", false,
     Entry::trader_rank_6},
    {"town of orlan - inside weapon store", &orlan_weapon_store_menu, "The storekeeper shrugs at you.", ""},
    {"town of orlan - inside armour store", &orlan_armour_store_menu, "The storekeeper nods at you.", ""},
    {"town of orlan - inside clothes store", &orlan_clothes_store_menu, "The storekeeper nods at you.", ""},
    {"town of orlan - inside jewellers shop", &orlan_jewellers_menu, " nods at you.", "", true},
    {"town of orlan - inside dingo's general goods", &dingos_general_goods_menu, " nods at you.", "", true},
    {"town of orlan - salty mermaid tavern common room", &salty_mermaid_tavern_menu, " grins at you.", "", true},
    {"town of orlan - mystrels tavern common room", &mystrels_tavern_menu, " winks at you.", "", true},
}};

// The farm trader has no fixed room, so his row matches only when the player is in the right zone
// and in the room where he stands now. Other rows compare the room key alone; the rank rule is
// left to buy_items, which has its own refusal for it.
bool is_here(const ShopRoom& shop) {
  if (shop.entry == Entry::farm_trader_here)
    return world.zone == shop.place && world.location == farmer_trader.npc_room;
  return world.location == shop.place;
}

}  // namespace

// Gives the menus in table order as pointers to the shared menu objects, so a caller must not
// delete them.
std::vector<const ShopMenu*> shop_menus() {
  std::vector<const ShopMenu*> menus;
  for (const ShopRoom& shop : shop_rooms) menus.push_back(shop.menu);
  return menus;
}

// Goes by the menu's id alone: neither the player's room nor the trader rank is tested, and no
// farewell follows. An id that matches no row does nothing.
void open_shop_menu(std::string_view id) {
  for (const ShopRoom& shop : shop_rooms)
    if (shop.menu->id == id) return run_shop_menu(*shop.menu);
}

void buy_items() {
  // Reset on each call, so a title left by an earlier shop can't turn up in this farewell.
  shop_prices.shopkeeper_title = "shopkeeper";
  for (const ShopRoom& shop : shop_rooms) {
    if (!is_here(shop)) continue;
    // Rank 6 is enough and rank 5 is refused. The refusal ends the command, so neither the menu
    // nor the usual farewell appears.
    if (shop.entry == Entry::trader_rank_6 && guilds.trader_rank < 6) {
      print(
          dye_light_aqua("The shop assistant waves at you, but says: \"You need to be a higher rank to buy from me.\""),
          "\n");
      return;
    }
    run_shop_menu(*shop.menu);
    // Built only after the menu has returned, so it uses the title as it stands by then. With the
    // default title, the fox tail tavern's row would give "The shopkeeper grins at you."
    const std::string farewell = shop.names_title ? "The " + shop_prices.shopkeeper_title + std::string(shop.farewell)
                                                  : std::string(shop.farewell);
    print(dye_light_aqua(farewell), shop.farewell_rest, "\n");
    return;
  }
  // Reached only when no row matched, since a match returns from inside the loop.
  print("There is no one here to buy items from.\n");
}
