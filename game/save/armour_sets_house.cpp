// Lines 3083 to 3207: the armour set bonuses, the armour class, the Adventurer title, the house's flags with 95 spare
// flags among them, a few one-time markers, the pine chest's load, the camping supplies and the four gate passes.
#include <array>

#include "items/containers.h"
#include "items/items_state.h"
#include "items/wearing.h"
#include "locations/locations_state.h"
#include "save/save_blocks.h"
#include "save/save_state.h"
#include "save/schema_rows.h"
#include "time/time_state.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/house_furniture.h"
#include "world/trade_state.h"

namespace {

using enum FieldKind;
using S = WearingState;

constexpr std::array<int S::*, 11> set_bonuses = {
    &S::leather_armour_set_bonus,
    &S::studded_leather_armour_set_bonus,
    &S::chainmail_armour_set_bonus,
    &S::scale_mail_armour_set_bonus,
    &S::plate_mail_armour_set_bonus,
    &S::full_plate_armour_set_bonus,
    &S::dwarven_full_plate_armour_set_bonus,
    &S::elven_leather_armour_set_bonus,
    &S::mithril_armour_set_bonus,
    &S::adamantine_armour_set_bonus,
    &S::dragonplate_armour_set_bonus,
};

// Both ends count, so 6 to 11 makes six lines. The number k is handed over as the index because
// the lambda captures nothing.
void spare_run(SchemaRows& r, int first, int last) {
  for (int k = first; k <= last; ++k)
    r.scaled(
        K29, [](int i) -> int& { return spare_flag(i); }, k);
}

// Called twice below, so the same two variables stand on two pairs of lines, 3096 and 3097, then
// 3104 and 3105. Both pairs are part of the line count.
void weapon_rack(SchemaRows& r) {
  r.scaled(K29, BRV_INT(house_racks.weapon_rack_owned)).scaled(K29, BRV_INT(house_racks.weapon_rack_placed));
}

}  // namespace

void armour_set_house_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 3083);
  for (int i = 0; i < static_cast<int>(set_bonuses.size()); ++i) {
    // The name at comes from the macro, not from this function; i is passed after it as the index
    // that at stands for.
    r.scaled(K29, BRV_INT_AT(wearing_state.*set_bonuses[static_cast<std::size_t>(at)]), i);
  }
  r.scaled(K29, BRV_INT(world.armour_type)).scaled(K29, BRV_INT(guilds.title_adventurer));
  weapon_rack(r);
  spare_run(r, 6, 11);
  weapon_rack(r);
  spare_run(r, 12, 95);
  r.scaled(K29, BRV_INT(house.house_welcome_mat));
  spare_run(r, 96, 97);
  r.scaled(K29, BRV_INT(house_racks.armour_stand_owned)).scaled(K29, BRV_INT(house_racks.armour_stand_placed));
  spare_run(r, 98, 100);
  r.scaled(K29, BRV_INT(property_ownership.thornwick_house_owned))
      .scaled(K29, BRV_INT(containers_state.pine_chest_load))
      .scaled(K29, BRV_INT(locations_state.house_for_sale))
      .scaled(K29, BRV_INT(time_state.four_days_of_doom_unlocked))
      .scaled(K29, BRV_INT(property_ownership.thornwick_house_bought))
      .scaled(K30, BRV_INT(items_state.camping_supplies_count), 0, {.high = 15})
      .scaled(K30, BRV_INT(route_passes.thornwick_route_pass))
      .scaled(K30, BRV_INT(route_passes.esu_route_pass))
      .scaled(K30, BRV_INT(route_passes.tenate_route_pass))
      .scaled(K30, BRV_INT(route_passes.orlan_route_pass));
  // 3083 plus 125 rows. A row put in or taken out above no longer agrees with this number.
  r.at(3208);
}
