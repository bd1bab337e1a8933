// The holder of every weapon kind, and the two flags the combat code reads of the main hand: ranged or not, and
// the weapon class.
#include <array>
#include <string_view>

#include "combat/fight_state.h"
#include "items/held_weapons.h"
#include "items/items.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/player.h"

namespace {

// Answers three questions about weapons from constant tables: where a kind is stowed, whether the
// main hand holds a ranged weapon, and which class that weapon has. The first answer is returned
// to the caller, while the other two are written as strings into fight_state. The ranged test
// compares the name in player.main_hand, but the class test looks for a pool record whose location
// is the main hand, so name and record have to agree before either runs.
struct WeaponHolderRow {
  std::string_view kind;
  std::string_view holder;
};

// Holder and class are grouped separately: farming tools hang in the small axe harness here but
// count as a polearm in class_rows. The last two rows give an empty holder, which a caller of
// holder_of can't tell from an unlisted kind.
constexpr std::array<WeaponHolderRow, 30> weapon_holders{{
    {"dagger", "dagger sheath"},
    {"rusty dagger", "dagger sheath"},
    {"mithril dagger", "dagger sheath"},
    {"player crafted dagger", "dagger sheath"},
    {"longsword", "longsword sheath"},
    {"elven longsword", "longsword sheath"},
    {"electrified longsword", "longsword sheath"},
    {"player crafted sword", "longsword sheath"},
    {"broadsword", "longsword sheath"},
    {"katana", "longsword sheath"},
    {"scimitar", "longsword sheath"},
    {"hand axe", "small axe harness"},
    {"player crafted small axe", "small axe harness"},
    {"farming tools", "small axe harness"},
    {"war axe", "large axe harness"},
    {"dwarven greataxe", "large axe harness"},
    {"player crafted large axe", "large axe harness"},
    {"spear", "polearm harness"},
    {"adamantine spear", "polearm harness"},
    {"quarterstaff", "polearm harness"},
    {"mage staff", "polearm harness"},
    {"player crafted polearm", "polearm harness"},
    {"blaster", "holster"},
    {"heavy blaster", "holster"},
    {"shortbow", "shoulder"},
    {"longbow", "shoulder"},
    {"light crossbow", "shoulder"},
    {"heavy crossbow", "shoulder"},
    {"phase cannon", ""},
    {"player crafted mace", ""},
}};

constexpr std::array<std::string_view, 6> ranged_names{"shortbow",       "longbow", "light crossbow",
                                                       "heavy crossbow", "blaster", "heavy blaster"};

struct ClassRow {
  std::string_view id_stem;  // instance ids are the stem + " 1a" ...
  std::string_view word;
};

// Tested in this order; every instance 1a to 1c of each kind counts.
constexpr std::array<ClassRow, 29> class_rows{{
    {"spear", "polearm"},
    {"adamantine spear", "polearm"},
    {"quarterstaff", "polearm"},
    {"mage staff", "polearm"},
    {"player polearm", "polearm"},
    {"farming tools", "polearm"},
    {"dagger", "dagger"},
    {"rusty dagger", "dagger"},
    {"mithril dagger", "dagger"},
    {"player dagger", "dagger"},
    {"longsword", "one handed sword"},
    {"electrified longsword", "one handed sword"},
    {"elven longsword", "one handed sword"},
    {"player sword", "one handed sword"},
    {"scimitar", "one handed sword"},
    {"broadsword", "one handed sword"},
    {"katana", "one handed sword"},
    {"hand axe", "small axe"},
    {"player small axe", "small axe"},
    {"war axe", "large axe"},
    {"dwarven greataxe", "large axe"},
    {"player large axe", "large axe"},
    {"blaster", "blaster"},
    {"heavy blaster", "heavy blaster"},
    {"shortbow", "shortbow"},
    {"longbow", "longbow"},
    {"light crossbow", "light crossbow"},
    {"heavy crossbow", "heavy crossbow"},
    {"player mace", "one handed blunt"},
}};

// Tries letters 0, 1 and 2, which for "dagger" are the ids dagger 1a, dagger 1b and dagger 1c. An
// id with no record is passed over, and the first one lying in the main hand ends the search.
bool in_main_hand(std::string_view id_stem) {
  for (int letter = 0; letter < 3; ++letter) {
    const WeaponRecord* w = find_by_id(weapons, kind_instance_id(id_stem, letter));
    if (w && w->location == "in main hand") return true;
  }
  return false;
}

}  // namespace

std::string_view holder_of(std::string_view kind) {
  for (const WeaponHolderRow& r : weapon_holders)
    if (r.kind == kind) return r.holder;
  return {};
}

void is_ranged_weapon_held() {
  // The flag starts at "no", so a weapon put away since the last call leaves no stale "yes".
  fight_state.ranged_weapon_wielded = "no";
  for (std::string_view name : ranged_names)
    if (player.main_hand == name) fight_state.ranged_weapon_wielded = "yes";
}

// The first matching row wins. With no match the class becomes unarmed only if the hand's name is
// "nothing"; anything else in the hand leaves the class as it was.
void held_weapon_class() {
  for (const ClassRow& r : class_rows) {
    if (in_main_hand(r.id_stem)) {
      fight_state.wielded_weapon_class = std::string(r.word);
      return;
    }
  }
  if (player.main_hand == "nothing") fight_state.wielded_weapon_class = "unarmed";
}
