// Lines 2127 to 2257: the hiding book, the armour class, the first guild fees and ranks, a herb stock, thirty-three
// skills, twenty-one words of power, the water mill trap and the dice winnings.
#include <array>

#include "locations/thornwick_state.h"
#include "people/people.h"
#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "trade/shop_state.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"
#include "world/words_of_power.h"

namespace {

using enum FieldKind;
using P = PlayerRecord;
using W = MagicWordsState;

constexpr std::array<int P::*, 33> skills_here = {
    &P::skill_fire,
    &P::skill_earth,
    &P::skill_wind,
    &P::skill_holy,
    &P::skill_shadow,
    &P::skill_blacksmithing,
    &P::skill_artificing,
    &P::skill_trading,
    &P::skill_farming,
    &P::skill_animal_lore,
    &P::skill_woodcrafting,
    &P::skill_scholarship,
    &P::skill_alchemy,
    &P::skill_lockpick,
    &P::skill_swimming,
    &P::skill_stealing,
    &P::skill_massive_armour,
    &P::skill_small_shield,
    &P::skill_large_shield,
    &P::skill_light_armour,
    &P::skill_medium_armour,
    &P::skill_heavy_armour,
    &P::skill_two_handed_edged,
    &P::skill_two_handed_blunt,
    &P::skill_blunt,
    &P::skill_short_sword,
    &P::skill_unarmed,
    &P::skill_polearms,
    &P::skill_staff,
    &P::skill_shortbow,
    &P::skill_longbow,
    &P::skill_light_crossbow,
    &P::skill_magical_items,
};

// The first five words predate the known-flag check of the loader; the others load only as 1 or 2.
constexpr int unchecked_words = 5;
constexpr std::array<int W::*, 21> words_here = {
    &W::word_ignis_known,  &W::word_ator_known,   &W::word_ilnum_known,  &W::word_myr_known,     &W::word_rosal_known,
    &W::word_fulmen_known, &W::word_lardyk_known, &W::word_aegert_known, &W::word_elent_known,   &W::word_tasin_known,
    &W::word_ilor_known,   &W::word_reost_known,  &W::word_phio_known,   &W::word_vores_known,   &W::word_esor_known,
    &W::word_halos_known,  &W::word_gonif_known,  &W::word_epoh_known,   &W::word_lanrete_known, &W::word_jori_known,
    &W::word_luc_known,
};

}  // namespace

void guild_magic_skill_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 2127);
  // Nine single lines, 2127 to 2135. Each guild's fee comes just before its rank, and the two
  // differ in kind, K24 against K23.
  r.scaled(K23, BRV_INT(guilds.hiding_book_read))
      .scaled(K23, BRV_INT(world.armour_type))
      .count(K24, BRV_UINT(guilds.rogue_join_fee))
      .count(K23, BRV_UINT(guilds.rogue_rank))
      .count(K24, BRV_UINT(guilds.fighter_join_fee))
      .count(K23, BRV_UINT(guilds.fighter_rank))
      .count(K24, BRV_UINT(guilds.mage_join_fee))
      .count(K23, BRV_UINT(guilds.mage_rank))
      .scaled(K23, BRV_INT(shop_stock.thornwick_herbs_stock_thornwick));
  for (int P::*skill : skills_here) skill_rows(r, K23, skill);
  r.at(2235);
  for (int i = 0; i < static_cast<int>(words_here.size()); ++i) {
    r.scaled(K23, BRV_INT_AT(magic_words.*words_here[static_cast<std::size_t>(at)]), i,
             i < unchecked_words ? Bound{} : Bound{.high = 2});
  }
  r.scaled(K23, BRV_INT(thornwick_state.mill_trap_state)).scaled(K23, BRV_INT(dice_state.ernie_winnings));
  r.at(2258);
}
