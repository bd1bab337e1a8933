// Lines 397 to 548: travel mode, kills and titles, the worn slots' texts, the birthday again, money and coins,
// durabilities, charges and loads, further item places, eleven skills, the caravan routes' forages and the fresh herbs.
#include <array>

#include "alchemy/reagents.h"
#include "combat/fight_state.h"
#include "locations/locations_state.h"
#include "locations/thornwick_state.h"
#include "people/people.h"
#include "save/save_blocks.h"
#include "save/save_links.h"
#include "save/schema_rows.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

using enum FieldKind;
using P = PlayerRecord;

// Each name gives one line from 494 to 511 in this order. The hands and first body texts are
// missing because they have their own rows at 401 and 403.
constexpr std::array<std::string_view, 18> worn_text_tables = {
    "worn_head_text",    "worn_neck_text",    "worn_shoulder1_text", "worn_shoulder2_text", "worn_back_text",
    "worn_cloak_text",   "worn_top_text",     "main_hand_text",      "off_hand_text",       "worn_legs_text",
    "worn_waist1_text",  "worn_waist2_text",  "worn_waist3_text",    "worn_thighs_text",    "worn_feet_text",
    "worn_finger1_text", "worn_finger2_text", "worn_finger3_text",
};

// Direct index into forage_areas; the loop below runs from 22 to 26, so an area inserted before
// these would shift which routes are saved.
constexpr int first_caravan_route_area = 22;  // "yarom caravan route", the first of five
constexpr int herbs_with_counts_here = 16;

// Returns a reference into the kill table, so a row made from it refers to the live count. The
// enum value is used as the index unchanged.
int& family_kills(CreatureFamily family) { return fight_state.kills[static_cast<std::size_t>(family)]; }

}  // namespace

// Follows a file order that splits up the data of single items: a weapon's place, durability and
// charges may be many lines apart. Similar loops therefore cannot be joined without moving lines,
// and the at() numbers mark where each group must start.
void titles_money_skill_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 397);
  // The new-game value is reached through save_links() instead of a state structure, and the
  // result of the call is dereferenced, so the link has to be in place when the value is used.
  r.scaled(K07, BRV_INT(locations_state.movement_speed))
      .scaled(K09, BRV_INT(guilds.title_ork_slayer))
      .scaled(K09, BRV_INT(family_kills(CreatureFamily::ork)))
      .scaled(K09, BRV_INT(*save_links().new_game_chosen()))
      .code(K10, "worn_hands_text");
  // Durabilities and worn texts interleave here: 402 is the longsword, 403 the body text, 404 and
  // 405 the blasters' durability, 406 and 407 their charges.
  field_of<weapons, &WeaponRecord::durability>(r, K09, "electrified longsword 1a");
  r.code(K10, "worn_body1_text");
  field_of<weapons, &WeaponRecord::durability>(r, K09, "blaster 1a");
  field_of<weapons, &WeaponRecord::durability>(r, K09, "heavy blaster 1a");
  field_of<weapons, &WeaponRecord::charges>(r, K09, "blaster 1a");
  field_of<weapons, &WeaponRecord::charges>(r, K09, "heavy blaster 1a");
  r.code(K10, "birth_weekday_alt")
      .code(K10, "birth_month_alt")
      .at(410)
      .repeated_code2(K10, BRV_TEXT(birthday.birth_note))
      .scaled(K09, BRV_INT(birthday.birth_year));
  all_locations_of<junk_items>(r, {"broken wiring 1b", "broken pipes 1b"});
  // Satoshi has a money row with a 64-bit accessor, while the five coin kinds are plain int rows
  // on 419 to 423.
  r.at(418)
      .money(K16, BRV_U64(player.satoshi))  // purse and banks within the money limit
      .scaled(K09, BRV_INT(player.copper))
      .scaled(K09, BRV_INT(player.bronze))
      .scaled(K09, BRV_INT(player.silver))
      .scaled(K09, BRV_INT(player.gold))
      .scaled(K09, BRV_INT(player.platinum));
  field_of<light_sources, &LightSourceRecord::lit>(r, K09, "glow orb 1a");
  field_of<weapon_containers, &WeaponContainerRecord::load>(r, K09, "longsword sheath 1a");
  field_of<weapon_containers, &WeaponContainerRecord::load>(r, K03, "dagger sheath 1a");
  field_of<weapon_containers, &WeaponContainerRecord::load>(r, K03, "holster 1a");
  r.reserved(K09, 2)
      .scaled(K03, BRV_INT(family_kills(CreatureFamily::undead)))
      .scaled(K17, BRV_INT(calendar.year_number));
  // Both light pieces come before the heavy ones, whereas their place rows at 253 list the two
  // suits first. The two lists are not interchangeable.
  for (std::string_view id :
       {"light body suit 1a", "light phase helm 1a", "heavy body suit 1a", "heavy phase helm 1a"}) {
    field_of<armour_pieces, &ArmourRecord::durability>(r, K03, id);
  }
  r.at(435).raw(BRV_INT(locations_state.research_chamber_blessing));
  for (std::string_view id :
       {"hand axe 1a", "hand axe 1b", "hand axe 1c", "rusty dagger 1a", "rusty dagger 1b", "rusty dagger 1c"}) {
    location_of<weapons>(r, id);
  }
  skill_rows(r.at(442), K03, &P::skill_small_axe);
  location_of<clothes>(r, "thornwick cloak 1a");
  skill_rows(r, K03, &P::skill_hiding);
  skill_rows(r, K03, &P::skill_sneak);
  // Two single values on 452 and 453, directly after the three skills and the cloak that fill 442
  // to 451.
  r.at(452).scaled(K18, BRV_INT(world.hidden)).scaled(K18, BRV_INT(player.weapon_weight));
  for (std::string_view id : {"leather armour 1a", "leather armour 1b", "leather armour 1c"}) {
    location_of<armour_pieces>(r, id);
  }
  // A second pass over the same ids, because the file keeps the three places on 454 to 456 and the
  // three durabilities on 457 to 459.
  for (std::string_view id : {"leather armour 1a", "leather armour 1b", "leather armour 1c"}) {
    field_of<armour_pieces, &ArmourRecord::durability>(r, K03, id);
  }
  for (std::string_view id :
       {"hand axe 1a", "hand axe 1b", "hand axe 1c", "rusty dagger 1a", "rusty dagger 1b", "rusty dagger 1c"}) {
    field_of<weapons, &WeaponRecord::durability>(r, K03, id);
  }
  for (std::string_view id : {"small axe harness 1a", "small axe harness 1b", "small axe harness 1c"}) {
    location_of<weapon_containers>(r, id);
  }
  for (std::string_view id : {"small pouch 1a", "small pouch 1b", "small pouch 1c", "large pouch 1a", "large pouch 1b",
                              "large pouch 1c", "backpack 1a", "backpack 1b", "backpack 1c"}) {
    field_of<containers, &ContainerRecord::load>(r, K03, id);
  }
  for (std::string_view id : {"small axe harness 1a", "small axe harness 1b", "small axe harness 1c"}) {
    field_of<weapon_containers, &WeaponContainerRecord::load>(r, K03, id);
  }
  // The longswords and daggers end at 486. Their places are in the section that starts at 230.
  for (std::string_view id : {"longsword 1a", "longsword 1b", "longsword 1c", "dagger 1a", "dagger 1b", "dagger 1c"}) {
    field_of<weapons, &WeaponRecord::durability>(r, K09, id);
  }
  r.at(487)
      .scaled(K09, BRV_INT(thornwick_state.ork_at_bridge))
      .scaled(K09, BRV_INT(player.drunk_counter))
      .scaled(K09, BRV_INT(player.meals_since_sleep))
      .scaled(K19, BRV_INT(quest_state.hammer_returned));
  skill_rows(r, K03, &P::skill_forage);
  for (std::string_view table : worn_text_tables) r.code(K10, table);
  for (int area = first_caravan_route_area; area < first_caravan_route_area + 5; ++area) {
    r.scaled(K03, BRV_INT_AT(forage_areas[static_cast<std::size_t>(at)].forage_left), area);
  }
  // Again one line, 517, and not twelve: 16 herbs, 3 pouches and 4 skills of 3 lines then end
  // exactly at 548.
  r.reserved(K03, 12);
  for (int herb = 0; herb < herbs_with_counts_here; ++herb) {
    // Only the count of the raw form is taken from each herb; the other fields of the record are
    // not part of this row.
    r.scaled(K03, BRV_INT_AT(forage_items.herbs[static_cast<std::size_t>(at)].form(HerbForm::raw).count), herb);
  }
  for (std::string_view id : {"foraging pouch 1a", "foraging pouch 1b", "foraging pouch 1c"}) {
    location_of<containers>(r, id);
  }
  skill_rows(r, K03, &P::skill_backstab);
  skill_rows(r, K03, &P::skill_parry);
  skill_rows(r, K03, &P::skill_alchemy);
  skill_rows(r, K03, &P::skill_large_axe);
  r.at(549);
}
