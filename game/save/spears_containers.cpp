// Lines 2258 to 2337: the spears, polearms again, the inn's storage box, holders, pouches, books and recipes, three
// one-time events, the guild fees, ranks, refusals and two titles, the spellbook's study flags, the kill counts, two
// skills and the clock.
#include <array>

#include "combat/fight_state.h"
#include "items/containers.h"
#include "locations/locations_state.h"
#include "locations/thornwick_state.h"
#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/trade_state.h"
#include "world/words_of_power.h"

namespace {

using enum FieldKind;
using P = PlayerRecord;
using S = SpellStudyState;

// These ids are walked four times below, so their order decides the line of each spear in every
// one of those runs.
constexpr std::array<std::string_view, 3> spears = {"spear 1a", "spear 1b", "spear 1c"};

constexpr std::array<int S::*, 9> studied_flags = {
    &S::ignis_studied_today, &S::lardyk_studied_today, &S::fulmen_studied_today,
    &S::studied_gonif,       &S::studied_luc,          &S::tasin_studied_today,
    &S::studied_rosal,       &S::sircas_studied_today, &S::studied_flame_strike,
};

// The families whose kills are counted here, in pool order: rats to the villain.
constexpr int counted_families = 6;

}  // namespace

// Mixes many small groups whose lengths must add up to 80 lines. A location_of or field_of call
// takes one line and a skill_rows call three, which is how the count gets from 2258 to 2295 and on
// to 2338.
void spear_container_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 2258);
  // Duration and damage alternate for each spear (2258 and 2259 for 1a, 2260 and 2261 for 1b),
  // while kind, durability and place follow as separate runs of three. Merging these loops would
  // change the line order.
  for (std::string_view id : spears) {
    field_of<weapons, &WeaponRecord::coating_duration>(r, K22, id);
    field_of<weapons, &WeaponRecord::coating_damage>(r, K22, id);
  }
  for (std::string_view id : spears) field_of<weapons, &WeaponRecord::coating_kind>(r, K22, id);
  for (std::string_view id : spears) field_of<weapons, &WeaponRecord::durability>(r, K09, id);
  for (std::string_view id : spears) location_of<weapons>(r, id);
  skill_rows(r, K03, &P::skill_polearms);
  r.scaled(K03, BRV_INT(containers_state.storage_box_load)).scaled(K03, BRV_INT(storage_rentals.storage_box_rent_days));
  // Place and load alternate here, sheath 1b on 2278 and 2279, then 1c on 2280 and 2281. Both 1a
  // records are left out because the section from 397 holds the load of "dagger sheath 1a" and the
  // one from 230 its places.
  for (std::string_view id : {"dagger sheath 1b", "dagger sheath 1c"}) {
    location_of<weapon_containers>(r, id);
    field_of<weapon_containers, &WeaponContainerRecord::load>(r, K03, id);
  }
  for (std::string_view id :
       {"backpack 1b", "backpack 1c", "small pouch 1b", "small pouch 1c", "large pouch 1b", "large pouch 1c"}) {
    location_of<containers>(r, id);
  }
  r.scaled(K03, BRV_INT(locations_state.corridor_medipack_pending))
      .scaled(K03, BRV_INT(thornwick_state.deep_cellar_vampire_due))
      .scaled(K03, BRV_INT(thornwick_state.old_cellar_found));
  location_of<recipes>(r, "thornwick spellbook 1a");
  // The same three places also have rows at 534 to 536.
  for (std::string_view id : {"foraging pouch 1a", "foraging pouch 1b", "foraging pouch 1c"}) {
    location_of<containers>(r, id);
  }
  // Fees and ranks go through count with an unsigned accessor, the refusals and titles through
  // scaled with a signed one. There are three refusal rows for four guilds: the cleric guild has a
  // fee and a rank here but no such row.
  r.at(2295)
      .count(K25, BRV_UINT(guilds.rogue_join_fee))
      .count(K25, BRV_UINT(guilds.fighter_join_fee))
      .count(K25, BRV_UINT(guilds.mage_join_fee))
      .count(K25, BRV_UINT(guilds.cleric_join_fee))
      .count(K25, BRV_UINT(guilds.rogue_rank))
      .count(K25, BRV_UINT(guilds.fighter_rank))
      .count(K25, BRV_UINT(guilds.mage_rank))
      .count(K25, BRV_UINT(guilds.cleric_rank))
      .scaled(K25, BRV_INT(guilds.rogue_requirements_unmet))
      .scaled(K25, BRV_INT(guilds.fighter_requirements_unmet))
      .scaled(K25, BRV_INT(guilds.mage_requirements_unmet))
      .scaled(K25, BRV_INT(guilds.title_novice_rogue))
      .scaled(K25, BRV_INT(guilds.title_sneak));
  for (std::string_view id : {"old alchemy recipe 1a", "worn alchemy recipe 1a", "dusty alchemy recipe 1a"}) {
    location_of<recipes>(r, id);
  }
  // The subscript is applied before .*, so the member pointer is picked from the table first and
  // then read from spell_study.
  for (int i = 0; i < static_cast<int>(studied_flags.size()); ++i) {
    r.scaled(K25, BRV_INT_AT(spell_study.*studied_flags[static_cast<std::size_t>(at)]), i);
  }
  for (int family = 0; family < counted_families; ++family) {
    r.scaled(K26, BRV_INT_AT(fight_state.kills[static_cast<std::size_t>(at)]), family);
  }
  skill_rows(r, K23, &P::skill_spirit);
  skill_rows(r, K23, &P::skill_heavy_crossbow);
  r.scaled(K23, BRV_INT(spell_study.studied_ignis_fulmen))
      .scaled(K23, BRV_INT(calendar.clock_seconds))
      .scaled(K23, BRV_INT(calendar.clock_minutes))
      .scaled(K23, BRV_INT(calendar.clock_hours))
      .scaled(K23, BRV_INT(calendar.day_of_month), 0, {.low = 1})  // a jail sentence runs it past the month
      .scaled(K23, BRV_INT(calendar.awake_for));
  r.at(2338);
}
