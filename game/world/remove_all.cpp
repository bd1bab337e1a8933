// Remove-all: every slot emptied, the early gear and every wearable out of the world, 250 satoshi.
#include "world/remove_all.h"

#include <array>
#include <string>
#include <string_view>

#include "text/coloured_text.h"
#include "world/gear_catalogue.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/player.h"
#include "world/wielded_weapon.h"
#include "world/worn_slot_members.h"

namespace {

// The kinds whose 1a to 1c go out of the world, pool by pool.
constexpr std::array<std::string_view, 9> junk_kinds{"broken pipes",  "broken wiring",      "bent tin cup",
                                                     "worn out boot", "rusty spoon",        "animal teeth",
                                                     "human skull",   "ruined animal pelt", "cabinet key"};
// Three of these four names lack the usual word for a potion or salve, yet all four are looked up
// in the healing_items pool, so a kind added here needs records in that pool.
constexpr std::array<std::string_view, 4> healing_kinds{"medipack", "common bandages", "expert bandages",
                                                        "elven bandages"};
constexpr std::array<std::string_view, 4> station_armour{"light body suit", "heavy body suit", "light phase helm",
                                                         "heavy phase helm"};
constexpr std::array<std::string_view, 3> early_holders{"dagger sheath", "longsword sheath", "holster"};
constexpr std::array<std::string_view, 6> chest_kinds{"old oak chest",   "worn chest",   "rusty chest",
                                                      "tarnished chest", "dented chest", "iron banded chest"};
constexpr std::array<std::string_view, 3> lockpick_kinds{"simple lockpick", "apprentice lockpick", "master lockpick"};
// Pool positions 0 to 29 are emptied by index, so the small gems have to stay at the front of the
// gemstone pool.
constexpr int small_gemstones = 30;

// Builds three ids per kind, letters 0 to 2, and looks each one up. An id the pool does not hold
// is skipped, so a kind may have fewer than three records.
template <class Pool, std::size_t N>
void send_nowhere(Pool& pool, const std::array<std::string_view, N>& kinds) {
  for (std::string_view kind : kinds) {
    for (int letter = 0; letter < 3; ++letter) {
      if (auto* record = find_by_id(pool, kind_instance_id(kind, letter))) record->location = "nowhere";
    }
  }
}

// Works by position instead of id. The count is not checked against the pool, so the caller must
// pass no more than its size.
template <class Pool>
void send_all_nowhere(Pool& pool, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) pool[i].location = "nowhere";
}

// Walks the same ids as send_nowhere but touches only the load, so the locations still need their
// own call.
template <class Pool, std::size_t N>
void empty_loads(Pool& pool, const std::array<std::string_view, N>& kinds) {
  for (std::string_view kind : kinds) {
    for (int letter = 0; letter < 3; ++letter) {
      if (auto* record = find_by_id(pool, kind_instance_id(kind, letter))) record->load = 0;
    }
  }
}

}  // namespace

// The slots come from a table of member pointers, so a slot added there is cleared here with no
// new code.
void clear_worn_slots() {
  for (const auto& slot : worn_slot_members) {
    player.*slot.item = "nothing";
    player.*slot.used = 0;
    player.*slot.text = "nothing";
  }
  // Holds a container's id, not a slot's name, flag and text, so it is reset apart from the table.
  player.worn_back_container = "nothing";
}

int remove_all() {
  if (world.gm_mode == 1) print(dye_yellow("DEBUG: remove_all() called"), "\n");
  // The result is dereferenced at once, so the orb's id must already be written in the pool.
  find_by_id(light_sources, "glow orb 1a")->lit = 1;
  world.light = "none";
  empty_loads(containers, std::array<std::string_view, 1>{"small pouch"});
  empty_loads(weapon_containers, early_holders);
  clear_worn_slots();

  send_nowhere(junk_items, junk_kinds);
  send_nowhere(healing_items, healing_kinds);
  send_all_nowhere(gemstones, small_gemstones);
  send_nowhere(armour_pieces, station_armour);
  send_nowhere(weapon_containers, early_holders);
  send_nowhere(containers, std::array<std::string_view, 1>{"small pouch"});
  find_by_id(light_sources, "glow orb 1a")->location = "nowhere";
  send_all_nowhere(jewellery, jewellery.size());
  // The cloak is the last record, as init_thornwick_cloak fills clothes.back(). A record added
  // behind it would be spared in its place.
  send_all_nowhere(clothes, clothes.size() - 1);  // all but the thornwick cloak
  send_nowhere(chests, chest_kinds);
  send_nowhere(lockpicks, lockpick_kinds);

  player.satoshi = 250;
  player.armour = 0;
  reset_weapon_locations();
  // Runs last, once the hands are empty, so that the fighting values are worked out for a player
  // without a weapon.
  evaluate_wielded_weapon();
  return 0;
}
