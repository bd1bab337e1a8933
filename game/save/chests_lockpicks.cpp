// Lines 1999 to 2126: the eighteen portable chests' places and traps, the foraging pouches, four roses, the leather
// helms and gloves, the graves' search flag and the nine lockpicks.
#include <array>
#include <string>

#include "alchemy/reagents.h"
#include "crime/search.h"
#include "save/save_blocks.h"
#include "save/save_kinds.h"
#include "save/schema_rows.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

using enum FieldKind;

constexpr int instances_saved = 3;  // 1a to 1c

}  // namespace

void chest_lockpick_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 1999);
  for (std::string_view kind : save_kinds::chests) {
    for (int letter = 0; letter < instances_saved; ++letter) {
      const std::string id = kind_instance_id(kind, letter);
      location_of<chests>(r, id);
      field_of<chests, &ChestRecord::trap_kind>(r, K22, id);
      field_of<chests, &ChestRecord::lock>(r, K22, id);
      field_of<chests, &ChestRecord::trap_difficulty>(r, K22, id);
      field_of<chests, &ChestRecord::trap_search_roll>(r, K22, id);
    }
  }
  for (std::string_view id : {"foraging pouch 1a", "foraging pouch 1b", "foraging pouch 1c"}) {
    location_of<containers>(r, id);
  }
  // The listed order decides which line each rose gets; the enum's value only picks the slot in
  // the roses array.
  for (Rose rose : {Rose::red, Rose::white, Rose::blue, Rose::black}) {
    r.scaled(K22, BRV_INT_AT(forage_items.roses[static_cast<std::size_t>(at)].count), static_cast<int>(rose));
  }
  for (std::string_view id : {"leather helm 1a", "leather helm 1b", "leather helm 1c", "leather gloves 1a",
                              "leather gloves 1b", "leather gloves 1c"}) {
    location_of<armour_pieces>(r, id);
    field_of<armour_pieces, &ArmourRecord::durability>(r, K22, id);
  }
  // The rows so far number 90 for chests, 3 for pouches, 4 for roses and 12 for leather, and 1999
  // + 109 = 2108.
  r.at(2108).scaled(K22, BRV_INT(search_state.black_grave_searched));
  for (std::string_view kind : save_kinds::lockpicks) {
    // Unlike the chests, a lockpick kind keeps its three places together and then its three
    // durabilities.
    for (int letter = 0; letter < instances_saved; ++letter) location_of<lockpicks>(r, kind_instance_id(kind, letter));
    for (int letter = 0; letter < instances_saved; ++letter) {
      field_of<lockpicks, &LockpickRecord::durability>(r, K22, kind_instance_id(kind, letter));
    }
  }
  r.at(2127);
}
