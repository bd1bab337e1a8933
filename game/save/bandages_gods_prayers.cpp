// Lines 8270 to 8550: the nine bandages, the soul stabber's charges, the eleven gods, the religion and posture values,
// the prayer records, the turn undead push, first aid and the barn chicken.
#include <array>
#include <string>

#include "character/soul_powers.h"
#include "magic/religion.h"
#include "people/people.h"
#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using enum FieldKind;
using G = GodRecord;

constexpr std::array<std::string_view, 3> bandage_kinds = {"common bandages", "expert bandages", "elven bandages"};
constexpr int prayer_count = 5;
constexpr std::size_t chicken_petted = 24;  // the last of the 25 petting flags

// The god record's saved ints before its place powers, in the file's order.
constexpr std::array<int G::*, 11> god_values = {
    &G::prayer_power,         &G::blessing_charges, &G::blessing_uses, &G::skill_boost_active, &G::field_prayer_active,
    &G::combat_prayer_active, &G::prayer_turns,     &G::god_reserved2, &G::devotion,           &G::preached_now,
    &G::donation_amount,
};
constexpr int place_count = 8;
constexpr int god_lines = static_cast<int>(god_values.size()) + place_count;

// Line p (0 to 18) of god g: index (g - 1) * god_lines + p.
int& god_value(int at) {
  G& god = gods[at / god_lines + 1];
  const int p = at % god_lines;
  if (p < static_cast<int>(god_values.size())) return god.*god_values[static_cast<std::size_t>(p)];
  return god.place_power[static_cast<std::size_t>(p - static_cast<int>(god_values.size()))];
}

}  // namespace

void bandage_god_prayer_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 8270);
  for (std::string_view kind : bandage_kinds) {
    for (int letter = 0; letter < 3; ++letter) {
      const std::string id = kind_instance_id(kind, letter);
      field_of<healing_items, &HealingItemRecord::health_restored>(r, K34, id);
      all_locations_of<healing_items>(r, {id});
    }
  }
  r.scaled(K34, BRV_INT(souls.soul_stabber_charges));
  for (int at = 0; at < god_count * god_lines; ++at) r.scaled(K34, god_value, at);
  r.at(8516)
      .scaled(K34, BRV_INT(religion.place_god_power))
      .scaled(K34, BRV_INT(religion.prayed_today))
      .scaled(K34, BRV_INT(religion.holy_blessing_active))
      .scaled(K34, BRV_INT(religion.holy_blessing_days))
      .scaled(K34, BRV_INT(religion.preached_today))
      .scaled(K34, BRV_INT(religion.preaching_difficulty))
      .scaled(K34, BRV_INT(religion.player_devotion_cap))
      .scaled(K34, BRV_INT(religion.preaching_place_gain))
      .scaled(K34, BRV_INT(religion.preaching_failed))
      .scaled(K34, BRV_INT(world.kneeling));
  for (int prayer = 1; prayer <= prayer_count; ++prayer) {
    r.scaled(K34, BRV_INT_AT(prayers[at].prayer_amount), prayer)
        .scaled(K34, BRV_INT_AT(prayers[at].prayer_value), prayer)
        .scaled(K34, BRV_INT_AT(prayers[at].prayer_used), prayer)
        .scaled(K34, BRV_INT_AT(prayers[at].prayer_uses), prayer);
  }
  r.scaled(K34, BRV_INT(religion.turn_undead_distance));
  skill_rows(r, K34, &PlayerRecord::skill_first_aid);
  r.scaled(K34, BRV_INT(pet_state.petted[chicken_petted]));
  r.at(8551);
}
