// Lines 120 to 229: the player record, the wielded weapon's values, sixteen worn slots, the first start-area items,
// the villain, the btc trolls and Mohrt, the names and looks, and a few shop and inn counters.
#include <array>

#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "time/time_state.h"
#include "trade/granted_services.h"
#include "trade/shop_state.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using enum FieldKind;
using P = PlayerRecord;

constexpr std::array<int P::*, 10> wielded_values = {
    &P::jab_damage,   &P::jab_seconds,   &P::slice_damage,   &P::slice_seconds, &P::chop_damage,
    &P::chop_seconds, &P::thrust_damage, &P::thrust_seconds, &P::ranged_damage, &P::ranged_seconds,
};

// One worn slot as the file stores it: the name of the code table for what is worn there, and the
// player's field for the slot's used value, held as a member pointer so that one loop can serve
// all the slots.
struct WornSlotLine {
  std::string_view table;
  int P::*used;
};
constexpr std::array<WornSlotLine, 16> first_worn_slots = {{
    {"worn_head", &P::worn_head_used},
    {"worn_neck", &P::worn_neck_used},
    {"worn_shoulder1", &P::worn_shoulder1_used},
    {"worn_back", &P::worn_back_used},
    {"worn_cloak", &P::worn_cloak_used},
    {"worn_body1", &P::worn_body1_used},
    {"main_hand", &P::main_hand_used},
    {"off_hand", &P::off_hand_used},
    {"worn_waist1", &P::worn_waist1_used},
    {"worn_waist2", &P::worn_waist2_used},
    {"worn_waist3", &P::worn_waist3_used},
    {"worn_thighs", &P::worn_thighs_used},
    {"worn_feet", &P::worn_feet_used},
    {"worn_finger1", &P::worn_finger1_used},
    {"worn_finger2", &P::worn_finger2_used},
    {"worn_finger3", &P::worn_finger3_used},
}};

// The villain, then the first three btc trolls.
CreatureRecord& start_creature(int at) {
  // Index 0 is the villain, and 1 to 3 map to entries 0 to 2 of the troll instances. The result of
  // find_creature is dereferenced unchecked, so the villain's record must exist under this name.
  return at == 0 ? *find_creature("corvin slate") : kind_instances("btc troll")[static_cast<std::size_t>(at - 1)];
}

}  // namespace

void player_record_rows(std::vector<SaveLine>& out) {
  // The attributes, vitals, level, armour and points carry their limits as bounds: play saturates at them, so a
  // file past them is one edited by hand.
  SchemaRows r(out, 120);
  r.limited(K03, &P::strength)
      .limited(K03, &P::dexterity)
      .limited(K03, &P::constitution)
      .limited(K03, &P::intelligence)
      .limited(K03, &P::wisdom)
      .limited(K03, &P::charisma)
      .scaled(K03, BRV_INT(player.attack))
      .scaled(K03, BRV_INT(player.evasion))
      .scaled(K03, BRV_INT(player.damage))
      .scaled(K03, BRV_INT(player.carryweight))
      .limited(K03, &P::mana)
      .limited(K03, &P::mana_max)
      .limited(K08, &P::experience)
      .scaled(K08, BRV_INT(player.exp_for_next_level))
      .limited(K03, &P::stat_points);
  for (int i = 0; i < static_cast<int>(wielded_values.size()); ++i) {
    // The macro's `at` is the index passed after it, so a row is tied to its place in
    // wielded_values and not to the loop variable.
    r.scaled(K09, BRV_INT_AT(player.*wielded_values[static_cast<std::size_t>(at)]), i);
  }
  r.at(145);
  for (int i = 0; i < static_cast<int>(first_worn_slots.size()); ++i) {
    const WornSlotLine& slot = first_worn_slots[static_cast<std::size_t>(i)];
    r.code(slot.table == "off_hand" ? K11 : K10, slot.table);
    r.scaled(K10, BRV_INT_AT(player.*first_worn_slots[static_cast<std::size_t>(at)].used), i);
  }
  // index_in turns each id into its place in the pool while the rows are built, so the rows follow
  // the record if the pool is reordered but need the id to stay the same. These eight lines end
  // with the villain's room on 183 and active value on 184.
  r.at(177)
      .location(BRV_TEXT_AT(weapons[static_cast<std::size_t>(at)].location),
                index_in(weapons, "electrified longsword 1a"))
      .location(BRV_TEXT_AT(weapons[static_cast<std::size_t>(at)].location), index_in(weapons, "dagger 1a"))
      .location(BRV_TEXT_AT(weapons[static_cast<std::size_t>(at)].location), index_in(weapons, "blaster 1a"))
      .location(BRV_TEXT_AT(weapons[static_cast<std::size_t>(at)].location), index_in(weapons, "heavy blaster 1a"))
      .location(BRV_TEXT_AT(containers[static_cast<std::size_t>(at)].location), index_in(containers, "small pouch 1a"))
      .scaled(K12, BRV_INT(time_state.paid_room))
      .location(BRV_TEXT_AT(start_creature(at).room), 0)
      .scaled(K12, BRV_INT_AT(start_creature(at).active), 0);
  for (int i = 1; i <= 3; ++i) r.location(BRV_TEXT_AT(start_creature(at).room), i);
  for (int i = 1; i <= 3; ++i) r.scaled(K12, BRV_INT_AT(start_creature(at).active), i);
  r.at(191)
      .scaled(K13, BRV_INT(mohrt.reputation))
      .location(BRV_TEXT(mohrt.npc_room))
      .text(BRV_TEXT(player.first_name))
      .text(BRV_TEXT(player.surname))
      .code(K10, "race_copy")
      .code(K02, "eye_colour")
      .code(K02, "skin_tone")
      .code(K02, "hair_style")
      .code(K02, "hair_colour")
      .code(K02, "tattoo")
      .at(201)
      .placeholder(K02)
      .code(K14, "title")
      .code(K02, "class_name")
      .code(K02, "age_band")
      .code(K02, "gender")
      .scaled(K03, BRV_INT(player.birth_day))
      .limited(K03, &P::level)
      .limited(K03, &P::stat_points)
      .limited(K03, &P::armour)
      .scaled(K03, BRV_INT(player.shields))
      .limited(K03, &P::stamina_max)
      .limited(K03, &P::stamina)
      .scaled(K03, BRV_INT(player.stamina_penalty))
      .limited(K03, &P::health_max)
      .limited(K03, &P::health)
      .scaled(K03, BRV_INT(player.weapon_skill))
      .scaled(K04, BRV_INT(shop_stock.elven_arrow_stock));
  // Each lantern takes three lines for its three places, "lantern 1b" on 218 to 220 and "lantern
  // 1c" on 221 to 223.
  for (std::string_view lantern : {"lantern 1b", "lantern 1c"}) {
    // This local is only the index argument; the `at` inside the macros is their own parameter.
    const int at = index_in(light_sources, lantern);
    r.location(BRV_TEXT_AT(light_sources[static_cast<std::size_t>(at)].location), at)
        .location(BRV_TEXT_AT(light_sources[static_cast<std::size_t>(at)].second_location), at)
        .location(BRV_TEXT_AT(light_sources[static_cast<std::size_t>(at)].third_location), at);
  }
  r.at(224)
      .scaled(K04, BRV_INT(gnome_map.northern_woods_map_unlocked))
      .reserved(K04, 1)
      .code(K04, "carried_container")
      .scaled(K15, BRV_INT(shop_stock.gloomwort_stock_thornwick))
      .scaled(K15, BRV_INT(shop_stock.duskfern_stock_thornwick))
      .scaled(K15, BRV_INT(workshop_rental.workshop_rented_today));
}
