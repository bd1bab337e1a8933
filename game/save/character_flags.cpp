// Lines 4 to 119: stat points by level, creation choices, the race, the birthday and its boon, the station's flags,
// the room and the first nine skills.
#include "character/character_state.h"
#include "character/experience.h"
#include "combat/fight_links.h"
#include "crime/search.h"
#include "locations/locations_state.h"
#include "save/save_blocks.h"
#include "save/save_state.h"
#include "save/schema_rows.h"
#include "time/time_state.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

using enum FieldKind;
using P = PlayerRecord;

}  // namespace

// The rows are bound in the order of the file's lines, so the order of the calls is the format
// itself. Rows marked reserved bind no variable but still take a line; leaving one out would move
// the rows after it up by one.
void character_flag_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 4);
  for (int i = 0; i < stat_point_milestones; ++i) {
    // The index i reaches the row as at, the name that the macro provides.
    r.scaled(K01, BRV_INT_AT(progression.stat_point_given_level[static_cast<std::size_t>(at)]), i);
  }
  r.at(37)
      .scaled(K01, BRV_INT(character.strength_change_mark))
      .scaled(K01, BRV_INT(character.dexterity_change_mark))
      .scaled(K01, BRV_INT(character.constitution_change_mark))
      .scaled(K01, BRV_INT(character.intelligence_change_mark))
      .scaled(K01, BRV_INT(character.wisdom_change_mark))
      .scaled(K01, BRV_INT(character.charisma_change_mark))
      .at(43)
      .race_text(K02)
      .scaled(K03, BRV_INT(character.race_chosen))
      .at(45)
      .product(BRV_INT(save_spares.save_marker))
      .scaled(K03, BRV_INT(character.age_chosen))
      .reserved(none, 0)
      .reserved(K03, 0)
      .scaled(K04, BRV_INT(time_state.birthday_boon_roll))
      .scaled(K01, BRV_INT(time_state.birthday_bonus_strength), 0, {0, 12})
      .scaled(K01, BRV_INT(time_state.birthday_bonus_dexterity), 0, {0, 12})
      .scaled(K01, BRV_INT(time_state.birthday_bonus_constitution), 0, {0, 12})
      .scaled(K01, BRV_INT(time_state.birthday_bonus_intelligence), 0, {0, 12})
      .scaled(K01, BRV_INT(time_state.birthday_bonus_wisdom), 0, {0, 12})
      .scaled(K01, BRV_INT(time_state.birthday_bonus_charisma), 0, {0, 12})
      .scaled(K01, BRV_INT(locations_state.broken_lift_seen))
      .scaled(K01, BRV_INT(character.character_created))
      .scaled(K05, BRV_INT(find_by_id(light_sources, "lantern 1a")->oil))
      .code(K05, "birth_month")
      .code(K05, "birth_weekday")
      .scaled(K06, BRV_INT(character.age))
      .scaled(K06, BRV_INT(character.birth_day_chosen))
      .scaled(K06, BRV_INT(character.birth_month_chosen))
      .scaled(K06, BRV_INT(character.eye_colour_chosen))
      .scaled(K06, BRV_INT(character.hair_colour_chosen))
      .scaled(K06, BRV_INT(character.hair_style_chosen))
      .scaled(K06, BRV_INT(character.skin_tone_chosen))
      .scaled(K06, BRV_INT(character.gender_chosen))
      .reserved(none, 0)
      .raw(BRV_INT(time_state.birthday_done))
      .scaled(K06, BRV_INT(character.first_name_chosen))
      .scaled(K06, BRV_INT(character.surname_chosen))
      .reserved(none, 0)
      .scaled(K03, BRV_INT(station_cabinet_lock.lock))
      .scaled(K03, BRV_INT(locations_state.station_cabinet_closed))
      .scaled(K03, BRV_INT(search_state.medipack_found))
      .scaled(K03, BRV_INT(locations_state.medibot_state))
      .reserved(K03, 1)
      .scaled(K03, BRV_INT(locations_state.repair_bot_state))
      .scaled(K03, BRV_INT(locations_state.armoury_visited))
      .location(BRV_TEXT(world.location))
      .scaled(K03, BRV_INT(search_state.hallway_trap_found))
      .scaled(K03, BRV_INT(locations_state.hallway_trap_state))
      .scaled(K03, BRV_INT(search_state.paradox_trap_found))
      .scaled(K03, BRV_INT(locations_state.paradox_trap_state))
      .scaled(K03, BRV_INT(search_state.temporal_trap_found))
      .scaled(K03, BRV_INT(locations_state.temporal_trap_state))
      .scaled(K03, BRV_INT(search_state.security_trap_found))
      .scaled(K03, BRV_INT(locations_state.security_trap_state));
  // Skills share one wide limit: training reaches three times the value of the creature fought, a prayer adds on
  // top, and a prayer that ends after a death's loss takes a skill below 0.
  r.at(90);
  // Each skill_rows call takes three lines, so the nine skills fill 90 to 116: the first has 90 to
  // 92, the second 93 to 95. The member pointer picks the skill, and the order of the calls picks
  // its lines.
  skill_rows(r, K03, &P::skill_one_handed_edged);
  skill_rows(r, K03, &P::skill_daggers);
  skill_rows(r, K03, &P::skill_blaster);
  skill_rows(r, K03, &P::skill_heavy_blaster);
  // The fifth skill, so its lines start at 90 + 4 * 3 = 102.
  skill_rows(r, K03, &P::skill_climbing);
  skill_rows(r, K03, &P::skill_appraisal);
  skill_rows(r, K03, &P::skill_disarm);
  skill_rows(r, K03, &P::skill_perception);
  // The last of the nine, on 114 to 116, just before the stretch that begins at 117.
  skill_rows(r, K03, &P::skill_evasion);
  // Three rows close the block on 117 to 119. The first holds no variable. The second goes through
  // a pointer that fight_links() hands out, which must be valid when the row is used.
  r.at(117)
      .reserved(K03, 0)
      .raw(BRV_INT(*fight_links().mohrt_has_helped()))
      .raw(BRV_INT(character.stat_screen_from_game));
}
