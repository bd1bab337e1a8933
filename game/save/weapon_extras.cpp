// Lines 6540 to 7451: the twelve extra values of 76 weapon records, kind by kind.
#include <array>
#include <string>

#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

using enum FieldKind;

// The order here sets the order of the records' lines, so a moved kind shifts others. Longsword is
// absent because a lone record comes between it and dagger.
constexpr std::array<std::string_view, 23> kinds_after_longsword = {
    "dagger",         "spear",          "hand axe",       "war axe",        "dwarven greataxe", "player large axe",
    "player polearm", "player mace",    "farming tools",  "blaster",        "heavy blaster",    "shortbow",
    "longbow",        "light crossbow", "heavy crossbow", "mithril dagger", "elven longsword",  "adamantine spear",
    "quarterstaff",   "mage staff",     "player dagger",  "player sword",   "player small axe",
};

// The two arrays together give the record's twelve lines, spare values first.
void extras(SchemaRows& r, const std::string& id) {
  array_of<weapons, &WeaponRecord::spare_values>(r, K41, id);
  array_of<weapons, &WeaponRecord::enchantments>(r, K41, id);
}

void three(SchemaRows& r, std::string_view kind) {
  for (int letter = 0; letter < 3; ++letter) extras(r, kind_instance_id(kind, letter));
}

}  // namespace

void weapon_extra_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 6540);
  three(r, "rusty dagger");
  three(r, "longsword");
  // One record named by its full id, not a run of three: it takes 6612 to 6623.
  extras(r, "electrified longsword 1a");
  for (std::string_view kind : kinds_after_longsword) three(r, kind);
  // 25 kinds of three and the lone record are 76 records, at 12 lines each 912 lines.
  r.at(7452);
}
