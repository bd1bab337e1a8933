// The start-up tables, filled in their fixed order at every start.
#include "alchemy/reagent_qualities.h"
#include "people/quest_start.h"
#include "world/creature_families.h"
#include "world/gemstones.h"
#include "world/people.h"
#include "world/reset.h"

void fill_start_up_tables() {
  init_townsfolk_kinds();
  set_quest_item_look();
  place_special_creatures();
  init_all_creature_families();
  init_reagent_qualities();
  init_gemstone_catalogue();
}
