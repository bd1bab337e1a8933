// The god table, devotion and its cap, the place powers and their lookup, and "?devotion".
#include <string>

#include "magic/religion.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"

// Holds the religion state and answers questions about gods by number, counting from 1, with the
// table of texts and skills indexed one lower. god_number() turns a spoken key into that number,
// or 0 for an unknown one, which callers have to test before they ask for a record or row. The
// clamps bring devotion and place powers back into range after other code has changed them. A
// place lookup leaves its answer in religion.place_god_power, and end_preaching_boosts() takes
// back what prayer_skill_boost() recorded in the god records.
BRV_STATE(ReligionState, religion)

namespace {

using P = PlayerRecord;

using namespace god;

// clang-format off
constexpr std::array<GodRow, god_count> rows{{
    {"naej-cul", "Naej Cul: ", "You pray to Naej-Cul, the father of the Gods.",
     "You preach of Naej-Cul, the father of the Gods.\n", {laros, 0}, {laros, 0}, laros, &P::skill_spirit, nullptr,
     "You've gained a temporary boost to your spirit skill.\n"},
    {"kydral", "Kydral: ", "You pray to Kydral, the God of health and healing.",
     "You preach of Kydral, the God of health and healing.\n", {eloj, 0}, {eloj, 0}, eloj, &P::skill_holy, nullptr,
     "You've gained a temporary boost to your holy skill.\n"},
    {"ori", "Ori: ", "You pray to Ori, the Goddess of light and protection.",
     "You preach of Ori, the Goddess of light and protection.\n", {laros, 0}, {laros, 0}, laros, &P::skill_parry,
     nullptr, "You've gained a temporary boost to your parry skill.\n"},
    {"opulentus", "Opulentus: ", "You pray to Opulentus, the God of wealth.",
     "You preach of Opulentus, the God of wealth.\n", {sacri, 0}, {sacri, 0}, sacri, &P::skill_trading, nullptr,
     "You've gained a temporary boost to your trading skill.\n"},
    {"fenimyr", "Fenimyr: ", "You pray to Fenimyr, the God of honour.", "You preach of Fenimyr, the God of honour.\n",
     {ele, 0}, {ele, 0}, ele, &P::skill_evasion, nullptr, "You've gained a temporary boost to your evasion skill.\n"},
    {"eliyent", "Eliyent: ", "You pray to Eliyent, the Goddess of magic.",
     "You preach of Eliyent, the Goddess of magic.\n", {ele, 0}, {ele, 0}, ele, &P::skill_fire, &P::skill_earth,
     "You've gained a temporary boost to your fire and earth skills.\n"},
    {"baelog", "Baelog: ", "You pray to Baelog, the God of hunting and nature.",
     "You preach of Baelog, the God of hunting and nature.\n", {eloj, 0}, {eloj, 0}, eloj, &P::skill_animal_lore,
     nullptr, "You've gained a temporary boost to your animal lore skill.\n"},
    {"laros", "Laros: ", "You pray to Laros, the God of shadows.", "You preach of Laros, the God of shadows.\n",
     {naej_cul, ori}, {naej_cul, ori}, ori, &P::skill_shadow, nullptr,
     "You've gained a temporary boost to your shadow skill.\n"},
    {"ele", "Ele: ", "You pray to Ele, the God of fear.", "You preach of Ele, the God of fear.\n", {naej_cul, fenimyr},
     {fenimyr, eliyent}, eliyent, &P::skill_hiding, &P::skill_sneak,
     "You've gained a temporary boost to your hiding and sneak skills.\n"},
    {"eloj", "Eloj: ", "You pray to Eloj, the God of death.", "You preach of Eloj, the God of death.\n",
     {naej_cul, baelog}, {kydral, baelog}, baelog, &P::skill_first_aid, nullptr,
     "You've gained a temporary boost to your first aid skill.\n"},
    {"sacri", "Sacri: ", "You pray to Sacri, the Goddess of the poor and suffering.",
     "You preach of Sacri, the Goddess of the poor and suffering.\n", {naej_cul, 0}, {opulentus, 0}, opulentus,
     &P::skill_stealing, &P::skill_forage, "You've gained a temporary boost to your stealing and forage skills.\n"},
}};
// clang-format on

// The eight holy places: the zone a prayer's lookup reads, and the zone a preaching or donation moves power in.
struct HolyPlace {
  std::string_view lookup_zone;
  // Differs from the lookup zone for Tenate and Orlan only: there power is read in the town but
  // moved inside the church.
  std::string_view effect_zone;
};
// The position of a row is also the index into GodRecord::place_power, so reordering the rows
// would give each place another's power.
constexpr std::array<HolyPlace, 8> holy_places{{
    {"thornwick village", "thornwick village"},
    {"town of tenate", "town of tenate - inside church"},
    {"town of orlan", "town of orlan - inside church"},
    {"esu trading post", "esu trading post"},
    {"esora village", "esora village"},
    {"alysi village", "alysi village"},
    {"dengin village", "dengin village"},
    {"yarom village", "yarom village"},
}};

// Takes the column to search as a member pointer, so one loop serves both zone keys. The zone must
// match exactly, and -1 means that the player is at none of the places.
int slot_of(std::string_view HolyPlace::*zone_key) {
  for (std::size_t i = 0; i < holy_places.size(); ++i)
    if (holy_places[i].*zone_key == world.zone) return static_cast<int>(i);
  return -1;
}

void clamp_powers_at_least_1(GodRecord* god) {
  // A preaching or donation may concern fewer than three gods, and a null pointer here is simply
  // skipped.
  if (god == nullptr) return;
  for (int& power : god->place_power)
    if (power < 1) power = 1;
}

}  // namespace

// The key must match exactly. "naej-cul" gives 1 and "sacri" gives 11, which leaves 0 free to mean
// no god.
int god_number(std::string_view key) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].key == key) return static_cast<int>(i) + 1;
  return 0;
}

GodRecord& god_by_number(int number) { return gods[number]; }
// Needs a number from 1 to god_count. The 0 that god_number() returns for an unknown key has no
// row.
const GodRow& god_row(int number) { return rows[static_cast<std::size_t>(number - 1)]; }

// Rank 10 gives 100 + 50 = 150. A Holy Sentinel of that rank adds 10 + 20 for 180, a Preacher 10 +
// 40 for 200. The cast drops any fraction of the rank.
void update_devotion_cap() {
  const int rank = static_cast<int>(guilds.cleric_rank);
  int cap = 100 + 5 * rank;
  if (player.class_name == "Holy Sentinel") cap += rank + 20;
  if (player.class_name == "Preacher") cap += rank + 40;
  religion.player_devotion_cap = cap;
  if (world.gm_mode == 1) print(dye_red("player_devotion_cap = "), cap, "\n");
}

void clamp_devotions() {
  // The cap follows rank and class, so it is worked out afresh before devotions are held to it.
  update_devotion_cap();
  for (int g = 1; g <= god_count; ++g)
    if (gods[g].devotion > religion.player_devotion_cap) gods[g].devotion = religion.player_devotion_cap;
  // The floor keeps a god that lost devotion at 1, so 0 or a negative value becomes 1.
  for (int g = 1; g <= god_count; ++g)
    if (gods[g].devotion < 1) gods[g].devotion = 1;
  if (world.gm_mode == 1) print(dye_red("kydral devotion = "), god_kydral.devotion, "\n");
}

// Only gods1 gets the ceiling of 150, and only the other two get the floor of 1. gods1 must point
// to a god when this runs, while gods2 and gods3 may be null.
void clamp_place_god_powers() {
  for (int& power : religion.gods1->place_power)
    if (power > 150) power = 150;
  clamp_powers_at_least_1(religion.gods2);
  clamp_powers_at_least_1(religion.gods3);
}

void place_god_power_lookup(int god) {
  const int slot = slot_of(&HolyPlace::lookup_zone);
  // Away from the eight places, or with god 0, the value of the previous lookup stays in place.
  if (slot >= 0 && god > 0) religion.place_god_power = gods[god].place_power[static_cast<std::size_t>(slot)];
}

// Gives -1 outside the effect zones, so a caller must test it before indexing. In the town of
// Tenate itself it is -1, inside its church it is 1.
int place_effect_slot() { return slot_of(&HolyPlace::effect_zone); }

void show_devotion() {
  print(dye_light_purple("Your current devotion power is:\n"));
  for (int g = 1; g <= god_count; ++g)
    print(dye_light_blue(god_row(g).label), dye_light_green_int(gods[g].devotion), "\n");
}

// The tiers add up: rank 8 gets the first and the second. A call with the negated amount takes the
// change back as long as the rank is still in the same tier.
void change_eliyent_skills(int amount) {
  const int rank = static_cast<int>(guilds.cleric_rank);
  if (rank >= 1) {
    player.skill_fire += amount;
    player.skill_earth += amount;
  }
  if (rank > 7) {
    player.skill_shadow += amount;
    player.skill_wind += amount;
  }
  if (rank > 14) {
    player.skill_spirit += amount;
    player.skill_earth += amount;
  }
}

void end_preaching_boosts() {
  for (int g = 1; g <= god_count; ++g) {
    GodRecord& god = gods[g];
    if (god.skill_boost_active != 2) continue;
    // Cleared together with the subtraction, so a second call finds nothing to take back and
    // cannot lower the skill twice.
    god.skill_boost_active = 1;
    const GodRow& row = god_row(g);
    if (row.boost_second == nullptr) {
      player.*row.boost_first -= god.skill_boost_amount;
    } else {
      // Halves in the same way as prayer_skill_boost(). A boost of 13 gave each skill 6, and 6 is
      // what each loses here.
      player.*row.boost_first -= god.skill_boost_amount / 2;
      player.*row.boost_second -= god.skill_boost_amount / 2;
    }
  }
}
