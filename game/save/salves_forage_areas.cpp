// Lines 2591 to 2629: the healing salves' places, the first 22 forage areas' counters and eight single values.
#include "crime/search.h"
#include "magic/religion.h"
#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "trade/shop_state.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/trade_state.h"
#include "world/words_of_power.h"

namespace {

using enum FieldKind;

constexpr int areas_here = 22;

}  // namespace

void salve_forage_area_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 2591);
  all_locations_of<healing_items>(r, {"healing salve 1a", "healing salve 1b", "healing salve 1c"});
  for (int area = 0; area < areas_here; ++area) {
    r.scaled(K27, BRV_INT_AT(forage_areas[static_cast<std::size_t>(at)].forage_left), area);
  }
  r.scaled(K27, BRV_INT(herb_contract.herb_contract_state))
      .scaled(K27, BRV_INT(shop_stock.alchemist_pinewort_stock))
      .scaled(K27, BRV_INT(shop_stock.alchemist_mistbloom_stock))
      .scaled(K27, BRV_INT(religion.prayed_today))
      .scaled(K27, BRV_INT(god_kydral.devotion))
      .scaled(K27, BRV_INT(magic_words.word_capimao_known), 0, {.high = 2})
      .scaled(K27, BRV_INT(town_reputations.thornwick_reputation))
      .scaled(K27, BRV_INT(search_state.ghostfen_searched));
  r.at(2630);
}
