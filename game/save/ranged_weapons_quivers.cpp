// Lines 2372 to 2521: the melee weapons' second and third places, the bows and crossbows, the war axes' wear, the
// quivers and their ammunition, the second shoulder, the chosen ammunition, the combat bars, petting and prayer.
#include <array>
#include <string>

#include "combat/combat.h"
#include "combat/fight_state.h"
#include "magic/religion.h"
#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using enum FieldKind;
using A = AmmunitionRecord;

constexpr std::array<std::string_view, 12> melee_weapons = {
    "rusty dagger 1a", "rusty dagger 1b", "rusty dagger 1c", "spear 1a",   "spear 1b",   "spear 1c",
    "hand axe 1a",     "hand axe 1b",     "hand axe 1c",     "war axe 1a", "war axe 1b", "war axe 1c",
};
constexpr std::array<std::string_view, 3> ranged_kinds_in_full = {"shortbow", "longbow", "light crossbow"};
// The order is the file's order, and index 0 must stay the spare value: ranged_weapon_quiver_rows
// gives the quiver cap to the other three and a default bound to this one.
constexpr std::array<int A::*, 4> ammunition_counts = {&A::spare_value, &A::count_in_quiver_1a, &A::count_in_quiver_1b,
                                                       &A::count_in_quiver_1c};
// The quiver counts load only up to the cap a little above the 25 a quiver holds.
constexpr Bound quiver_count = {.high = 30};
constexpr int first_pet_animal = 40;  // the small dog, then the kitten, rabbit, squirrel and owl
constexpr int pet_animals = 5;

std::array<std::string, 3> instances(std::string_view kind) {
  return {kind_instance_id(kind, 0), kind_instance_id(kind, 1), kind_instance_id(kind, 2)};
}

void coatings_and_wear(SchemaRows& r, std::string_view kind) {
  const auto ids = instances(kind);
  for (const std::string& id : ids) {
    field_of<weapons, &WeaponRecord::coating_duration>(r, K22, id);
    field_of<weapons, &WeaponRecord::coating_damage>(r, K22, id);
  }
  for (const std::string& id : ids) field_of<weapons, &WeaponRecord::coating_kind>(r, K22, id);
  for (const std::string& id : ids) field_of<weapons, &WeaponRecord::durability>(r, K09, id);
}

void three_places(SchemaRows& r, std::string_view kind) {
  // Passing one id at a time keeps the places of one copy on neighbouring lines.
  for (const std::string& id : instances(kind)) all_locations_of<weapons>(r, {id});
}

}  // namespace

void ranged_weapon_quiver_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 2372);
  for (std::string_view id : melee_weapons) {
    location_of<weapons>(r, id, Place::second);
    location_of<weapons>(r, id, Place::third);
  }
  for (std::string_view kind : ranged_kinds_in_full) {
    three_places(r, kind);
    coatings_and_wear(r, kind);
  }
  coatings_and_wear(r.at(2459), "heavy crossbow");
  for (const std::string& id : instances("war axe")) field_of<weapons, &WeaponRecord::durability>(r, K09, id);
  for (const std::string& id : instances("quiver")) {
    location_of<weapon_containers>(r, id, Place::second);
    location_of<weapon_containers>(r, id, Place::third);
  }
  for (std::size_t field = 0; field < ammunition_counts.size(); ++field) {
    for (int kind = 0; kind < static_cast<int>(ammunition.size()); ++kind) {
      const int at = static_cast<int>(field) * static_cast<int>(ammunition.size()) + kind;
      r.scaled(
          K27,
          [](int i) -> int& {
            return ammunition[static_cast<std::size_t>(i % 4)].*ammunition_counts[static_cast<std::size_t>(i / 4)];
          },
          at, field == 0 ? Bound{} : quiver_count);
    }
  }
  for (const std::string& id : instances("quiver")) location_of<weapon_containers>(r, id);
  three_places(r, "heavy crossbow");
  r.at(2508)
      .code(K10, "worn_shoulder2")
      .scaled(K10, BRV_INT(player.worn_shoulder2_used))
      .reserved(K03, 12)
      .scaled(K27, BRV_INT(ammunition_choice.arrow_choice))
      .scaled(K27, BRV_INT(ammunition_choice.quarrel_choice))
      .scaled(K27, BRV_INT(fight_state.health_bar_on))
      .scaled(K27, BRV_INT(fight_state.stamina_bar_on))
      .scaled(K27, BRV_INT(fight_state.mana_bar_on));
  for (int animal = first_pet_animal; animal < first_pet_animal + pet_animals; ++animal) {
    r.scaled(K27, BRV_INT_AT(townsfolk[at].petted), animal);
  }
  // The same field has a second line, 2625, in salve_forage_area_rows. When two lines of one field
  // differ, a load keeps the later one.
  r.scaled(K27, BRV_INT(religion.prayed_today));
  r.at(2522);
}
