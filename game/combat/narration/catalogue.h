// The catalogue of every narration table: its routine, attack, variant count, where it keeps its draw and whose health it bands.
#pragma once

#include <array>
#include <string_view>

#include "combat/narration/narration_table.h"

// Fixes the expected shape of the narration tables at compile time, so that a checked table and
// its listing have to change together. Each row pairs a key, made of a routine name and an attack,
// with three expected properties: how many variants there are, where the draw is kept and whose
// health is banded. A file that defines a table hands it to catalogued() in a static_assert; the
// scan finds the row by its key and compares the three properties with the table's own. Rows and
// check are constexpr, so a mismatch stops the build instead of showing up in play.
struct CatalogueRow {
  // First half of the key, compared character by character, so spelling and case must match the
  // table's string exactly. It is not unique: "undead_2_fight_attack_mode1" has one row for melee
  // and one for blaster. The name is also no sure guide to the family, since
  // "magic_attack_fire_messages" has no suffix and is banded on the rat record. The views point at
  // string literals, which live for the whole run. Rows are filled by position, so moving this or
  // another field means rewriting the rows too.
  std::string_view routine;
  // Second half of the key, needed because one routine can serve two attacks. Looking up
  // "undead_2_fight_attack_mode1" with Attack::blaster passes over the melee row, where only the
  // name agrees, and stops at the one after it. The pair of routine and attack must stay unique,
  // because a second row with the same pair would never be reached. Nothing ties this value to the
  // wording of the name: "uni_dmg_ranged" is listed under missile and "uni_dmg_ranged_hellfire"
  // under demon_spell, so pick it from the table and not from the name.
  Attack attack;
  // Number of variants, not of cells: a table of nine variants with six health bands each is
  // listed as 9, not 54. The check is for equality, so one variant too many fails just as one too
  // few does. The values run from 5 to 12 and can't be inferred from a neighbour. Corvin Slate has
  // 5 for his magic rows but 9 for melee and blaster, and the mbeast rows have 9 for arrows but 8
  // for quarrels. Change this number together with the table's cells.
  int variants;
  // The store goes with the routine, not with the creature. "arrow_attack_messages_undead" uses
  // hit_message_variant while "insubstantial_undead_arrow_attack" uses hit_variant_roll, although
  // attack and record are the same for both. Only the player's necrotic and energy rows use local;
  // the other player rows use one of the two stores that the creature rows use. A table that moves
  // its draw to another store must have this value changed with it, or its static_assert fails.
  VariantStore store;
  // Names the record whose health picks the band, so a wrong value here would mean text chosen by
  // somebody else's wounds. Creature rows get it from record_of() with a family, and rows for
  // blows that land on the player use player_record. Several routines may share one record: the
  // insubstantial undead rows and the undead_2 rows both use the undead family. The check compares
  // the player and family members one by one, and both have to agree.
  BandRecord record;
};

// clang-format off
inline constexpr auto narration_catalogue = std::to_array<CatalogueRow>({
    {"magic_attack_fire_messages", Attack::fire, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::rat)},
    {"magic_attack_wind_messages", Attack::wind, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::rat)},
    {"magic_attack_holy_messages", Attack::holy, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::rat)},
    {"magic_attack_shadow_messages", Attack::shadow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::rat)},
    {"magic_attack_fire_messages_goblins", Attack::fire, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::goblin)},
    {"magic_attack_wind_messages_goblins", Attack::wind, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::goblin)},
    {"magic_attack_holy_messages_goblins", Attack::holy, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::goblin)},
    {"magic_attack_shadow_messages_goblins", Attack::shadow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::goblin)},
    {"magic_attack_fire_messages_orks", Attack::fire, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::ork)},
    {"magic_attack_wind_messages_orks", Attack::wind, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::ork)},
    {"magic_attack_holy_messages_orks", Attack::holy, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::ork)},
    {"magic_attack_shadow_messages_orks", Attack::shadow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::ork)},
    {"magic_attack_fire_messages_trolls", Attack::fire, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::troll)},
    {"magic_attack_wind_messages_trolls", Attack::wind, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::troll)},
    {"magic_attack_holy_messages_trolls", Attack::holy, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::troll)},
    {"magic_attack_shadow_messages_trolls", Attack::shadow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::troll)},
    {"magic_attack_fire_messages_undead", Attack::fire, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::undead)},
    {"magic_attack_wind_messages_undead", Attack::wind, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::undead)},
    {"magic_attack_holy_messages_undead", Attack::holy, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::undead)},
    {"magic_attack_shadow_messages_undead", Attack::shadow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::undead)},
    {"magic_attack_fire_messages_corvin", Attack::fire, 5, VariantStore::hit_message_variant, record_of(CreatureFamily::corvin_slate)},
    {"magic_attack_wind_messages_corvin", Attack::wind, 5, VariantStore::hit_message_variant, record_of(CreatureFamily::corvin_slate)},
    {"magic_attack_holy_messages_corvin", Attack::holy, 5, VariantStore::hit_message_variant, record_of(CreatureFamily::corvin_slate)},
    {"magic_attack_shadow_messages_corvin", Attack::shadow, 5, VariantStore::hit_message_variant, record_of(CreatureFamily::corvin_slate)},
    {"magic_attack_fire_messages_cultists", Attack::fire, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::cultist)},
    {"magic_attack_wind_messages_cultists", Attack::wind, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::cultist)},
    {"magic_attack_holy_messages_cultists", Attack::holy, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::cultist)},
    {"magic_attack_shadow_messages_cultists", Attack::shadow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::cultist)},
    {"magic_attack_fire_messages_mbeasts", Attack::fire, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::mbeast)},
    {"magic_attack_wind_messages_mbeasts", Attack::wind, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::mbeast)},
    {"magic_attack_holy_messages_mbeasts", Attack::holy, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::mbeast)},
    {"magic_attack_shadow_messages_mbeasts", Attack::shadow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::mbeast)},
    {"magic_attack_fire_messages_demons", Attack::fire, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::demon)},
    {"magic_attack_wind_messages_demons", Attack::wind, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::demon)},
    {"magic_attack_holy_messages_demons", Attack::holy, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::demon)},
    {"magic_attack_shadow_messages_demons", Attack::shadow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::demon)},
    {"magic_attack_fire_messages_humanoids", Attack::fire, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::humanoid)},
    {"magic_attack_wind_messages_humanoids", Attack::wind, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::humanoid)},
    {"magic_attack_holy_messages_humanoids", Attack::holy, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::humanoid)},
    {"magic_attack_shadow_messages_humanoids", Attack::shadow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::humanoid)},
    {"magic_attack_fire_messages_manimals", Attack::fire, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::manimal)},
    {"magic_attack_wind_messages_manimals", Attack::wind, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::manimal)},
    {"magic_attack_holy_messages_manimals", Attack::holy, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::manimal)},
    {"magic_attack_shadow_messages_manimals", Attack::shadow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::manimal)},
    {"arrow_attack_messages", Attack::arrow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::rat)},
    {"quarrel_attack_messages", Attack::quarrel, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::rat)},
    {"arrow_attack_messages_goblins", Attack::arrow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::goblin)},
    {"quarrel_attack_messages_goblins", Attack::quarrel, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::goblin)},
    {"arrow_attack_messages_orks", Attack::arrow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::ork)},
    {"quarrel_attack_messages_orks", Attack::quarrel, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::ork)},
    {"arrow_attack_messages_trolls", Attack::arrow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::troll)},
    {"quarrel_attack_messages_trolls", Attack::quarrel, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::troll)},
    {"arrow_attack_messages_undead", Attack::arrow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::undead)},
    {"quarrel_attack_messages_undead", Attack::quarrel, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::undead)},
    {"insubstantial_undead_quarrel_attack", Attack::quarrel, 7, VariantStore::hit_variant_roll, record_of(CreatureFamily::undead)},
    {"insubstantial_undead_arrow_attack", Attack::arrow, 7, VariantStore::hit_variant_roll, record_of(CreatureFamily::undead)},
    {"insubstantial_undead_shadow_attack", Attack::shadow, 7, VariantStore::hit_variant_roll, record_of(CreatureFamily::undead)},
    {"insubstantial_undead_holy_attack", Attack::holy, 7, VariantStore::hit_variant_roll, record_of(CreatureFamily::undead)},
    {"insubstantial_undead_wind_attack", Attack::wind, 7, VariantStore::hit_variant_roll, record_of(CreatureFamily::undead)},
    {"insubstantial_undead_fire_attack", Attack::fire, 7, VariantStore::hit_variant_roll, record_of(CreatureFamily::undead)},
    {"insubstantial_undead_fight_attack_mode1", Attack::melee, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::undead)},
    {"undead_2_fight_attack_mode1", Attack::melee, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::undead)},
    {"undead_2_fight_attack_mode1", Attack::blaster, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::undead)},
    {"arrow_attack_messages_cultists", Attack::arrow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::cultist)},
    {"quarrel_attack_messages_cultists", Attack::quarrel, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::cultist)},
    {"cultist_2_blaster_attack", Attack::blaster, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::cultist)},
    {"cultist_2_fight_attack_mode1_a", Attack::melee, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::cultist)},
    {"arrow_attack_messages_mbeasts", Attack::arrow, 9, VariantStore::hit_message_variant, record_of(CreatureFamily::mbeast)},
    {"quarrel_attack_messages_mbeasts", Attack::quarrel, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::mbeast)},
    {"mbeast_2_blaster_attack", Attack::blaster, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::mbeast)},
    {"mbeast_2_fight_attack_mode1_a", Attack::melee, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::mbeast)},
    {"arrow_attack_messages_demons", Attack::arrow, 9, VariantStore::hit_message_variant, record_of(CreatureFamily::demon)},
    {"quarrel_attack_messages_demons", Attack::quarrel, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::demon)},
    {"demon_2_blaster_attack", Attack::blaster, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::demon)},
    {"demon_2_fight_attack_mode1_a", Attack::melee, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::demon)},
    {"arrow_attack_messages_humanoids", Attack::arrow, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::humanoid)},
    {"quarrel_attack_messages_humanoids", Attack::quarrel, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::humanoid)},
    {"humanoid_2_blaster_attack", Attack::blaster, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::humanoid)},
    {"humanoid_2_fight_attack_mode1_a", Attack::melee, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::humanoid)},
    {"arrow_attack_messages_manimals", Attack::arrow, 9, VariantStore::hit_message_variant, record_of(CreatureFamily::manimal)},
    {"quarrel_attack_messages_manimals", Attack::quarrel, 8, VariantStore::hit_message_variant, record_of(CreatureFamily::manimal)},
    {"manimal_2_blaster_attack", Attack::blaster, 8, VariantStore::hit_variant_roll, record_of(CreatureFamily::manimal)},
    {"manimal_2_fight_attack_mode1_a", Attack::melee, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::manimal)},
    {"rat_2_blaster_attack", Attack::blaster, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::rat)},
    {"rat_2_fight_attack_mode1", Attack::melee, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::rat)},
    {"goblin_2_blaster_attack", Attack::blaster, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::goblin)},
    {"goblin_2_fight_attack_mode1", Attack::melee, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::goblin)},
    {"ork_2_blaster_attack", Attack::blaster, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::ork)},
    {"ork_2_fight_attack_mode1", Attack::melee, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::ork)},
    {"troll_2_blaster_attack", Attack::blaster, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::troll)},
    {"troll_2_fight_attack_mode1", Attack::melee, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::troll)},
    {"corvin_slate_2_blaster_attack", Attack::blaster, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::corvin_slate)},
    {"corvin_slate_2_fight_attack_mode1", Attack::melee, 9, VariantStore::hit_variant_roll, record_of(CreatureFamily::corvin_slate)},
    {"player_necrotic_attack_messages", Attack::necrotic, 8, VariantStore::local, player_record},
    {"player_energy_attack_messages", Attack::energy, 8, VariantStore::local, player_record},
    {"player_phase_pistol_attack_messages", Attack::phase_pistol, 5, VariantStore::hit_message_variant, player_record},
    {"player_acid_attack_messages", Attack::acid, 5, VariantStore::hit_message_variant, player_record},
    {"player_chaos_attack", Attack::chaos, 7, VariantStore::hit_variant_roll, player_record},
    {"uni_dmg_ranged", Attack::missile, 11, VariantStore::hit_message_variant, player_record},
    {"uni_dmg_ranged_boulder", Attack::boulder, 9, VariantStore::hit_message_variant, player_record},
    {"uni_dmg_ranged_hellfire", Attack::demon_spell, 9, VariantStore::hit_message_variant, player_record},
    {"player_hit_mode1_a", Attack::melee, 12, VariantStore::hit_message_variant, player_record},
});
// clang-format on

// True when the table's routine and attack are catalogued with the table's own count, store and record.
constexpr bool catalogued(const NarrationTable& table) {
  // Scans the rows in order and lets the first one with the same routine and attack decide. Once
  // that row is found its comparison is returned at once, so a wrong count gives false even if a
  // later row would have fitted. For example, a table keyed "manimal_2_blaster_attack" and
  // Attack::blaster with 9 variants finds its row, compares 8 with 9 and yields false. The linear
  // search is harmless in a static_assert because it runs in the compiler, and being constexpr is
  // what allows its use there.
  for (const CatalogueRow& row : narration_catalogue)
    if (row.routine == table.routine && row.attack == table.attack)
      return row.variants == table.variant_count() && row.store == table.store &&
             row.record.player == table.record.player && row.record.family == table.record.family;
  // Reached when no row has this pair of routine and attack, for instance after a name was changed
  // in the table but not in the catalogue. The caller gets the same false as for a row with a
  // wrong count, store or record, so when an assertion fails look for the key first and then
  // compare the properties. The search goes from table to row only: a row that no table asks for
  // is not noticed here.
  return false;
}
