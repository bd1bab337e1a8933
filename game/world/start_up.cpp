// The start-up tables, filled in their fixed order at every start.
#include "world/armour_catalogue.h"
#include "world/creature_families.h"
#include "world/gear_catalogue.h"
#include "world/gemstones.h"
#include "world/people.h"
#include "world/quest_start.h"
#include "world/reset.h"
#include "world/weapon_catalogue.h"
#include "world/wearables_catalogue.h"

// Runs the start-up steps one after another; place_station_items and init_foraging_pouch_bonus
// come before init_container_catalogue and so reach their records by pool position, not by id,
// which makes the order of calls matter.
void fill_start_up_tables() {
  place_station_items();
  init_townsfolk_kinds();
  set_quest_item_look();
  init_weapon_catalogue();
  init_weapon_container_catalogue();
  place_special_creatures();
  init_all_creature_families();
  init_foraging_pouch_bonus();
  init_armour_stats();
  init_healing_salve_stats();
  init_container_catalogue();
  init_jewellery_catalogue();
  init_pouch_and_light_catalogue();
  init_gemstone_catalogue();
}
