// The sweep every second day change: stray loot away from the player's reach goes back to "nowhere".
#include <array>
#include <string>
#include <string_view>

#include "items/container_lists.h"
#include "items/items.h"
#include "world/globals.h"
#include "world/trade_state.h"

namespace {

// Takes leftover junk, chests and simple tools out of the world by setting their location to
// "nowhere". The sweep walks the listed kinds, and an instance survives if it lies where the
// player is now or in one of the fixed kept places. A separate countdown lowers the storage box
// rent.
constexpr std::array sweep_list{
    KindRun{"bent tin cup"}, KindRun{"worn out boot"},      KindRun{"rusty spoon"},     KindRun{"animal teeth"},
    KindRun{"human skull"},  KindRun{"ruined animal pelt"}, KindRun{"old oak chest"},   KindRun{"iron banded chest"},
    KindRun{"worn chest"},   KindRun{"rusty chest"},        KindRun{"tarnished chest"}, KindRun{"dented chest"},
    KindRun{"rusty dagger"}, KindRun{"simple lockpick"},
};

// The bank vaults are kept too: what the player pays to store there stays.
constexpr std::string_view kept_places[] = {
    "small pouch 1a",
    "small pouch 1b",
    "small pouch 1c",
    "large pouch 1a",
    "large pouch 1b",
    "large pouch 1c",
    "backpack 1a",
    "backpack 1b",
    "backpack 1c",
    "storage box thornwick",
    "pine chest thornwick",
    "players house main room",
    "players house bedroom",
    "saddlebag 1a",
    "saddlebag 2a",
    "saddlebag 3a",
    "esora farmhouse main room",
    "yarom farmhouse main room",
    "esora farmhouse bedroom",
    "yarom farmhouse bedroom",
    "caravan 1",
    "caravan 2",
    "caravan 3",
    "in main hand",
    "in off hand",
    "orlan bank vault",
    "tenate bank vault",
};

// Compares whole strings, so pouches and packs are kept by instance id. Loot in "small pouch 1a"
// stays, while loot in "dagger sheath 1a" goes.
bool kept(const std::string& where) {
  if (where == world.location) return true;
  for (std::string_view place : kept_places)
    if (where == place) return true;
  return false;
}

}  // namespace

std::span<const KindRun> sweep_runs() { return sweep_list; }

void sweep_lost_items() {
  // Kept items are made current too, so afterwards the current pointers rest on the last instances
  // walked.
  each_in_runs(sweep_list, [](const ItemView& item) {
    item.make_current();
    if (!kept(*item.location)) *item.location = "nowhere";
  });
}

void count_down_storage_box_rent() {
  // The guard holds the count at 0 instead of letting it go negative.
  if (storage_rentals.storage_box_rent_days > 0) --storage_rentals.storage_box_rent_days;
}
