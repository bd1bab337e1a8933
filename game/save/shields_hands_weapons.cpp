// Lines 4300 to 4447: the 24 shields' wear and places, the last shield's wear again, the hands slot, and the first
// record of twelve weapon kinds.
#include <array>
#include <string>

#include "save/save_blocks.h"
#include "save/save_kinds.h"
#include "save/schema_rows.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/player.h"

namespace {

using enum FieldKind;

}  // namespace

void shield_hands_weapon_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 4300);
  for (std::string_view kind : save_kinds::shields) {
    for (int letter = 0; letter < 3; ++letter) {
      const std::string id = kind_instance_id(kind, letter);
      field_of<shields, &ShieldRecord::durability>(r, K22, id);
      all_locations_of<shields>(r, {id});
    }
  }
  field_of<shields, &ShieldRecord::durability>(r.at(4396), K22, "dragonscale kite shield 1c");
  r.code(K10, "worn_hands").scaled(K10, BRV_INT(player.worn_hands_used)).code(K10, "worn_hands_text");
  for (std::string_view kind : save_kinds::late_weapons) {
    const std::string id = kind_instance_id(kind, 0);
    field_of<weapons, &WeaponRecord::durability>(r, K22, id);
    all_locations_of<weapons>(r, {id});
  }
  r.at(4448);
}
