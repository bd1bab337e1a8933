// Lines 11785 to 11900: the 1b and 1c records of twelve weapon kinds, the house's racks, the body-2 and ears slots,
// three single values and four running prayer effects.
#include <array>
#include <string>

#include "locations/locations_state.h"
#include "magic/religion.h"
#include "save/save_blocks.h"
#include "save/save_kinds.h"
#include "save/schema_rows.h"
#include "time/time_state.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using enum FieldKind;

}  // namespace

void weapon_copy_prayer_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 11785);
  for (std::string_view kind : save_kinds::late_weapons) {
    // Starts at letter 1, the 1b record, so letter 0 gets no lines from this block.
    for (int letter = 1; letter <= 2; ++letter) {
      const std::string id = kind_instance_id(kind, letter);
      field_of<weapons, &WeaponRecord::durability>(r, K22, id);
      // Each record fills four lines: the 24 records take 96 of the block's 116 and the chain
      // below takes 20, which leaves three for the locations beside the durability.
      all_locations_of<weapons>(r, {id});
    }
  }
  // The order of these calls is the order of the lines, from 11881 on; moving, adding or dropping
  // one shifts the rows after it. The ears slot puts worn_ears_text before worn_ears, the reverse
  // of the body-2 slot, so the two runs must not be made alike.
  r.scaled(K34, BRV_INT(house_racks.weapon_rack_occupied))
      .scaled(K34, BRV_INT(house_racks.armour_stand_occupied))
      .scaled(K34, BRV_INT(house_racks.farmers_rack_occupied))
      .scaled(K34, BRV_INT(house_racks.weapon_rack_item_id))
      .scaled(K34, BRV_INT(house_racks.armour_stand_item_id))
      .scaled(K34, BRV_INT(house_racks.farmers_rack_item_id))
      .code(K10, "worn_body2")
      .scaled(K10, BRV_INT(player.worn_body2_used))
      .code(K10, "worn_body2_text")
      .code(K10, "worn_ears_text")
      .code(K10, "worn_ears")
      .scaled(K10, BRV_INT(player.worn_ears_used))
      .scaled(K10, BRV_INT(world.bleeding_level))
      .scaled(K10, BRV_INT(locations_state.observation_images_state))
      .scaled(K10, BRV_INT(locations_state.on_space_station))
      .scaled(K43, BRV_INT(time_state.sweep_day_counter))
      .scaled(K43, BRV_INT(religion.appraisal_boost_amount))
      .scaled(K43, BRV_INT(religion.eliyent_skill_amount))
      .scaled(K43, BRV_INT(god_eloj.revive_health))
      .scaled(K43, BRV_INT(god_ele.fear_turns));
  // 96 record lines and 20 single ones from 11785 end at 11900.
  r.at(11901);
}
