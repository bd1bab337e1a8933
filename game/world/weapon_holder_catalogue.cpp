// The weapon holders table and the routine that writes it into the holder pool.
#include <array>
#include <string>
#include <string_view>

#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/weapon_catalogue.h"

namespace {

// Fills the pool of weapon holders from a table in which each row says how many records it takes.
// The records lie in row order, and each gets an id from its name and its number within the row,
// then the row's figures and a load of 0.
struct HolderRow {
  std::string_view name;
  int instances;
  int size, weight, capacity, value;
  std::string_view worn_text;
};

constexpr std::array<HolderRow, 8> holder_rows{{
    {"longsword sheath", 3, 2, 4, 10, 220, "a long dark brown longsword sheath made of sturdy leather"},
    {"reinforced longsword sheath", 1, 3, 5, 12, 300, "a reinforced longsword sheath lined with steel"},
    {"dagger sheath", 3, 2, 3, 4, 100, "a compact leather dagger sheath"},
    {"holster", 3, 2, 3, 6, 300, "a black holster made of reinforced plastics"},
    {"small axe harness", 3, 2, 3, 8, 150, "a sturdy harness for carrying a single axe"},
    {"large axe harness", 3, 3, 4, 12, 200, "a heavy harness with reinforced straps for two-handed axes"},
    {"polearm harness", 3, 3, 5, 14, 250, "a sturdy harness for carrying polearms"},
    {"quiver", 3, 2, 3, 4, 200, "a thick dark brown leather quiver"},
}};

// The rows claim 22 records: seven kinds of three and one single. A changed instance count must go
// with a changed pool size, or the running index would miss records or pass the end.
static_assert(total_instances(holder_rows) == std::tuple_size_v<WeaponContainerPool>);

}  // namespace

void init_weapon_container_catalogue() {
  // Runs on across rows because their counts differ: the longsword sheaths take 0 to 2, the
  // reinforced one 3, the dagger sheaths 4 to 6.
  std::size_t i = 0;
  for (const HolderRow& row : holder_rows) {
    for (int l = 0; l < row.instances; ++l) {
      WeaponContainerRecord& h = weapon_containers[i++];
      h.name = std::string(row.name);
      h.id = kind_instance_id(row.name, l);
      h.size = row.size;
      h.weight = row.weight;
      h.load = 0;
      h.capacity = row.capacity;
      h.value = row.value;
      h.worn_text = std::string(row.worn_text);
    }
  }
}
