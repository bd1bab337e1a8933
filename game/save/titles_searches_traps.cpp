// Lines 2338 to 2371: earned titles, the soul power silence, two words of power, two petting flags, the special
// places' search finds and the five fixed traps.
#include "character/soul_powers.h"
#include "crime/search.h"
#include "locations/locations_state.h"
#include "locations/thornwick_state.h"
#include "people/people.h"
#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "world/guild_state.h"
#include "world/words_of_power.h"

namespace {

using enum FieldKind;

// These are indices into petted, not flag values. The rows below use them in the opposite order,
// kitten on 2351 and small dog on 2352, so the names keep the two from being mixed up.
constexpr std::size_t small_dog_petted = 0, kitten_petted = 1;  // Thornwick's area comes first

}  // namespace

// Builds one unbroken chain of 34 single-line rows, so every line number here is 2338 plus the
// number of rows before it. Inserting a row in the middle would move all later values to the wrong
// line.
void title_search_trap_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 2338);
  // The silence flags are not adjacent: learned and active are on 2344 and 2345, two spares
  // follow, and used-today is on 2348. The two words of power pass 0 for the unused index to reach
  // the bounds, where .high is 2. From 2362 on, each trap has a pair of rows, found flag first and
  // state second, so the paradox trap is on 2364 and 2365; the mill trap's state comes from
  // thornwick_state, the other four from locations_state.
  r.scaled(K23, BRV_INT(guilds.title_novice_rogue))
      .scaled(K23, BRV_INT(guilds.title_sneak))
      .scaled(K23, BRV_INT(guilds.title_novice_mage))
      .scaled(K23, BRV_INT(guilds.title_apprentice))
      .scaled(K23, BRV_INT(guilds.title_novice_fighter))
      .scaled(K23, BRV_INT(guilds.title_warrior))
      .scaled(K23, BRV_INT(souls.soul_silence_learned))
      .scaled(K23, BRV_INT(souls.soul_silence_active))
      .scaled(K23, BRV_INT(souls.soul_power_spare_1))
      .scaled(K23, BRV_INT(souls.soul_power_spare_2))
      .scaled(K23, BRV_INT(souls.soul_silence_used_today))
      .scaled(K23, BRV_INT(magic_words.word_syium_known), 0, {.high = 2})
      .scaled(K23, BRV_INT(magic_words.word_sircas_known), 0, {.high = 2})
      .scaled(K23, BRV_INT(pet_state.petted[kitten_petted]))
      .scaled(K23, BRV_INT(pet_state.petted[small_dog_petted]))
      .scaled(K27, BRV_INT(search_state.medipack_found))
      .scaled(K27, BRV_INT(search_state.station_footprints_found))
      .scaled(K27, BRV_INT(search_state.human_footprints_found))
      .scaled(K27, BRV_INT(search_state.research_note_found))
      .scaled(K27, BRV_INT(search_state.menhirs_found))
      .scaled(K27, BRV_INT(quest_state.hammer_found))
      .scaled(K27, BRV_INT(search_state.rat_boss_lair_searched))
      .scaled(K27, BRV_INT(thornwick_state.old_cellar_found))
      .scaled(K27, BRV_INT(thornwick_state.cellar_hatch_picked))
      .scaled(K27, BRV_INT(search_state.hallway_trap_found))
      .scaled(K27, BRV_INT(locations_state.hallway_trap_state))
      .scaled(K27, BRV_INT(search_state.paradox_trap_found))
      .scaled(K27, BRV_INT(locations_state.paradox_trap_state))
      .scaled(K27, BRV_INT(search_state.temporal_trap_found))
      .scaled(K27, BRV_INT(locations_state.temporal_trap_state))
      .scaled(K27, BRV_INT(search_state.security_trap_found))
      .scaled(K27, BRV_INT(locations_state.security_trap_state))
      .scaled(K27, BRV_INT(search_state.mill_trap_found))
      .scaled(K27, BRV_INT(thornwick_state.mill_trap_state));
  // The mill trap's state on 2371 is the last row, which leaves the count at 2372.
  r.at(2372);
}
