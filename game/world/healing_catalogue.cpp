// The healing items table: medipacks, healing salves and bandage bundles, in pool order.
#include <array>
#include <string>
#include <string_view>

#include "world/gear_catalogue.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

// The start values for three neighbouring records, which differ only in their ids.
struct HealingRow {
  std::string_view name;  // empty: the record keeps its default name and id ("medipack")
  // When true, only the ids are written: the row's numbers and text are ignored and the records
  // keep their own defaults.
  bool ids_only;
  int value, health_restored, stamina_restored, uses;
  std::string_view description;  // empty: the record default
};

// One row per three records.
constexpr std::array<HealingRow, 6> healing_rows{{
    {"medipack", true, 200, 20, 5, 1, ""},
    {"healing salve", false, 50, 30, 15, 1, ""},
    {"", true, 200, 20, 5, 1, ""},
    {"common bandages", false, 20, 6, 5, 2,
     "It looks like a small bundle of common bandages, it's wrapped in a piece of cloth.\n"},
    {"expert bandages", false, 40, 12, 5, 2,
     "It looks like a small bundle of expert bandages, it's wrapped in a piece of cloth.\n"},
    {"elven bandages", false, 70, 17, 5, 3,
     "It looks like a small bundle of elven bandages, it's wrapped in a fine piece of cloth.\n"},
}};
constexpr int healing_per_row = 3;
// Six rows of three make the pool's 18 records. A row added without a larger pool stops the build
// here, before the fill loop could write past the end.
static_assert(healing_rows.size() * healing_per_row == std::tuple_size_v<HealingItemPool>);
// The salves are the second row, so their records are 3, 4 and 5; moving that row means changing
// this index.
constexpr int first_salve = 3;

}  // namespace

// Writes the two healing amounts again and leaves ids, uses and value alone. The 30 and 15 repeat
// the salve row of the table, so both places must change together.
void init_healing_salve_stats() {
  for (int i = first_salve; i < first_salve + healing_per_row; ++i) {
    healing_items[i].health_restored = 30;
    healing_items[i].stamina_restored = 15;
  }
}

void init_healing_catalogue() {
  for (std::size_t k = 0; k < healing_rows.size(); ++k) {
    const HealingRow& row = healing_rows[k];
    // The row still takes up its place in the count, so records 6 to 8 are passed over and later
    // rows keep their positions.
    if (row.name.empty()) continue;
    for (int l = 0; l < healing_per_row; ++l) {
      // Row 3 with l = 1 gives record 10, the second bundle of common bandages.
      HealingItemRecord& item = healing_items[k * healing_per_row + l];
      item.id = kind_instance_id(row.name, l);
      // The id is set before this test because rows marked ids_only need it too.
      if (row.ids_only) continue;
      item.name = std::string(row.name);
      item.value = row.value;
      item.health_restored = row.health_restored;
      item.stamina_restored = row.stamina_restored;
      item.uses = item.max_uses = row.uses;
      if (!row.description.empty()) item.description = std::string(row.description);
    }
  }
}
