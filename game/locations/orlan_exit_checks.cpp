// The conditions of the Orlan table's rows: the door list with hours and mounted checks, the gates, the ways that
// never open, the rogues' doors, the rented workshops and the climb over the warehouse crates.
#include "locations/orlan_exit_checks.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "crime/crime.h"
#include "locations/gate_guards.h"
#include "locations/locations.h"
#include "locations/mounted_guards.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/mounts.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// How a door treats a mounted player: the shared mounted-entry refusal, or the plain dismount line for everyone
// who is not on foot (a caravan driver included).
enum class Mount { mounted_check, dismount_check };

// Open while the hour lies from `from` to `to`; a door whose `to` is below `from` is open across midnight.
struct OrlanDoor {
  // Must equal the room of the exit row letter for letter; the comparison knows no case folding or
  // partial match.
  std::string_view room;
  // The first of the exit row's alternative words, not just any of them.
  std::string_view word;
  int from;
  // The closing hour itself still counts as open: with 9 to 18 the door lets players in during
  // hour 18 and refuses from 19.
  int to;
  // Printed only outside the hours, so it may be empty for a door that runs from 0 to 23.
  std::string_view closed;
  Mount mount;
};

constexpr std::string_view locked_night = "The door is locked shut, the place must be closed for the night.\n";
constexpr std::string_view castle_closed =
    "The gates are closed, guards stand in front of them, the castle is closed for the night.\n";

// The first entry matching both room and word decides, so a second entry for the same pair would
// have no effect. An exit row that uses orlan_door needs an entry here, otherwise the attempt to
// use that door throws. The two warehouses span 0 to 23 and are listed for their mounted check
// alone.
constexpr std::array<OrlanDoor, 15> doors{{
    {"town of orlan - eastwall lane south", "store", 9, 18, locked_night, Mount::mounted_check},
    {"town of orlan - shield square", "guild", 7, 23, locked_night, Mount::mounted_check},
    {"town of orlan - mermaid avenue", "tavern", 14, 1, locked_night, Mount::dismount_check},
    {"town of orlan - furby street northwest", "inn", 8, 22, locked_night, Mount::mounted_check},
    {"town of orlan - ophia street northwest", "tavern", 14, 1, locked_night, Mount::dismount_check},
    {"town of orlan - castle forecourt", "castle gate", 8, 19, castle_closed, Mount::mounted_check},
    {"town of orlan - blacksmiths", "blacksmiths", 10, 18, locked_night, Mount::mounted_check},
    {"town of orlan - market street east", "store", 9, 18, locked_night, Mount::mounted_check},
    {"town of orlan - soim lane east", "store", 9, 18, locked_night, Mount::mounted_check},
    {"town of orlan - soim lane west", "store", 9, 18, locked_night, Mount::mounted_check},
    {"town of orlan - church plaza", "church", 8, 22, locked_night, Mount::mounted_check},
    {"town of orlan - opulent square", "guild", 7, 23, locked_night, Mount::mounted_check},
    {"town of orlan - river warehouse", "warehouse", 0, 23, {}, Mount::mounted_check},
    {"town of orlan - haven warehouse", "warehouse", 0, 23, {}, Mount::mounted_check},
    {"town of orlan - mages guild", "guild", 7, 23, locked_night, Mount::mounted_check},
}};

struct OrlanRefusal {
  std::string_view room;
  std::string_view word;
  std::string_view message;
  // Adds a call before the message and does not change the result, which is a refusal either way.
  bool mounted_line;  // the mounted-entry refusal comes first
};

constexpr std::string_view ship_refused = "You can not board this ship at this time.\n";
constexpr std::string_view staircase_refused =
    "A guard eyes you and blocks your way. No one is allowed to go up the staircase at this time.\n";
constexpr std::string_view chamber_locked =
    "The door is locked shut and a guard blocks your way. You cannot enter at this time.\n";

// Main pier south takes four entries because each exit row is looked up by its own first word;
// "lower deck", "upper deck" and "cabin" are covered although the room's exits text names only the
// ship.
constexpr std::array<OrlanRefusal, 9> refusals{{
    {"town of orlan - watchers tower", "staircase", staircase_refused, true},
    {"town of orlan - dock watch tower", "staircase", staircase_refused, true},
    {"town of orlan - main pier south", "ship", ship_refused, true},
    {"town of orlan - main pier south", "lower deck", ship_refused, true},
    {"town of orlan - main pier south", "upper deck", ship_refused, true},
    {"town of orlan - main pier south", "cabin", ship_refused, true},
    {"town of orlan - furby inn common room", "downstairs",
     "The innkeeper blocks your way to the kitchen. Sorry, this is for staff only.\n", false},
    {"town of orlan - castle upper hallway", "lords quarters", chamber_locked, false},
    {"town of orlan - castle upper hallway", "ladys chambers", chamber_locked, false},
}};

// With words "a|b" this gives "a"; without a bar, find returns npos and the whole text is taken.
// The result is a view into the row's own text, not a copy.
std::string_view first_word(const ExitRow& row) { return row.words.substr(0, row.words.find('|')); }

// Reports an exit row wired to a check whose list has no entry for it, naming room and word so
// that the gap can be found. It never returns, which is why its callers can end on it without a
// return value.
[[noreturn]] void missing_rule(std::string_view what, const ExitRow& row) {
  throw std::logic_error("no " + std::string(what) + " for " + std::string(row.room) + " / " +
                         std::string(first_word(row)));
}

// Only the value 2 in driven counts as driving, and one such caravan is enough.
bool driving_caravan() {
  for (const auto& caravan : trader_caravans)
    if (caravan.driven == 2) return true;
  return false;
}

bool open_at(const OrlanDoor& door, int hour) {
  // Across midnight the two halves are joined with "or": for 14 to 1, hours 14 to 23 pass the
  // first test and 0 and 1 the second, while 2 to 13 fail both. Joined with "and", no hour could
  // pass.
  if (door.to < door.from) return hour >= door.from || hour <= door.to;
  return hour >= door.from && hour <= door.to;
}

// The workshop doors' shared steps: no hidden player, and only with the day's rental.
ExitOutcome rented_workshop() {
  // Tested before the rental, so a hidden player without one is told about hiding first.
  if (world.hidden == 2) {
    print("You can't go to the workshop while hidden.\n");
    return {ExitResult::refuse};
  }
  // Here 1 is the value that turns the player away, so the field must not be read as a plain true
  // or false.
  if (workshop_rental.workshop_rented_today == 1) {
    print("You need to rent this area for the day to enter.\n");
    return {ExitResult::refuse};
  }
  return {ExitResult::move_unsneaked};
}

}  // namespace

ExitOutcome orlan_door(const ExitRow& row, std::string_view) {
  for (const OrlanDoor& door : doors) {
    if (door.room != row.room || door.word != first_word(row)) continue;
    // Hours come before the mount, so a rider at a closed door reads the closed line and not the
    // one about dismounting.
    if (!open_at(door, calendar.clock_hours)) {
      print(door.closed);
      return {ExitResult::refuse};
    }
    // A movement speed of 2 or more counts as mounted. The caravan is asked about separately, so
    // its driver is stopped even when the speed is below 2.
    const bool on_foot = current_movement_speed() < 2 && !driving_caravan();
    if (on_foot) return {};
    if (door.mount == Mount::mounted_check) {
      block_mounted_entry();
    } else {
      print("You need to dismount before you can enter.\n");
    }
    // Both mount branches end here: the refusal comes from this return, not from
    // block_mounted_entry, whose call only precedes it.
    return {ExitResult::refuse};
  }
  missing_rule("door", row);
}

ExitOutcome orlan_gate(const ExitRow& row, std::string_view line) {
  // Looked up by the line passed in, not by the row's first word as the doors are. A null result
  // is caught before the passage is used.
  const GatePassage* passage = find_gate_passage(row.room, line);
  if (!passage) missing_rule("gate passage", row);
  // Only the refused verdict stops the player; a verdict added later would let them through unless
  // it is handled here.
  if (check_gate_passage(*passage) == GateVerdict::refused) return {ExitResult::refuse};
  return {};
}

// No path lets the player pass: a matching entry refuses and a missing one throws.
ExitOutcome orlan_refusal(const ExitRow& row, std::string_view) {
  for (const OrlanRefusal& refusal : refusals) {
    if (refusal.room != row.room || refusal.word != first_word(row)) continue;
    if (refusal.mounted_line) block_mounted_entry();
    print(refusal.message);
    return {ExitResult::refuse};
  }
  missing_rule("refusal", row);
}

ExitOutcome rogues_only(const ExitRow&, std::string_view) {
  const std::string& name = player.class_name;
  // Exact class names, so a further class that should pass has to be added here.
  if (name == "Rogue" || name == "Thief" || name == "Assassin") return {};
  print("A shadowy figure steps in front of you.\n",
        "You are not a member of the Rogues' Guild, you cannot enter here.\n");
  return {ExitResult::refuse};
}

ExitOutcome alchemy_lab_door(const ExitRow&, std::string_view) {
  // Rank 8 is the lowest that passes. The rank is tested before the shared workshop steps, so a
  // lower member is never asked to rent.
  if (guilds.rogue_rank < 8) {
    print(
        "The door is locked tight. Only higher ranking members of the Rogues' Guild are allowed access to the "
        "alchemy lab.\n");
    return {ExitResult::refuse};
  }
  return rented_workshop();
}

ExitOutcome workshop_door(const ExitRow&, std::string_view) { return rented_workshop(); }

ExitOutcome crates_climb(const ExitRow&, std::string_view) {
  // Called once per try, and its result alone decides. On 3 nothing is printed here, on 1 the
  // failure line is, and any other value, including one added later, counts as a successful climb.
  switch (climb_attempt()) {
    case 3: return {ExitResult::refuse};
    case 1: print("You fail to climb the crates.\n"); return {ExitResult::refuse};
    default: return {ExitResult::move_unsneaked};
  }
}
