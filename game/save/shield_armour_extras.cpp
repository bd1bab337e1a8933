// Lines 7452 to 8190: the six extra values of the 24 shields and of 99 armour pieces, then a spare value.
#include <array>

#include "save/save_blocks.h"
#include "save/save_kinds.h"
#include "save/save_state.h"
#include "save/schema_rows.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

using enum FieldKind;

// Body armour, then helms, then gloves, each from leather to dragonplate.
constexpr std::array<std::string_view, 33> armour_kinds = {
    "leather armour",
    "studded leather armour",
    "chainmail armour",
    "scale mail armour",
    "plate mail armour",
    "full plate armour",
    "dwarven full plate armour",
    "elven leather armour",
    "mithril armour",
    "adamantine armour",
    "dragonplate armour",
    "leather helm",
    "studded leather helm",
    "chainmail coif",
    "scale mail helm",
    "plate mail helm",
    "full plate helm",
    "dwarven full plate helm",
    "elven leather helm",
    "mithril helm",
    "adamantine helm",
    "dragonplate helm",
    "leather gloves",
    "studded leather gloves",
    "chainmail gloves",
    "scale mail gloves",
    "plate mail gauntlets",
    "full plate gauntlets",
    "dwarven full plate gauntlets",
    "elven leather gloves",
    "mithril gloves",
    "adamantine gauntlets",
    "dragonplate gauntlets",
};

}  // namespace

// Rows are appended in file order, so a line's number comes purely from its position: one array_of
// call fills six lines for one item, and adding, dropping or reordering a kind moves everything
// after it.
void shield_armour_extra_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 7452);
  // Three instances of a kind stay together before the next kind starts; 24 shields at six lines
  // each give 144, which takes the count from 7452 to 7596.
  for (std::string_view kind : save_kinds::shields) {
    for (int letter = 0; letter < 3; ++letter) {
      array_of<shields, &ShieldRecord::enchantments>(r, K41, kind_instance_id(kind, letter));
    }
  }
  r.at(7596);
  // A piece starts at 7596 + 6 * (3 * kind index + letter): "leather helm", index 11, letter 0,
  // starts at 7794. The order of armour_kinds is therefore part of the file format.
  for (std::string_view kind : armour_kinds) {
    for (int letter = 0; letter < 3; ++letter) {
      array_of<armour_pieces, &ArmourRecord::enchantments>(r, K41, kind_instance_id(kind, letter));
    }
  }
  r.scaled(K41, BRV_INT(save_spares.spare_value_4));
  r.at(8191);
}
