// The station's first placements, the foraging pouch bonus, the thornwick cloak and the small location resets.
#include <array>
#include <string_view>

#include "text/coloured_text.h"
#include "world/gear_catalogue.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Places the first station items, fills in the cloak and sends groups of early gear out of the
// world. The placing steps write to fixed pool positions, while the weapon and sheath resets look
// records up by id and so need the ids written first. reset_chest_locations is the widest reset
// and calls the other two.
constexpr std::array<std::string_view, 12> early_weapons{
    "rusty dagger 1a", "rusty dagger 1b",  "rusty dagger 1c", "electrified longsword 1a",
    "blaster 1a",      "heavy blaster 1a", "dagger 1a",       "dagger 1b",
    "dagger 1c",       "longsword 1a",     "longsword 1b",    "longsword 1c"};

constexpr std::array<std::string_view, 6> early_sheaths{"dagger sheath 1a",    "dagger sheath 1b",
                                                        "dagger sheath 1c",    "longsword sheath 1a",
                                                        "longsword sheath 1b", "longsword sheath 1c"};

// Six chest kinds with three records each; the loop stops here so that records behind them keep
// their location.
constexpr int chest_count = 18;

// Positions in their pools: these steps run before the catalogue has written the ids.
constexpr int small_pouch_1a = 0;
constexpr int foraging_pouch_1a = 10;
constexpr int dagger_sheath_1a = 4;
constexpr int glow_orb_1a = 3;  // the nineteenth record is the cabinet's lock, never placed

}  // namespace

void place_station_items() {
  // Only the second location is set; the pouch's main location is not touched.
  containers[small_pouch_1a].second_location = "medical bay";
  weapon_containers[dagger_sheath_1a].location = "armoury";
  light_sources[glow_orb_1a].location = "station utility cabinet";
  station_cabinet_lock.lock = 2;
}

void init_foraging_pouch_bonus() { containers[foraging_pouch_1a].bonus_text = "+1 to foraging."; }

// Writes the last record of the pool, and remove_all counts on that place when it spares the
// cloak. The id is set here too, so find_by_id can find the cloak only after this has run.
void init_thornwick_cloak() {
  ClothesRecord& cloak = clothes.back();
  cloak.name = "thornwick cloak";
  cloak.id = "thornwick cloak 1a";
  cloak.size = 3;
  cloak.value = 5500;
  cloak.magical = 2;
  cloak.bonus_text = "+2 to evasion, climbing, perception, +3 to foraging.";
  cloak.description = "This is a worn cloak that reaches down to the back of your knees.\n";
  cloak.tap_text = "You tap the cloak, it shimmers slightly.\n";
  cloak.worn_text =
      "an old worn long light brown cloak embroidered with golden thread along its edges and a red rose on its top "
      "half";
}

// Clears the location of these twelve weapons alone, and skips an id that is not found. The
// player's hands are not emptied, so a caller has to do that itself, as remove_all does.
void reset_weapon_locations() {
  for (std::string_view id : early_weapons) {
    if (WeaponRecord* w = find_by_id(weapons, id)) w->location = "nowhere";
  }
}

void reset_sheath_locations() {
  for (std::string_view id : early_sheaths) {
    if (WeaponContainerRecord* h = find_by_id(weapon_containers, id)) h->location = "nowhere";
  }
}

void reset_chest_locations() {
  for (int i = 0; i < chest_count; ++i) chests[i].location = "nowhere";
  // Takes the whole pool, unlike the chests above, so every lockpick goes.
  for (LockpickRecord& pick : lockpicks) pick.location = "nowhere";
  reset_weapon_locations();
  reset_sheath_locations();
}

void print_lockpick_locations() {
  for (const LockpickRecord& pick : lockpicks) print(pick.location, "\n");
}

// Adds to the skill itself with no check for an earlier bonus, so two calls raise it by 2.
void add_foraging_pouch_bonus() { player.skill_forage += 1; }
