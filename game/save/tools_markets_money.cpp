// Lines 6405 to 6482: the farming tools, the vegetable markets, the looks' codes, blessings, stocks and kill counts,
// the Tenate estate, the quivers' totals, the rogue lines, soul disguise, the banks and vaults, the prompt mode, the
// alchemists' stocks and the farmers rack.
#include <array>

#include "character/appearance.h"
#include "character/soul_powers.h"
#include "crime/crime.h"
#include "crime/search.h"
#include "farming/farm_state.h"
#include "items/containers.h"
#include "magic/religion.h"
#include "people/people.h"
#include "save/save_blocks.h"
#include "save/save_state.h"
#include "save/schema_rows.h"
#include "text/prompts.h"
#include "trade/contract_table.h"
#include "trade/shop_state.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/trade_state.h"

namespace {

using enum FieldKind;

int& alchemist_spare(int at) { return save_spares.alchemist_stock_spares[static_cast<std::size_t>(at)]; }

}  // namespace

void tool_market_money_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 6405);
  // Nine rows, 6405 to 6413: duration, damage and kind for 1a, then the same three for 1b and 1c.
  // Grouping by field would put the values on other lines.
  for (std::string_view id : {"farming tools 1a", "farming tools 1b", "farming tools 1c"}) {
    field_of<weapons, &WeaponRecord::coating_duration>(r, K22, id);
    field_of<weapons, &WeaponRecord::coating_damage>(r, K22, id);
    field_of<weapons, &WeaponRecord::coating_kind>(r, K22, id);
  }
  field_of<weapons, &WeaponRecord::durability>(r, K22, "farming tools 1a");
  all_locations_of<weapons>(r, {"farming tools 1a"});
  // Esora 5 delivers vegetables to Yarom; Yarom 1's completions count into the Thornwick vegetable supply.
  r.scaled(
       K34, [](int at) -> int& { return contract_live(at).market_factor; }, trade_contract_at("esora5"))
      .scaled(K34, BRV_INT(farms.market_price_modifier_vegetables_esora))
      .scaled(K34, BRV_INT(vegetable_markets.yarom_vegetable_glut))
      .scaled(K34, BRV_INT_AT(trade_market.delivery_tallies[static_cast<std::size_t>(at)]), trade_contract_at("yarom1"))
      .scaled(K34, BRV_INT(farms.yarom_wheat_sales))
      .scaled(K34, BRV_INT(property_ownership.esora_farm_stable_owned))
      .scaled(K34, BRV_INT(property_ownership.yarom_farm_stable_owned))
      .scaled(K21, BRV_INT(save_spares.appearance_spare))
      .scaled(K21, BRV_INT(looks.beard_growth))
      .scaled(K21, BRV_INT(looks.primordial_beard))
      .scaled(K21, BRV_INT(looks.goaty_hair))
      .scaled(K21, BRV_INT(looks.long_beard_style))
      .scaled(K34, BRV_INT(looks.hair_colour_code))
      .scaled(K34, BRV_INT(looks.hair_style_code))
      .scaled(K34, BRV_INT(religion.farming_blessing_active))
      .scaled(K36, BRV_INT(quest_state.mayor_quest_state))
      .scaled(K36, BRV_INT(looks.tattoo_code))
      .scaled(K34, BRV_INT(shop_stock.coralwort_stock))
      .scaled(K34, BRV_INT(shop_stock.tomato_seed_stock))
      .scaled(K34, BRV_INT(religion.holy_blessing_active))
      .scaled(K34, BRV_INT(religion.holy_blessing_days))
      .scaled(K34, BRV_INT(kill_counts.dengin_slimes_killed))
      .scaled(K34, BRV_INT(kill_counts.dengin_cave_trolls_killed))
      .scaled(K37, BRV_INT(property_ownership.tenate_residence_owned))
      .scaled(K37, BRV_INT(save_spares.estate_spare))
      .scaled(K37, BRV_INT(search_state.barrel_passage_found));
  // The chain stops for this loop and resumes on the same cursor below. The expression reads its
  // element through at, and q is handed over as the value of at.
  for (int q = 0; q < 3; ++q)
    r.scaled(K37, BRV_INT_AT(containers_state.quiver_totals[static_cast<std::size_t>(at)]), q);
  // Ranks and fees go through count with BRV_UINT and the bank balances through money with
  // BRV_U64, unlike the int fields around them, so a field that changes type needs its row changed
  // too.
  r.reserved(K37, 12)
      .count(K37, BRV_UINT(guilds.thief_rank))
      .count(K37, BRV_UINT(guilds.assassin_rank))
      .count(K37, BRV_UINT(guilds.thief_fee))
      .count(K37, BRV_UINT(guilds.assassin_fee))
      .scaled(K37, BRV_INT(save_spares.rank_spare))
      .scaled(K37, BRV_INT(wanted_levels.magistrate_flag))
      .scaled(K37, BRV_INT(souls.soul_disguise_active))
      .scaled(K37, BRV_INT(souls.soul_disguise_countdown))
      .scaled(K37, BRV_INT(souls.disguise_level))
      .money(K38, BRV_U64(bank_accounts.bank_balance_orlan))
      .money(K38, BRV_U64(bank_accounts.bank_balance_tenate))
      .scaled(K38, BRV_INT(save_spares.bank_spares[0]))
      .scaled(K38, BRV_INT(save_spares.bank_spares[1]))
      .scaled(K38, BRV_INT(storage_rentals.orlan_vault_rent_days))
      .scaled(K38, BRV_INT(storage_rentals.tenate_vault_rent_days))
      .scaled(K39, BRV_INT(text_state.modes))
      .scaled(K39, BRV_INT(save_spares.modes_spare))
      .scaled(K39, BRV_INT(containers_state.orlan_vault_load))
      .scaled(K39, BRV_INT(containers_state.tenate_vault_load))
      .scaled(K39, BRV_INT(shop_stock.thornwick_herbs_stock_tenate))
      .scaled(K39, BRV_INT(shop_stock.gloomwort_stock_tenate))
      .scaled(K39, BRV_INT(shop_stock.duskfern_stock_tenate));
  for (int i = 0; i < 3; ++i) r.scaled(K39, alchemist_spare, i);
  r.scaled(K39, BRV_INT(shop_stock.gloomwort_stock_orlan));
  for (int i = 3; i < 6; ++i) r.scaled(K39, alchemist_spare, i);
  r.scaled(K39, BRV_INT(house_racks.farmers_rack_owned)).scaled(K39, BRV_INT(house_racks.farmers_rack_placed));
  for (int i = 0; i < 4; ++i) r.scaled(K39, BRV_INT_AT(save_spares.rack_spares[static_cast<std::size_t>(at)]), i);
  // One past the last line: 6483 - 6405 is 78 lines. A row added or dropped above shifts those
  // after it.
  r.at(6483);
}
