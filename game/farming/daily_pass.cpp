// The farms' day: rats come and gnaw, weeds grow and bite, old crops wither, tending opens again, crops age.
#include <array>
#include <string_view>

#include "farming/farming.h"
#include "farming/weeds.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/creatures.h"
#include "world/globals.h"

namespace {

// Moves the farms on by one day in a fixed chain: rats and weeds do their harm first, then old
// crops wither, and crops age last. A field's `rats_present` flag, 2 for yes and 1 for no, links
// the arrival of rats to their damage. Rats are shared creature records that move by a change of
// room, so a flag is cleared only when no listed rat is left on that field. A separate routine
// ages the crops of a single field.
constexpr std::array<std::string_view, 6> farm_rats{"feral rat 1a", "feral rat 1b", "feral rat 1c",
                                                    "feral rat 1d", "feral rat 1e", "forest rat 1a"};

bool rat_on(std::string_view key) {
  for (std::string_view id : farm_rats)
    if (const CreatureRecord* rat = find_creature(id); rat && rat->room == key) return true;
  return false;
}

void send_rat(std::string_view id, std::string_view key) {
  if (CreatureRecord* rat = find_creature(id)) rat->room = std::string(key);
}

void clear_rats_flags() {
  for (int farm = 0; farm < farm_count; ++farm)
    if (!rat_on(farm_keys[static_cast<std::size_t>(farm)])) farms.rats_present[static_cast<std::size_t>(farm)] = 1;
}

// The rats a roll sends, and the developer line of the first field.
struct RatSpawn {
  int roll;
  std::array<std::string_view, 2> rats;
  std::string_view developer_line;
};
constexpr std::array<RatSpawn, 3> rat_spawns{{
    {1, {"feral rat 1a", ""}, "feral rat 1a spawned on esora farm1\n"},
    {2, {"feral rat 1a", "feral rat 1b"}, "2x feral rats spawned on esora farm1\n"},
    {3, {"forest rat 1a", ""}, "forest rat 1a spawned on esora farm1\n"},
}};

void farm_rat_spawn() {
  for (int farm = 0; farm < farm_count; ++farm) {
    if (farm_field(farm).owned != 2) continue;
    // One roll from 0 to 29 per owned field: 1, 2 and 3 bring rats, the other 27 values bring
    // none. Fields that are not owned use up no roll.
    const int roll = platform::rand() % 30;
    for (const RatSpawn& spawn : rat_spawns) {
      if (spawn.roll != roll) continue;
      for (std::string_view id : spawn.rats)
        if (!id.empty()) send_rat(id, farm_keys[static_cast<std::size_t>(farm)]);
      farms.rats_present[static_cast<std::size_t>(farm)] = 2;
      if (farm == 0 && world.gm_mode == 1) print(dye_purple(spawn.developer_line));
    }
  }
}

void farm_rat_damage() {
  for (int farm = 0; farm < farm_count; ++farm) {
    if (farm_field(farm).owned != 2 || farms.rats_present[static_cast<std::size_t>(farm)] != 2) continue;
    if (farm == 0 && world.gm_mode == 1) print("rats on esora1\n");
    for_slots_planted_on(farm, [](CropSlot& slot) { slot.health -= 2; });
  }
}

void crop_overgrowth_all() {
  for_growing_slots([](CropSlot& slot) {
    // Day 13 costs 3 health; day 10 still costs nothing.
    if (slot.days_grown > 10) slot.health -= slot.days_grown - 10;
  });
  // Clamps after rats, weeds and age have all taken their share, so 1 health hit for 7 ends at 0,
  // not -6.
  for (CropSlot& slot : farms.crop_slots)
    if (slot.health < 0) slot.health = 0;
}

void reset_tended_flags() {
  for (FarmRecord& field : farms.farm_fields) field.area_tended = {1, 1, 1};
}

void crop_growth() {
  for_growing_slots([](CropSlot& slot) { ++slot.days_grown; });
}

}  // namespace

void farm_daily_update() {
  // Flags are cleared before new rats arrive, and damage follows, so arrivals bite the same day.
  // Growth stays last: a crop aged 10 turns 11 today and first loses health tomorrow.
  clear_rats_flags();
  farm_rat_spawn();
  farm_rat_damage();
  farm_weed_growth();
  weed_damage_all_farms();
  crop_overgrowth_all();
  reset_tended_flags();
  crop_growth();
}

void grow_planted_crops_one_day(int farm) {
  for_slots_planted_on(farm, [](CropSlot& slot) {
    // The walk also visits slots planted here but not in use, which must not age.
    if (slot.in_use == 2) ++slot.days_grown;
  });
}
