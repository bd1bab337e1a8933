// Lines 4578 to 4685: the coatings of the three records of twelve weapon kinds.
#include <array>
#include <string>

#include "save/save_blocks.h"
#include "save/save_kinds.h"
#include "save/schema_rows.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

using enum FieldKind;

}  // namespace

void weapon_coating_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 4578);
  for (std::string_view kind : save_kinds::late_weapons) {
    for (int letter = 0; letter < 3; ++letter) {
      const std::string id = kind_instance_id(kind, letter);
      field_of<weapons, &WeaponRecord::coating_duration>(r, K22, id);
      field_of<weapons, &WeaponRecord::coating_damage>(r, K22, id);
      field_of<weapons, &WeaponRecord::coating_kind>(r, K22, id);
    }
  }
  // Twelve kinds, three records and three fields make 108 lines, so the next line is 4686.
  r.at(4686);
}
