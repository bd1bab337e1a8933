// The stables: the notice and the map, renting a stable, retrieving a mount, the plain dismount and the respawn stables.
#include <algorithm>
#include <array>
#include <string>

#include "locations/locations.h"
#include "locations/locations_state.h"
#include "people/speech.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "trade/caravans.h"
#include "trade/mount_commands.h"
#include "trade/stables_state.h"
#include "trade/table_cells.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guards.h"
#include "world/mounts.h"
#include "world/player.h"
#include "world/trade_state.h"

// Takes mounts into the stables, brings them out for a fee and sends them to a respawn stable
// after a death. A mount's place is a text in its record: a room's name while it stands outside,
// and the word of a stables row while it is stabled. Renting swaps the first for the second, and
// retrieval finds the mount by that word and swaps it back. The records' flags use 2 for yes and 1
// for no. Horses, caravans and wagons share templates, with small overloads to reach fields that
// are named differently.
BRV_STATE(StablesState, stables_state)

namespace {

// What differs between the three kinds of mount in the stables.
struct MountKind {
  std::string_view word;  // "caravan"
  // Starts with a blank and must fit the 27 cells that map_lines() gives it; the caravan's label
  // takes 26.
  std::string_view map_label;
  std::string_view not_here;
  std::string_view none_stabled;
};

constexpr MountKind horse_kind{"horse", " Your horse location is ", "Your horse needs to be here to be stabled.",
                               "You have no horse at these stables."};
constexpr MountKind caravan_kind{"caravan", " Your caravan location is ",
                                 "Your caravan needs to be here to be stabled.",
                                 "You have no caravan at these stables."};
constexpr MountKind wagon_kind{"wagon", " Your wagon location is ", "Your wagon needs to be here to be stabled.",
                               "You have no wagon at these stables."};

// The pick-up counters a death while mounted leaves, per record.
constexpr std::array<unsigned, 3> caravan_death_fees{1000, 2000, 3500};
// Retrieval charges one less than the counter holds, so 150 is asked for as 149.
constexpr std::array<unsigned, 3> horse_death_fees{150, 150, 150};
constexpr std::array<unsigned, 3> wagon_death_fees{750, 1500, 2500};

// These overloads give the templates one name for fields that the three record types name
// differently.
const std::string& name_of(const TraderCaravanRecord& r) { return r.full_name; }
const std::string& name_of(const HorseRecord& r) { return r.name; }
const std::string& name_of(const FarmerWagonRecord& r) { return r.full_name; }

// Returned by reference, so that an assignment to the result changes the record itself.
int& mounted(TraderCaravanRecord& r) { return r.driven; }
int& mounted(HorseRecord& r) { return r.ridden; }
int& mounted(FarmerWagonRecord& r) { return r.driven; }

int& vigour(TraderCaravanRecord& r) { return r.condition; }
int& vigour(HorseRecord& r) { return r.stamina; }
int& vigour(FarmerWagonRecord& r) { return r.condition; }

// Looks at the place alone and not at ownership, so the callers test owned themselves before they
// touch a record.
template <class Record>
bool any_here(const std::array<Record, 3>& records) {
  for (const Record& r : records)
    if (r.location == world.location) return true;
  return false;
}

template <class Record>
void map_lines(const std::array<Record, 3>& records, const MountKind& kind) {
  for (const Record& r : records) {
    if (r.owned != 2) continue;
    // The cells of 27, 4 and 50 with the bars of 2 at both ends make 85, the width of the map's
    // border of 83 waves and two corners.
    print(dye_light_yellow("||"), padded(kind.map_label, 27), dye_light_yellow(padded("|", 4)), padded(r.location, 50),
          dye_light_yellow("||\n"));
  }
}

void notice_line(std::string_view text, bool heading) {
  // Padded before it is dyed, so that colour codes can't count towards the width. 35 cells and the
  // two bars make 39, as wide as the notice's border.
  const std::string cell = padded(text, 35);
  print(dye_light_yellow("||"), heading ? dye_light_blue(cell) : dye_yellow(cell), dye_light_yellow("||\n"));
}

// The initial fee of one record standing here, and its stabling.
template <class Record>
void stable_record(Record& r, int fee, std::string_view lines, bool on_foot_after) {
  // Checked before anything is changed, so a player who can't pay keeps both the money and the
  // mount.
  if (player.satoshi < static_cast<std::uint64_t>(fee)) {
    print("You do not have enough for the initial fee.\n");
    return;
  }
  print(lines);
  pay_money(static_cast<std::uint64_t>(fee));
  // The caravan and the wagon pass true here and the horse passes false; rent_stable() has already
  // turned away a player moving at speed 2 or 3.
  if (on_foot_after) set_movement_speed(1);
  r.stabled = 2;
  // Replaces the room's name with the stables' word, for example "at tenate stables". retrieve()
  // compares with exactly this word, so a mount left under the room's name would not be found
  // again.
  if (const StablesRow* here = current_stables()) r.location = std::string(here->word);
}

// Anything but an exact "yes" counts as a refusal, an empty answer included.
bool said_yes_to_offer() {
  ask_yes_or_no();
  if (player_said() == "yes") return true;
  print("Maybe another time.\n");
  return false;
}

void offer_horse() {
  if (!any_here(horses)) {
    print(horse_kind.not_here, "\n");
    return;
  }
  print(
      "You can leave your horse here, you will be charged 30 satoshi per day, which\n"
      "is payable when you pick it up, starting with a 20 satoshi initial fee.\n"
      "Do you want to leave your horse here ? \n");
  if (!said_yes_to_offer()) return;
  // The first owned horse standing here is taken and the loop ends, so one visit stables one
  // horse, and a failed payment doesn't move on to the next.
  for (HorseRecord& h : horses) {
    if (h.owned != 2 || h.location != world.location) continue;
    stable_record(h, 20,
                  "You pay the initial fee of 20 satoshi. You dismount and the stablehand leads your horse away.\n",
                  false);
    return;
  }
}

struct CaravanStableTerms {
  std::string_view offer;
  int fee;
};
// Runs in step with trader_caravans, so entry 1 holds the terms of the reinforced caravan in
// record 1.
constexpr std::array<CaravanStableTerms, 3> caravan_terms{{
    {"You can leave your caravan here, you will be charged 40 satoshi per day,\n", 30},
    {"You can leave your reinforced Caravan here, you will be charged 50 satoshi per day,\n", 40},
    {"You can leave your armoured Caravan here, you will be charged 60 satoshi per day,\n", 50},
}};

void offer_caravan() {
  if (!any_here(trader_caravans)) {
    print(caravan_kind.not_here, "\n");
    return;
  }
  for (std::size_t i = 0; i < trader_caravans.size(); ++i) {
    const TraderCaravanRecord& c = trader_caravans[i];
    if (c.owned != 2 || c.location != world.location) continue;
    print(caravan_terms[i].offer, "which is payable when you pick it up, starting with a ", caravan_terms[i].fee,
          " satoshi initial fee.\n", "Do you want to leave your caravan here? \n");
  }
  if (!said_yes_to_offer()) return;
  // Walks the records in the same order and with the same test as the loop that printed the terms,
  // so the first terms shown belong to the caravan that is led away.
  for (std::size_t i = 0; i < trader_caravans.size(); ++i) {
    TraderCaravanRecord& c = trader_caravans[i];
    if (c.owned != 2 || c.location != world.location) continue;
    const int fee = caravan_terms[i].fee;
    stable_record(c, fee,
                  "You pay the initial fee of " + std::to_string(fee) +
                      " satoshi and climb off your caravan. \nThe stablehand leads your horses and caravan away.\n",
                  true);
    return;
  }
}

void offer_wagon() {
  if (!any_here(farmer_wagons)) {
    print(wagon_kind.not_here, "\n");
    return;
  }
  print(
      "You can leave your farmer wagon here, you will be charged 30 satoshi per day,\n"
      "which is payable when you pick it up, starting with a 20 satoshi initial fee.\n"
      "Do you want to leave your caravan here? \n");
  if (!said_yes_to_offer()) return;
  FarmerWagonRecord& w = farmer_wagons[0];
  if (w.owned != 2 || w.location != world.location) return;
  stable_record(
      w, 20,
      "You pay the initial fee of 20 satoshi and climb off your wagon. \nThe stablehand leads your horses and wagon away.\n",
      true);
}

// Finding, paying for and bringing out a stabled mount of one kind.
template <class Record>
void retrieve(std::array<Record, 3>& records, const MountKind& kind) {
  const StablesRow* here = current_stables();
  Record* found = nullptr;
  for (Record& r : records) {
    // Stops at the first match, and without a stables row here it searches nothing and ends in the
    // "none stabled" answer.
    if (here == nullptr || found != nullptr) break;
    if (r.owned == 2 && r.stabled == 2 && r.location == here->word) found = &r;
  }
  // Set before the question, so it stays at 2 when the player declines or can't pay, and returns
  // to 1 once the mount is out.
  stables_state.retrieve_result = found == nullptr ? 1 : 2;
  if (found == nullptr) {
    print(kind.none_stabled, "\n");
    return;
  }
  // The counter rests at 1, so the debt is one less: 41 asks for 40. Without the test, a counter
  // of 0 would wrap round to a huge unsigned sum.
  const unsigned due = found->stable_fee > 1 ? static_cast<unsigned>(found->stable_fee) - 1 : 0;
  stables_state.stable_fee_due = due;
  print("The stablehand says to you: ", dye_aqua("That will be "), due, " to return your ", kind.word, ".\n",
        dye_grey("Do you want to pay the fee?\n"), dye_grey("Type "), dye_yellow("yes"), dye_grey(" or "),
        dye_yellow("no"), dye_grey(".\n"));
  if (player_said() != "yes") return;
  if (player.satoshi < due) {
    print("You do not have enough money to pay the stable fee.\n");
    return;
  }
  // The check above keeps this unsigned subtraction from going below zero; a debt of 0 passes it
  // even with an empty purse.
  player.satoshi -= due;
  // Takes off the amount paid instead of clearing the counter, so 41 less 40 leaves the resting
  // value of 1.
  found->stable_fee -= static_cast<int>(due);
  calendar.clock_minutes += 5;
  print("After a few minutes a stablehand brings ", name_of(*found), " to you.\n");
  // Back to the room's name, so that tests against world.location find the mount here again.
  found->location = world.location;
  found->stabled = 1;
  stables_state.retrieve_result = 1;
}

template <class Record>
void send_to_respawn(std::array<Record, 3>& records, const std::array<unsigned, 3>& fees, int& sent) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    Record& r = records[i];
    // A mount the player isn't riding stays where it is, and the first ridden one ends the search.
    if (r.owned != 2 || mounted(r) != 2) continue;
    // Names the stables row to use; if no row carries this index, the mount keeps its place
    // although it is marked as stabled below.
    const int index = locations_state.respawn_stable_index;
    for (const StablesRow& row : stables_rows())
      if (row.respawn_index == index) r.location = std::string(row.word);
    // A death costs 30 but leaves at least 10: 100 falls to 70, while 35 would fall to 5 and is
    // held at 10.
    vigour(r) = std::max(10, vigour(r) - 30);
    mounted(r) = 1;
    set_movement_speed(1);
    r.stabled = 2;
    // Overwrites the counter, so an earlier fee is dropped and not added to.
    r.stable_fee = static_cast<int>(fees[i]);
    ++sent;
    return;
  }
}

}  // namespace

// Prints the refusal itself, so a caller just has to stop when this returns false.
bool in_stables_room() {
  if (current_stables() != nullptr) return true;
  print("You must be inside a stables to purchase this item.\n");
  return false;
}

void read_stable_notice() {
  if (current_stables() == nullptr) {
    print("There is no stable notice here.\n");
    return;
  }
  const std::string border = "+" + std::string(37, '~') + "+\n";
  print(dye_light_yellow(border));
  notice_line(" Commands for mounts", true);
  for (std::string_view line : {" ?horse", " ?caravan", " ?wagon", " "}) notice_line(line, false);
  notice_line(" Stable commands", true);
  // Written out because its end differs: 34 cells and a blank before the bar reach the same width
  // as 35, and another blank follows the bar.
  print(dye_light_yellow("||"), dye_yellow(padded(" buy horse / caravan / wagon", 34)), dye_light_yellow(" || \n"));
  for (std::string_view line : {" retrieve horse / caravan / wagon", " rent stable.", " look stable map."})
    notice_line(line, false);
  print(dye_light_yellow(border));
}

void read_stable_map() {
  if (current_stables() == nullptr) {
    print("There is no stable map here.\n");
    return;
  }
  const std::string border = "+" + std::string(83, '~') + "+\n";
  print(dye_light_blue("As you touch the map words begin to form.\n"), dye_light_yellow(border));
  map_lines(horses, horse_kind);
  map_lines(trader_caravans, caravan_kind);
  map_lines(farmer_wagons, wagon_kind);
  print(dye_light_yellow(border));
}

void rent_stable() {
  if (current_stables() == nullptr) {
    print("You need to be inside a stables to rent a stable.\n");
    return;
  }
  // The speed tells whether the player is mounted: driving sets 2 and riding sets 3.
  if (current_movement_speed() == 2 || current_movement_speed() == 3) {
    print("You must ", dye_yellow("dismount"), " your horse, caravan or wagon to stable it.\n");
    return;
  }
  print(dye_grey("Do you want to stable your "), dye_yellow("horse"), dye_grey(", "), dye_yellow("caravan"),
        dye_grey(", or "), dye_yellow("wagon"), dye_grey("?\n"));
  const std::string reply = player_said();
  if (reply == "horse") offer_horse();
  else if (reply == "caravan") offer_caravan();
  else if (reply == "wagon") offer_wagon();
  else print("You must use the proper commands or the internet gods will be angry.\n");
}

void retrieve_caravan() { retrieve(trader_caravans, caravan_kind); }
void retrieve_horse() { retrieve(horses, horse_kind); }
void retrieve_wagon() { retrieve(farmer_wagons, wagon_kind); }

// Leaves the first thing found ridden, in the order wagon, caravans, horses. The table holds
// pointers to the flags, so the match is cleared in its own record. Flag, speed and retreat bonus
// have to change together, or the player would be on foot with a mount's values.
void dismount() {
  struct Leaving {
    int* flag;
    std::string_view line;
  };
  const std::array<Leaving, 7> order{{
      {&farmer_wagons[0].driven, "You dismount your farmers wagon.\n"},
      {&trader_caravans[0].driven, "You dismount your traders caravan.\n"},
      {&trader_caravans[1].driven, "You dismount your reinforced traders caravan.\n"},
      {&trader_caravans[2].driven, "You dismount your armoured traders caravan.\n"},
      {&horses[0].ridden, "You dismount your horse.\n"},
      {&horses[1].ridden, "You dismount your horse.\n"},
      {&horses[2].ridden, "You dismount your horse.\n"},
  }};
  for (const Leaving& l : order) {
    if (*l.flag != 2) continue;
    print(l.line);
    *l.flag = 1;
    set_movement_speed(1);
    player.mount_retreat_bonus = 1;
    return;
  }
  print("You are not riding or mounted on anything.\n");
}

// Does nothing when no horse is ridden, and the same goes for the two below, so they can be called
// one after another without first asking what the player rode.
void send_horse_to_respawn_stables() {
  send_to_respawn(horses, horse_death_fees, stables_state.horses_sent_to_respawn);
}
void send_caravan_to_respawn_stables() {
  send_to_respawn(trader_caravans, caravan_death_fees, stables_state.caravans_sent_to_respawn);
}
void send_wagon_to_respawn_stables() {
  send_to_respawn(farmer_wagons, wagon_death_fees, stables_state.wagons_sent_to_respawn);
}
