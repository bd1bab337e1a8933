// Lines 11901 to 11999: twenty words of power, the spell records' known flags once more, the safe-sale switch, the
// moves without stamina, three spares and the ten rogue house contracts.
#include <array>

#include "save/save_blocks.h"
#include "save/save_state.h"
#include "save/schema_rows.h"
#include "time/time_state.h"
#include "trade/shop_state.h"
#include "world/people.h"
#include "world/words_of_power.h"

namespace {

using enum FieldKind;
using W = MagicWordsState;

// Pointers to members let one loop reach twenty separate int fields. The position in the array
// sets the line, from 11901 for word_nyxar_known to 11920 for word_mentis_known.
constexpr std::array<int W::*, 20> last_words = {
    &W::word_nyxar_known,  &W::word_vulth_known,  &W::word_thrynn_known, &W::word_kalor_known,  &W::word_sylph_known,
    &W::word_draek_known,  &W::word_mortas_known, &W::word_aether_known, &W::word_ryndor_known, &W::word_ferath_known,
    &W::word_umbryl_known, &W::word_quorix_known, &W::word_vexar_known,  &W::word_lyther_known, &W::word_gravis_known,
    &W::word_zephyr_known, &W::word_nekros_known, &W::word_solara_known, &W::word_voiden_known, &W::word_mentis_known,
};
constexpr int first_house_contract = 100, house_contracts = 10;

}  // namespace

void word_spell_contract_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 11901);
  for (int i = 0; i < static_cast<int>(last_words.size()); ++i) {
    // The name at belongs to the macro and takes the i passed after it, so the row finds its field
    // by index.
    r.scaled(K44, BRV_INT_AT(magic_words.*last_words[static_cast<std::size_t>(at)]), i);
  }
  spell_known_rows(r, K45, 1, 44);
  r.scaled(K46, BRV_INT(shop_stock.safe_sale)).scaled(K46, BRV_INT(time_state.moves_without_stamina));
  for (int i = 0; i < static_cast<int>(save_spares.end_spares.size()); ++i) {
    r.scaled(K46, BRV_INT_AT(save_spares.end_spares[static_cast<std::size_t>(at)]), i);
  }
  // The house number itself indexes burglary_houses, so the loop runs from 100 to 109. Each
  // house's three lines stay together: house 100 takes 11970 to 11972, house 109 ends at 11999.
  for (int house = first_house_contract; house < first_house_contract + house_contracts; ++house) {
    r.scaled(K47, BRV_INT_AT(burglary_houses[at].contract_offered), house)
        .scaled(K47, BRV_INT_AT(burglary_houses[at].contract_accepted), house)
        .scaled(K47, BRV_INT_AT(burglary_houses[at].contract_days_left), house);
  }
  // 20 words, 44 spell flags, 2 single values, 3 spares and 30 contract lines are 99, so 12000
  // follows.
  r.at(12000);
}
