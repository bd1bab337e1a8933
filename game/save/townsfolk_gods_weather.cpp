// Lines 6154 to 6294: the townsfolk's theft state, the legs and top slots, the month, the lockpicks' quality and
// engraving, the wanted levels, the gods' prayer boosts and the day's weather.
#include <array>

#include "crime/crime.h"
#include "magic/religion.h"
#include "save/save_blocks.h"
#include "save/save_kinds.h"
#include "save/schema_rows.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using enum FieldKind;

constexpr int first_townsperson = 4, townsfolk_saved = 36;  // records 4 to 39, one per kind

}  // namespace

void townsfolk_god_weather_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 6154);
  for (int t = first_townsperson; t < first_townsperson + townsfolk_saved; ++t) {
    r.scaled(K34, BRV_INT_AT(townsfolk[at].alertness), t).scaled(K34, BRV_INT_AT(townsfolk[at].mood), t);
  }
  r.code(K10, "worn_legs")
      .scaled(K10, BRV_INT(player.worn_legs_used))
      .code(K10, "worn_top")
      .scaled(K10, BRV_INT(player.worn_top_used));
  for (int t = first_townsperson; t < first_townsperson + townsfolk_saved; ++t) {
    r.scaled(K34, BRV_INT_AT(townsfolk[at].times_studied), t);
  }
  r.scaled(K34, BRV_INT(calendar.month_number), 0, {1, months_in_year});  // carried into the year every turn
  for (std::string_view kind : save_kinds::lockpicks) {
    for (int letter = 0; letter < 3; ++letter) {
      field_of<lockpicks, &LockpickRecord::quality>(r, K22, kind_instance_id(kind, letter));
    }
  }
  r.code(K35, "engraving_text")
      .scaled(K34, BRV_INT(wanted_levels.wanted_level_global))
      .scaled(K34, BRV_INT(wanted_levels.wanted_tenate))
      .scaled(K34, BRV_INT(wanted_levels.wanted_orlan))
      .scaled(K34, BRV_INT(wanted_levels.wanted_capital));
  for (int god = 1; god <= god_count; ++god) r.scaled(K34, BRV_INT_AT(gods[at].skill_boost_amount), god);
  r.scaled(K34, BRV_INT(time_state.sky_text_code))
      .scaled(K34, BRV_INT(time_state.daily_refresh))
      .scaled(K34, BRV_INT(time_state.day_msg));
  r.at(6295);
}
