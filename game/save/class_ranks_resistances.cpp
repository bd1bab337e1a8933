// Lines 6483 to 6539: the fee and rank of fifteen class lines, the time spell's day flag, the guilds' refusal flags,
// the search finds, the mummy's curse, eight resistances and the hill giant lair search.
#include <array>

#include "crime/search.h"
#include "magic/casting.h"
#include "save/save_blocks.h"
#include "save/save_state.h"
#include "save/schema_rows.h"
#include "world/fight.h"
#include "world/guild_state.h"
#include "world/player.h"

namespace {

using enum FieldKind;
using P = PlayerRecord;

constexpr std::array<int P::*, 8> resistances = {
    &P::fire_resistance,   &P::lightning_resistance, &P::wind_resistance,  &P::holy_resistance,
    &P::shadow_resistance, &P::poison_resistance,    &P::earth_resistance, &P::spirit_resistance,
};

// Adds two lines for one index, the fee spare first and then the rank spare. The lambdas capture
// nothing and receive the index as their argument, which is why it is passed to count beside them.
void spare_pair(SchemaRows& r, int at) {
  r.count(
      K40, [](int i) -> unsigned& { return save_spares.class_fee_spares[static_cast<std::size_t>(i)]; }, at);
  r.count(
      K40, [](int i) -> unsigned& { return save_spares.class_rank_spares[static_cast<std::size_t>(i)]; }, at);
}

// Both ends are included, so 0 to 1 adds two rows and 8 to 10 adds three. The name "at" inside the
// macro is the accessor's own parameter, which receives i.
void refused_spares(SchemaRows& r, int first, int last) {
  for (int i = first; i <= last; ++i) {
    r.scaled(K40, BRV_INT_AT(save_spares.rank_refused_spares[static_cast<std::size_t>(at)]), i);
  }
}

}  // namespace

void class_rank_resistance_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 6483);
  r.count(K40, BRV_UINT(guilds.rogue_join_fee))
      .count(K40, BRV_UINT(guilds.rogue_rank))
      .count(K40, BRV_UINT(guilds.thief_fee))
      .count(K40, BRV_UINT(guilds.thief_rank))
      .count(K40, BRV_UINT(guilds.assassin_fee))
      .count(K40, BRV_UINT(guilds.assassin_rank))
      .count(K40, BRV_UINT(guilds.fighter_join_fee))
      .count(K40, BRV_UINT(guilds.fighter_rank))
      .count(K40, BRV_UINT(guilds.paladin_join_fee))
      .count(K40, BRV_UINT(guilds.paladin_rank))
      .count(K40, BRV_UINT(guilds.berserker_fee))
      .count(K40, BRV_UINT(guilds.berserker_rank))
      .count(K40, BRV_UINT(guilds.mage_join_fee))
      .count(K40, BRV_UINT(guilds.mage_rank));
  spare_pair(r, 0);
  spare_pair(r, 1);
  r.count(K40, BRV_UINT(guilds.cleric_join_fee))
      .scaled(K40, BRV_INT(casting.epoh_used_today))
      .count(K40, BRV_UINT(guilds.holy_sentinel_fee))
      .count(K40, BRV_UINT(guilds.holy_sentinel_rank))
      .count(K40, BRV_UINT(guilds.preacher_fee))
      .count(K40, BRV_UINT(guilds.preacher_rank))
      .count(K40, BRV_UINT(guilds.trader_join_fee))
      .count(K40, BRV_UINT(guilds.trader_rank));
  spare_pair(r, 2);
  spare_pair(r, 3);
  r.scaled(K40, BRV_INT(search_state.satoshi_finds)).scaled(K40, BRV_INT(guilds.rogue_requirements_unmet));
  refused_spares(r, 0, 1);
  r.scaled(K40, BRV_INT(guilds.fighter_requirements_unmet));
  refused_spares(r, 2, 3);
  r.scaled(K40, BRV_INT(guilds.mage_requirements_unmet));
  refused_spares(r, 4, 5);
  r.scaled(K40, BRV_INT(guilds.cleric_requirements_unmet));
  refused_spares(r, 6, 7);
  r.scaled(K40, BRV_INT(guilds.trader_requirements_unmet));
  refused_spares(r, 8, 10);
  r.scaled(K40, BRV_INT(fight.mummy_curse_stack));
  for (int i = 0; i < static_cast<int>(resistances.size()); ++i) {
    r.scaled(K40, BRV_INT_AT(player.*resistances[static_cast<std::size_t>(at)]), i);
  }
  r.scaled(K40, BRV_INT(search_state.giant_lair_searched));
  r.at(6540);
}
