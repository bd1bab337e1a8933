// Lines 2702 to 3082: the three places of 99 armour pieces and the durability of 90 of them, kind by kind.
#include <array>
#include <string>

#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

using enum FieldKind;

// The kinds after the three leather ones, in the file's order.
constexpr std::array<std::string_view, 30> full_kinds = {
    "studded leather armour",
    "studded leather helm",
    "studded leather gloves",
    "chainmail armour",
    "chainmail coif",
    "chainmail gloves",
    "scale mail armour",
    "scale mail helm",
    "scale mail gloves",
    "plate mail armour",
    "plate mail helm",
    "plate mail gauntlets",
    "full plate armour",
    "full plate helm",
    "full plate gauntlets",
    "dwarven full plate armour",
    "dwarven full plate helm",
    "dwarven full plate gauntlets",
    "elven leather armour",
    "elven leather helm",
    "elven leather gloves",
    "mithril armour",
    "mithril helm",
    "mithril gloves",
    "adamantine armour",
    "adamantine helm",
    "adamantine gauntlets",
    "dragonplate armour",
    "dragonplate helm",
    "dragonplate gauntlets",
};

}  // namespace

void armour_piece_rows(std::vector<SaveLine>& out) {
  // The line numbers follow from the order of the calls, so a row added, removed or moved shifts
  // the rows after it. The three leather armours take three lines each, 2702 to 2710.
  SchemaRows r(out, 2702);
  for (int letter = 0; letter < 3; ++letter)
    all_locations_of<armour_pieces>(r, {kind_instance_id("leather armour", letter)});
  for (std::string_view kind : {"leather helm", "leather gloves"}) {
    for (int letter = 0; letter < 3; ++letter) {
      // These six pieces get two lines each here, for the second and third place only: 2711 to
      // 2722.
      location_of<armour_pieces>(r, kind_instance_id(kind, letter), Place::second);
      location_of<armour_pieces>(r, kind_instance_id(kind, letter), Place::third);
    }
  }
  // 9 lines and 12 lines from 2702 on lead to 2723.
  r.at(2723);
  for (std::string_view kind : full_kinds) {
    for (int letter = 0; letter < 3; ++letter) {
      const std::string id = kind_instance_id(kind, letter);
      // Each piece takes four lines, its three places and then its durability. The first studded
      // leather armour has 2723 to 2726, the next letter starts at 2727.
      all_locations_of<armour_pieces>(r, {id});
      field_of<armour_pieces, &ArmourRecord::durability>(r, K22, id);
    }
  }
  // 30 kinds * 3 letters * 4 lines is 360, and 2723 + 360 is 3083, where the armour set rows
  // begin.
  r.at(3083);
}
