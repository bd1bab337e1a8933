// Lines 8191 to 8269: the off hand's shield class, the mausoleum's door and lever, the rogue's soul powers and the
// guild titles.
#include <array>

#include "character/soul_powers.h"
#include "crime/search.h"
#include "locations/locations_state.h"
#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "world/globals.h"
#include "world/guild_state.h"

namespace {

using enum FieldKind;
using S = SoulState;

// One power's learned flag, duration, used-today flag, active flag and bonus.
struct SoulLines {
  // All five members have the same type, so two swapped entries in the table below would still
  // compile and put values on each other's lines. Keep the initialisers in this order.
  int S::*learned;
  int S::*duration;
  int S::*used_today;
  int S::*active;
  int S::*bonus;
};
// A power's index fixes its lines: its five rows start at 8196 + 5 * index. soul_chef, index 4,
// takes 8216 to 8220, and soul_resist, index 9, ends the block at 8245. Reordering entries would
// change which power an existing save's values belong to.
constexpr std::array<SoulLines, 10> soul_lines = {{
    {&S::soul_tinkerer_learned, &S::soul_tinkerer_countdown, &S::soul_tinkerer_used_today, &S::soul_tinkerer_active,
     &S::soul_tinkerer_power},
    {&S::soul_thief_learned, &S::soul_thief_countdown, &S::soul_thief_used_today, &S::soul_thief_active,
     &S::soul_thief_power},
    {&S::soul_alchemy_learned, &S::soul_alchemy_countdown, &S::soul_alchemy_used_today, &S::soul_alchemy_active,
     &S::soul_alchemy_power},
    {&S::soul_stabber_learned, &S::soul_stabber_countdown, &S::soul_stabber_used_today, &S::soul_stabber_active,
     &S::soul_stabber_power},
    {&S::soul_chef_learned, &S::soul_chef_countdown, &S::soul_chef_used_today, &S::soul_chef_active,
     &S::soul_chef_power},
    {&S::soul_combat_learned, &S::soul_combat_countdown, &S::soul_combat_used_today, &S::soul_combat_active,
     &S::soul_combat_power},
    {&S::soul_eyes_learned, &S::soul_eyes_countdown, &S::soul_eyes_used_today, &S::soul_eyes_active,
     &S::soul_eyes_power},
    {&S::soul_shadow_learned, &S::soul_shadow_countdown, &S::soul_shadow_used_today, &S::soul_shadow_active,
     &S::soul_shadow_power},
    {&S::soul_disguise_learned, &S::soul_disguise_countdown, &S::soul_disguise_used_today, &S::soul_disguise_active,
     &S::soul_disguise_power},
    {&S::soul_resist_learned, &S::soul_resist_countdown, &S::soul_resist_used_today, &S::soul_resist_active,
     &S::soul_resist_power},
}};

// Expects an index from 0 to 9, which the loop over soul_lines.size() guarantees. It gives the row
// accessors a short way to the member pointers.
const SoulLines& soul(int at) { return soul_lines[static_cast<std::size_t>(at)]; }

}  // namespace

// Fills 79 consecutive lines: five single values, ten powers of five lines each, then 24 titles.
// The title rows include spares, which have to stay because they hold the places of the titles
// after them.
void soul_power_title_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 8191);
  r.scaled(K42, BRV_INT(world.shield_class))
      .scaled(K42, BRV_INT(locations_state.mausoleum_door_open))
      .scaled(K42, BRV_INT(search_state.mausoleum_lever_found))
      .scaled(K42, BRV_INT(souls.soul_silence_power))
      .scaled(K42, BRV_INT(souls.soul_silence_countdown));
  for (int i = 0; i < static_cast<int>(soul_lines.size()); ++i) {
    // The lambdas capture nothing, so the index travels beside them as the last argument and comes
    // back as "at". Member selection binds tighter than .*, so soul(at).learned is fetched first
    // and then applied to souls; the int& result refers to the field itself, not to a copy.
    r.scaled(
         K42, [](int at) -> int& { return souls.*soul(at).learned; }, i)
        .scaled(
            K42, [](int at) -> int& { return souls.*soul(at).duration; }, i)
        .scaled(
            K42, [](int at) -> int& { return souls.*soul(at).used_today; }, i)
        .scaled(
            K42, [](int at) -> int& { return souls.*soul(at).active; }, i)
        .scaled(
            K42, [](int at) -> int& { return souls.*soul(at).bonus; }, i);
  }
  r.scaled(K34, BRV_INT(guilds.title_novice_rogue))
      .scaled(K34, BRV_INT(guilds.title_sneak))
      .scaled(K34, BRV_INT(guilds.title_rogue_spares[0]))
      .scaled(K34, BRV_INT(guilds.title_rogue_spares[1]))
      .scaled(K34, BRV_INT(guilds.title_novice_mage))
      .scaled(K34, BRV_INT(guilds.title_apprentice))
      .scaled(K34, BRV_INT(guilds.title_mage_spares[0]))
      .scaled(K34, BRV_INT(guilds.title_mage_spares[1]))
      .scaled(K34, BRV_INT(guilds.title_mage_spares[2]))
      .scaled(K34, BRV_INT(guilds.title_novice_fighter))
      .scaled(K34, BRV_INT(guilds.title_warrior))
      .scaled(K34, BRV_INT(guilds.title_slayer))
      .scaled(K34, BRV_INT(guilds.title_fighter_spare))
      .scaled(K34, BRV_INT(guilds.title_champion))
      .scaled(K34, BRV_INT(guilds.title_novice_cleric));
  // The macro argument uses "at", which is the index handed over as i, not a local variable. The
  // cleric ranks take 8261 to 8264, and the trader ranks below use the same form for 8266 to 8269.
  for (int i = 0; i < 4; ++i) r.scaled(K34, BRV_INT_AT(guilds.title_cleric_ranks[static_cast<std::size_t>(at)]), i);
  r.scaled(K34, BRV_INT(guilds.title_novice_trader));
  for (int i = 0; i < 4; ++i) r.scaled(K34, BRV_INT_AT(guilds.title_trader_ranks[static_cast<std::size_t>(at)]), i);
  r.at(8270);
}
