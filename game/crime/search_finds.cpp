// What the searched places put into the world: the station's medipack, the mill's hammer, the rat boss's hoard,
// the chest under the ghostfen gravestone and the hill giant's skull and longsword.
#include <cstdint>
#include <string>

#include "crime/chests.h"
#include "crime/crime_links.h"
#include "crime/loot.h"
#include "crime/search.h"
#include "crime/waits.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/purse.h"

namespace {

void train() { crime_links().train_perception(); }

}  // namespace

bool find_medipack() {
  HealingItemRecord* m = find_by_id(healing_items, "medipack 1a");
  if (m == nullptr) return true;
  m->location = world.location;
  m->issued = 1;
  return true;
}

bool find_hammer() {
  quest_item.quest_item_place = "mill cellar";
  return true;
}

// A purse too full for the satoshi leaves the whole hoard, gems and all, for a later search.
bool find_rat_boss_hoard() {
  const int amount = 50 + platform::rand() % 100;
  if (!credit_satoshi(static_cast<std::uint64_t>(amount))) {
    print("A pile of satoshi, but your purse cannot hold that much more, so you leave the hoard.\n");
    return false;
  }
  print(amount, " satoshi.\n");
  loot_state.loot_mode = 1;
  loot_kind("small amethyst");
  loot_kind("small emerald");
  return true;
}

bool find_ghostfen_chest() {
  dots(3, ".");
  chest_spawn();
  return true;
}

void search_giant_lair() {
  if (world.location != "erstu hills - cave hill giant lair" || search_state.giant_lair_searched != 1) return;
  crime_links().set_perception_reference(7);
  search_state.perception_roll = platform::rand() % 6 + player.skill_perception + player.wis_bonus;
  if (world.gm_mode == 1) print("roll check was = ", search_state.perception_roll, "\n");
  if (search_state.perception_roll < 7) return;
  if (JunkRecord* skull = find_by_id(junk_items, "human skull 1a"); skull && skull->location == "nowhere") {
    print("You search the area and find a ", dye_yellow("human skull"));
    skull->location = world.location;
    train();
  }
  if (WeaponRecord* sword = find_by_id(weapons, "longsword 1b"); sword && sword->location == "nowhere") {
    print(" and a ", dye_yellow("longsword"));
    sword->location = world.location;
    train();
  }
  print(".\n");
  search_state.giant_lair_searched = 2;
}
