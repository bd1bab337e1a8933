// The lockpick kinds table, and the chests, which get only their names and ids.
#include <array>
#include <string>
#include <string_view>

#include "world/gear_catalogue.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

struct LockpickRow {
  std::string_view name;
  int quality, value, max_durability;
};

constexpr std::array<LockpickRow, 3> lockpick_rows{{
    {"simple lockpick", 3, 30, 100},
    {"apprentice lockpick", 6, 70, 120},
    {"master lockpick", 10, 150, 140},
}};
constexpr int per_kind = 3;
static_assert(lockpick_rows.size() * per_kind == std::tuple_size_v<LockpickPool>);

void name_chest(ChestRecord& chest, std::string_view name, int letter) {
  chest.name = std::string(name);
  chest.id = kind_instance_id(name, letter);
}

}  // namespace

void init_chest_and_lockpick_catalogue() {
  // The first six chests alternate between the two kinds.
  for (int l = 0; l < per_kind; ++l) {
    name_chest(chests[2 * l], "old oak chest", l);
    name_chest(chests[2 * l + 1], "iron banded chest", l);
  }
  constexpr std::array<std::string_view, 4> later_chests{"worn chest", "rusty chest", "tarnished chest",
                                                         "dented chest"};
  for (std::size_t k = 0; k < later_chests.size(); ++k) {
    for (int l = 0; l < per_kind; ++l) name_chest(chests[6 + k * per_kind + l], later_chests[k], l);
  }

  for (std::size_t k = 0; k < lockpick_rows.size(); ++k) {
    for (int l = 0; l < per_kind; ++l) {
      LockpickRecord& pick = lockpicks[k * per_kind + l];
      pick.name = std::string(lockpick_rows[k].name);
      pick.id = kind_instance_id(lockpick_rows[k].name, l);
      pick.quality = lockpick_rows[k].quality;
      pick.value = lockpick_rows[k].value;
      pick.max_durability = lockpick_rows[k].max_durability;
    }
  }
}
