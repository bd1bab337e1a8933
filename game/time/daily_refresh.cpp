// The daily refresh's steps in their fixed order; steps over other subsystems' state go through their owners.
#include "time/daily_refresh.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "character/appearance.h"
#include "character/soul_powers.h"
#include "character/sword_dances.h"
#include "crime/crime.h"
#include "farming/farming.h"
#include "items/items.h"
#include "locations/locations.h"
#include "magic/magic.h"
#include "magic/religion.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/listing.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Runs the changes that come with a new day, from regrowing forage and drifting supplies to stable
// fees, wanted levels and calmer townsfolk. do_daily_refresh calls the steps one after another,
// and they work directly on the shared world records or through calls into other subsystems. The
// tables here hold the amounts, limits and order that the steps loop over. Supplies and market
// recovery draw dice, so moving or adding a draw shifts the results of the ones after it.
void regrow_forage_areas() {
  for (ForageAreaRecord& area : forage_areas) {
    if (area.forage_left < area.forage_max)
      area.forage_left += area.forage_area_name == "town of orlan - castle" ? 1 : 2;
    // Growth of 2 can overshoot, as from 9 to 11 with a maximum of 10, so the amount is cut back
    // to the maximum.
    if (area.forage_left > area.forage_max) area.forage_left = area.forage_max;
  }
}

// The roll runs from 0 to sides - 1, so sides must lie between 1 and 5, and goods at or beyond
// that index are not reached.
struct SupplyDrift {
  std::string_view town;
  int sides;
  std::array<std::string_view, 5> goods;  // by roll; "" raises nothing
};

// An empty or repeated entry sets the odds: with 4 sides, thornwick gains nothing on one roll in
// four, while orlan gains iron nails on two in four.
constexpr std::array<SupplyDrift, 8> supply_drifts{{
    {"thornwick", 4, {"", "pine logs", "oak logs", "birch logs", ""}},
    {"tenate", 4, {"assorted bread", "salted meat", "cheese", "ale", ""}},
    {"orlan", 4, {"iron nails", "steel ingots", "birch firewood", "iron nails", ""}},
    {"yarom", 5, {"sheep wool", "assorted vegetables", "salted meat", "milk", "salt"}},
    {"dengin", 2, {"iron ore", "coal", "", "", ""}},
    {"esora", 5, {"mixed herbs", "wheat", "assorted vegetables", "raw hide", "salted meat"}},
    {"alysi", 5, {"flour", "dairy products", "honey", "assorted seeds", "assorted fruits"}},
    {"esu", 5, {"ale", "pine planks", "oak planks", "raw hide", "iron nails"}},
}};

void drift(const SupplyDrift& row) {
  const std::string_view goods = row.goods[static_cast<std::size_t>(platform::rand() % row.sides)];
  if (!goods.empty()) raise_board_supply(row.town, goods);
}

void drift_supplies() {
  // Thornwick drifts once more than the others, three times a day against two. That makes 1 + 2 *
  // 8 = 17 rolls, including those that raise nothing.
  drift(supply_drifts[0]);
  for (int pass = 0; pass < 2; ++pass)
    for (const SupplyDrift& row : supply_drifts) drift(row);
}

// An upward factor climbs until it reaches 150; the others fall until they reach 50.
struct RecoveryEntry {
  std::string_view contract;
  bool upward;
};

// The order is a priority: an entry is considered only once all those before it are at rest or
// have no factor.
constexpr std::array<RecoveryEntry, 39> recovery_list{{
    {"tenate1", true}, {"orlan1", true},  {"dengin1", true}, {"esora1", true},         {"alysi1", true},
    {"esu1", true},    {"thorn1", true},  {"dengin2", true}, {"tenate7 extra", false}, {"tenate4", false},
    {"yarom4", false}, {"esora4", false}, {"alysi5", false}, {"thorn2", true},         {"tenate2", true},
    {"orlan3", true},  {"alysi3", true},  {"esu3", true},    {"thorn3", true},         {"tenate3", true},
    {"orlan4", true},  {"yarom3", true},  {"esora3", true},  {"alysi4", true},         {"tenate5", true},
    {"thorn5", true},  {"orlan5", true},  {"yarom5", true},  {"dengin5", true},        {"thorn6", true},
    {"tenate6", true}, {"orlan6", true},  {"yarom6", true},  {"dengin6", true},        {"esu7", true},
    {"tenate7", true}, {"yarom7", true},  {"esora7", true},  {"alysi7", true},
}};

// At most one market factor moves a day: the first entry that is not at rest.
void recover_market() {
  for (const RecoveryEntry& entry : recovery_list) {
    int* factor = contract_market_factor(entry.contract);
    if (factor == nullptr) continue;
    const bool at_rest = entry.upward ? *factor >= 150 : *factor <= 50;
    if (at_rest) continue;
    if (platform::rand() % 2 == 1) *factor += entry.upward ? 1 : -1;
    // The day's turn is used up even when the roll was even and the factor stayed put, so later
    // entries wait behind this one.
    return;
  }
}

// The respawn index is used directly as the position; 0 and 1 are fillers, and only 2 to 9 name a
// stable.
constexpr std::array<std::string_view, 10> respawn_stables{"",
                                                           "",
                                                           "at thornwick stables",
                                                           "at esu stables",
                                                           "at tenate stables",
                                                           "at orlan stables",
                                                           "at yarom stables",
                                                           "at dengin stables",
                                                           "at esora stables",
                                                           "at alysi stables"};

// Position i in each array belongs to the mount at position i of its records.
struct StableFees {
  std::array<int, 3> daily, cap, return_fee;
};

constexpr StableFees horse_fees{{30, 40, 50}, {450, 600, 750}, {100, 150, 200}};
constexpr StableFees wagon_fees{{30, 40, 50}, {450, 600, 750}, {200, 250, 300}};
constexpr StableFees caravan_fees{{40, 50, 60}, {600, 750, 900}, {250, 300, 350}};

// One pass over a kind of mount: the away check of all three, then their fees. `vigour` is stamina or condition.
template <class Record>
void stable_pass(std::array<Record, 3>& records, const StableFees& fees, int Record::*vigour,
                 int Record::*with_player) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    Record& r = records[i];
    if (r.owned != 2 || r.stabled == 2) continue;
    if (r.location != world.location) r.days_away += 1;
    // Being where the player is, or in one of the two farm stables, sets the count back to 1, so
    // only unbroken absence adds up.
    if (r.location == world.location || r.location == "esora farm stable" || r.location == "yarom farm stable")
      r.days_away = 1;
    // Counting from 1, the first day away gives 2 and the second gives 3, which sends the mount
    // back to a stable.
    if (r.days_away <= 2) continue;
    const int index = locations_state.respawn_stable_index;
    // With an index outside 2 to 9 the mount keeps its old location, though it still counts as
    // stabled and owes the return fee.
    if (index >= 2 && index <= 9) r.location = std::string(respawn_stables[static_cast<std::size_t>(index)]);
    // The return costs 60 points but leaves at least 10: 100 becomes 40, and 50 becomes 10.
    r.*vigour = std::max(10, r.*vigour - 60);
    r.*with_player = 1;
    set_movement_speed(1);
    r.stabled = 2;
    r.days_away = 1;
    r.stable_fee += fees.return_fee[i];
  }
  // This runs after the away check, so a mount returned today also pays its first daily fee: the
  // first horse, owing nothing before, now owes 100 + 30 = 130. The cap applies to the whole sum,
  // return fee included.
  for (std::size_t i = 0; i < records.size(); ++i) {
    Record& r = records[i];
    if (r.stabled != 2) continue;
    r.stable_fee = std::min(r.stable_fee + fees.daily[i], fees.cap[i]);
  }
}

// The member pointers let one template serve all three kinds, whose records name their vigour and
// in-use fields differently.
void refresh_stables() {
  stable_pass(horses, horse_fees, &HorseRecord::stamina, &HorseRecord::ridden);
  stable_pass(farmer_wagons, wagon_fees, &FarmerWagonRecord::condition, &FarmerWagonRecord::driven);
  stable_pass(trader_caravans, caravan_fees, &TraderCaravanRecord::condition, &TraderCaravanRecord::driven);
}

void grow_beard() {
  if (player.gender != "male") return;
  if (looks.beard_growth < 250) looks.beard_growth += 1;
  if (looks.goaty_hair > 1) looks.goaty_hair -= 1;
  if (looks.long_beard_style > 1) looks.long_beard_style -= 1;
}

void lower_wanted() {
  int r = 2;
  // A Rogue gains one extra point for every five full ranks, so rank 12 gives 2 + 2 = 4.
  if (player.class_name == "Rogue") r += static_cast<int>(guilds.rogue_rank) / 5;
  lower_wanted_levels(r);
}

struct CalmingKind {
  std::string_view kind;
  int amount;
  int above;  // the calming applies only while alertness is above this
};

// Kinds are matched by their exact text. The rows with 5 in the last column leave alertness of 5
// or less alone, so 6 drops to 1 while 5 stays 5.
constexpr std::array<CalmingKind, 33> calming_kinds{{
    {"elderly male villager", 7, 1},
    {"elderly female villager", 7, 1},
    {"spotty farmer", 6, 1},
    {"tired farmer", 6, 1},
    {"happy farmer", 6, 1},
    {"teenage boy", 5, 5},
    {"young man", 5, 5},
    {"young woman", 5, 5},
    {"spotty teenage boy", 5, 1},
    {"long haired teenage boy", 5, 1},
    {"teenage girl", 5, 1},
    {"handsome young man", 5, 1},
    {"ugly young man", 5, 1},
    {"beautiful young woman", 5, 1},
    {"plain young woman", 5, 1},
    {"baker", 5, 1},
    {"blacksmith apprentice", 5, 1},
    {"excited merchant", 4, 1},
    {"old merchant", 4, 1},
    {"young merchant", 4, 1},
    {"tall fisherman", 4, 1},
    {"small fisherman", 4, 1},
    {"bard", 4, 1},
    {"old beggar", 4, 1},
    {"one legged beggar", 4, 1},
    {"one armed beggar", 4, 1},
    {"elderly priest", 4, 1},
    {"young priest", 4, 1},
    {"nobleman", 4, 1},
    {"noblewoman", 4, 1},
    {"town guard", 3, 1},
    {"night watchman", 3, 1},
    {"castle guard", 2, 1},
}};

// Returns a pointer into the table, or null for a kind that is not listed; the caller skips such
// people altogether.
const CalmingKind* calming_of(const std::string& kind) {
  for (const CalmingKind& row : calming_kinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

void calm_townsfolk() {
  for (TownsfolkRecord& person : townsfolk) {
    const CalmingKind* row = calming_of(person.townsfolk_kind);
    if (row == nullptr) continue;
    if (person.alertness > row->above) person.alertness = std::max(1, person.alertness - row->amount);
  }
  for (TownsfolkRecord& person : townsfolk) {
    if (calming_of(person.townsfolk_kind) == nullptr) continue;
    // The count is cut to 4 before the daily point comes off, so 9 falls to 3 at once, 3 falls to
    // 2, and 0 stays 0.
    person.times_studied = std::min(person.times_studied, 4);
    if (person.times_studied > 0) person.times_studied -= 1;
  }
}

void rogue_guild_day() {
  // Only the soul power reset needs rank 2; the job steps below run at any rank.
  if (static_cast<int>(guilds.rogue_rank) >= 2) reset_soul_powers_daily();
  advance_rogue_jobs_daily();
  expire_house_jobs_daily();
}

// A held pass has the value 2, and setting 1 ends it whether or not one was held.
void lapse_passes() {
  route_passes.thornwick_route_pass = 1;
  route_passes.esu_route_pass = 1;
  route_passes.tenate_route_pass = 1;
  route_passes.orlan_route_pass = 1;
}

void close_found_places() {
  reset_crime_finds_daily();
  locations_state.mausoleum_door_open = 1;
}

}  // namespace

// hours_carried calls this when the day has turned, before it raises the sweep counter. The
// heading is printed only in gm mode, and any open listing line is ended first so that it starts
// on its own line.
void do_daily_refresh() {
  if (world.gm_mode == 1) {
    end_open_listing_line();
    print(dye_red("DAILY REFRESH\n"));
  }
  regrow_forage_areas();
  count_down_contract_days();
  count_down_herb_contract_wait();
  reset_spell_study_flags();
  end_workshop_rental();
  count_down_storage_box_rent();
  drift_supplies();
  recover_market();
  refresh_stables();
  farm_daily_update();
  dragon.npc_room = "nowhere";
  reset_vast_meadow();
  grow_beard();
  daily_prayer_reset();
  lower_wanted();
  restock_shops_daily();
  calm_townsfolk();
  rogue_guild_day();
  end_preaching_boosts();
  reset_preaching_day();
  refresh_undead_uses();
  reset_epoh_capimao_day();
  sword_dance_daily_reset();
  lapse_passes();
  close_found_places();
}
