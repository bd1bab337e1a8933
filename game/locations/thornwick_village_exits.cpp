// The movement command's own rows for Thornwick village, with its shop doors, the inn's way out and the workshop.
#include <array>
#include <string_view>

#include "crime/crime.h"
#include "crime/stealth.h"
#include "locations/exits.h"
#include "locations/locations.h"
#include "locations/room_model.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/trade_state.h"

namespace {

// A door that turns riders away and may keep hours; `first` -1 is always open.
struct DoorRule {
  // The room and words together are the key by which door_of finds a rule. Both are compared whole
  // with the ExitRow's strings, so a rule written "door|go door" would not match a row written "go
  // door|door".
  std::string_view room;
  std::string_view words;
  std::string_view mounted;
  std::string_view closed;
  // First and last opening hour, both included. With -1 in `first` the hours test in shop_door is
  // skipped and `last` is never looked at.
  int first = -1;
  int last = -1;
  bool owned_only = false;  // the player's house lets in only its owner
};

// The array size is written by hand: more rules than 8 fail to compile, while fewer leave empty
// rules at the end, and door_of falls back on the last one. A door with two sets of words needs a
// rule for each, as the inn has.
constexpr std::array<DoorRule, 8> doors{{
    {"inn front", "go door|door", "You need to be on foot to enter the inn.\n", "", -1, -1},
    {"inn front", "go inn|inn", "You need to be on foot to enter the inn.\n", "", -1, -1},
    {"outside blacksmith thornwick", "go door|door", "You need to be on foot to enter the blacksmith.\n",
     "The blacksmith appears closed for the night, try again in the morning.\n", 9, 18},
    {"outside blacksmith thornwick", "go blacksmith|blacksmith", "You need to be on foot to enter the blacksmith.\n",
     "The blacksmith appears closed for the night, try again in the morning.\n", 10, 18},
    {"village path south", "go door|door", "You need to be on foot to enter the Elders cottage.\n",
     "The Elders cottage appears closed for the night, try again in the morning.\n", 9, 19},
    {"outside alchemists thornwick", "go door|door", "You need to be on foot to enter the alchemists.\n",
     "The alchemists appears closed for the night, try again in the morning.\n", 9, 19},
    {"outside general store thornwick", "go door|door", "You need to be on foot to enter the general store.\n",
     "The general store appears closed for the night, try again in the morning.\n", 9, 18},
    {"outside abandoned house thornwick", "go door|door", "You need to be on foot to enter the house.\n", "", -1, -1,
     true},
}};

// Searches the rules from the top and returns the first match, as a reference into the constant
// array, so the result stays valid for the whole run.
const DoorRule& door_of(const ExitRow& row) {
  for (const DoorRule& door : doors) {
    if (door.room == row.room && door.words == row.words) return door;
  }
  // Not reached for the rows of this table, because the static_assert below demands a match for
  // each row that uses shop_door. It would hand out the house rule, with its ownership test.
  return doors.back();
}

// The sneak roll comes first at a door; a failed roll shows the street again.
bool sneak_failed_at_door() {
  // The roll leaves its outcome in stealth.sneak_failed, so it has to run before that flag is read
  // on the next line.
  if (world.hidden == 2) sneak_move_check();
  if (stealth.sneak_failed != "yes") return false;
  // Uses up the failure. If the flag stayed at "yes", the next attempt at a door would be stopped
  // too, even without a new roll.
  stealth.sneak_failed = "no";
  run_room(world.location);
  return true;
}

// The shared check for doors that have a DoorRule. It tests sneaking, then riding, then the hours,
// then ownership, and the first test that fails decides what the player reads. The player is not
// moved here: the move is only reported back in the ExitOutcome.
ExitOutcome shop_door(const ExitRow& row, std::string_view) {
  if (sneak_failed_at_door()) return {ExitResult::handled};
  const DoorRule& door = door_of(row);
  const int speed = current_movement_speed();
  // Speeds 2 and 3 are the ones turned away as mounted; any other speed goes on to the hours. This
  // comes before the hours test, so a rider at a closed shop is told to dismount, not that it is
  // shut.
  if (speed == 3 || speed == 2) {
    print(door.mounted);
    // Being turned away still touches the clock: 2 minutes at speed 3, 3 minutes at speed 2.
    calendar.clock_minutes -= speed == 3 ? 2 : 3;
    return {ExitResult::end};
  }
  // Only whole hours count. With 9 and 18, hours 8 and 19 are refused, while 9:00 and 18:59 pass.
  // The test on `first` must come first, since a `last` of -1 would otherwise refuse every hour. A
  // span across midnight does not work: with 20 and 4, hour 20 is already greater than 4 and the
  // door would be shut all day.
  if (door.first >= 0 && (calendar.clock_hours < door.first || calendar.clock_hours > door.last)) {
    print(door.closed);
    calendar.clock_minutes -= 4;
    return {ExitResult::end};
  }
  // Only the house rule sets owned_only, and 2 is the value that lets the player in. The same
  // value switches the title and text of the street outside, so the three must change together.
  if (door.owned_only && property_ownership.thornwick_house_owned != 2) {
    print("This house is abandoned, you can not enter it.\n");
    return {ExitResult::end};
  }
  return {ExitResult::move_unsneaked};
}

// Leaving the inn shares the sneak check with the shop doors but looks up no rule, so neither
// riding nor the hour matters. The 4 minutes are taken after the check, so a failed sneak does not
// cost them here; shop_door, by contrast, leaves the clock alone when it lets the player in.
ExitOutcome inn_exit(const ExitRow&, std::string_view) {
  if (sneak_failed_at_door()) return {ExitResult::handled};
  calendar.clock_minutes -= 4;
  return {ExitResult::move_unsneaked};
}

// Does not use sneak_failed_at_door: a hidden player is refused outright, with no roll made. That
// test comes before the rent, so someone hidden who has not paned out the rent hears only about
// hiding.
ExitOutcome rented_workshop(const ExitRow&, std::string_view) {
  if (world.hidden == 2) {
    print("You can't go to the workshop while hidden.\n");
    return {ExitResult::end};
  }
  // A value of 1 means the day's rent is not paid; any other value opens the way.
  if (workshop_rental.workshop_rented_today == 1) {
    print("You need to rent this area for the day to enter.\n");
    return {ExitResult::end};
  }
  return {ExitResult::move_unsneaked};
}

// Each row is one-way, so a way back needs a row of its own: "north" from the square leads to the
// inn front, and "south" from there leads back. A nullptr means the row has no check of its own. A
// new row needs the size raised as well, and if it uses shop_door, a DoorRule with the same room
// and words.
constexpr std::array<ExitRow, 60> rows{{
    {"village square", "north", "inn front", nullptr, false, false},
    {"village square", "east", "village path east", nullptr, false, false},
    {"village square", "south", "outside blacksmith thornwick", nullptr, false, false},
    {"village square", "west", "village path west", nullptr, false, false},
    {"inn front", "north", "village path north", nullptr, false, false},
    {"inn front", "northeast", "village outskirts", nullptr, false, false},
    {"inn front", "south", "village square", nullptr, false, false},
    {"inn front", "go door|door", "thornwick inn", shop_door, false, false},
    {"inn front", "go inn|inn", "thornwick inn", shop_door, false, false},
    {"outside blacksmith thornwick", "north", "village square", nullptr, false, false},
    {"outside blacksmith thornwick", "west", "outside alchemists thornwick", nullptr, false, false},
    {"outside blacksmith thornwick", "go door|door", "blacksmith interior", shop_door, false, false},
    {"outside blacksmith thornwick", "go blacksmith|blacksmith", "blacksmith interior", shop_door, false, false},
    {"village path south", "north", "village path east", nullptr, false, false},
    {"village path south", "go door|door", "elders cottage interior", shop_door, false, false},
    {"village path north", "north", "northern woods edge", nullptr, false, false},
    {"village path north", "south", "inn front", nullptr, false, false},
    {"village path east", "north", "outside general store thornwick", nullptr, false, false},
    {"village path east", "east", "eastern woods edge", nullptr, false, false},
    {"village path east", "south", "village path south", nullptr, false, false},
    {"village path east", "west", "village square", nullptr, false, false},
    {"outside abandoned house thornwick", "north", "outside alchemists thornwick", nullptr, false, false},
    {"outside abandoned house thornwick", "go door|door", "players house main room", shop_door, false, false},
    {"northern woods edge", "north", "deep glade", nullptr, false, false},
    {"northern woods edge", "south", "village path north", nullptr, false, false},
    {"village path west", "east", "village square", nullptr, false, false},
    {"village path west", "west", "western woods edge", nullptr, false, false},
    {"village path west", "path|go path", "outside thornwick chapel", nullptr, false, false},
    {"village outskirts", "east", "cemetery", nullptr, false, false},
    {"village outskirts", "southwest", "inn front", nullptr, false, false},
    {"outside alchemists thornwick", "east", "outside blacksmith thornwick", nullptr, false, false},
    {"outside alchemists thornwick", "south", "outside abandoned house thornwick", nullptr, false, false},
    {"outside alchemists thornwick", "go door|door", "alchemists interior thornwick", shop_door, false, false},
    {"western woods edge", "east", "village path west", nullptr, false, false},
    {"western woods edge", "west", "twisted trail", nullptr, false, false},
    {"eastern woods edge", "east", "eastern trail start", nullptr, false, false},
    {"eastern woods edge", "west", "village path east", nullptr, false, false},
    {"eastern woods edge", "stables|go stables", "thornwick village - inside stables", nullptr, false, false},
    {"outside general store thornwick", "south", "village path east", nullptr, false, false},
    {"outside general store thornwick", "go door|door", "inside general store thornwick", shop_door, false, false},
    {"cemetery", "west", "village outskirts", nullptr, false, false},
    {"thornwick inn", "up", "thornwick inn room", nullptr, false, false},
    {"thornwick inn", "outside|out", "inn front", inn_exit, false, false},
    {"thornwick inn room", "down", "thornwick inn", nullptr, false, false},
    {"blacksmith interior", "outside|out", "outside blacksmith thornwick", nullptr, false, false},
    {"elders cottage interior", "outside|out", "village path south", nullptr, false, false},
    {"alchemists interior thornwick", "outside|out", "outside alchemists thornwick", nullptr, false, false},
    {"alchemists interior thornwick", "go workshop|workshop", "alchemists workshop thornwick", rented_workshop, false,
     false},
    {"inside general store thornwick", "outside|out", "outside general store thornwick", nullptr, false, false},
    {"inside general store thornwick", "stairs|go stairs", "general store upstairs thornwick", nullptr, false, false},
    {"players house main room", "outside|out", "outside abandoned house thornwick", nullptr, false, false},
    {"players house main room", "go bedroom|bedroom", "players house bedroom", nullptr, false, false},
    {"alchemists workshop thornwick", "go door|door", "alchemists interior thornwick", nullptr, false, false},
    {"players house bedroom", "go door|door", "players house main room", nullptr, false, false},
    {"players house bedroom", "go main room|main room|main", "players house main room", nullptr, false, false},
    {"outside thornwick chapel", "go door|door", "inside thornwick chapel", nullptr, false, false},
    {"outside thornwick chapel", "path|go path", "village path west", nullptr, false, false},
    {"general store upstairs thornwick", "stairs|go stairs", "inside general store thornwick", nullptr, false, false},
    {"thornwick village - inside stables", "outside|out", "eastern woods edge", nullptr, false, false},
    {"inside thornwick chapel", "outside|out", "outside thornwick chapel", nullptr, false, false},
}};

// Every door row has its own rule: an unmatched row would otherwise take the last rule's lines.
constexpr bool every_door_has_its_rule() {
  // Runs while compiling, which is possible because rows and doors are both constexpr. It looks
  // one way only: a rule that no row uses goes unnoticed.
  for (const ExitRow& row : rows) {
    // Rows with inn_exit, rented_workshop or no check never reach door_of, so they need no rule.
    if (row.check != shop_door) continue;
    bool found = false;
    // This must stay the same comparison as in door_of, or the build could pass while the lookup
    // misses at run time.
    for (const DoorRule& door : doors) found = found || (door.room == row.room && door.words == row.words);
    if (!found) return false;
  }
  return true;
}
// Renaming a room in only one of the two tables stops the build here, instead of giving that door
// the house's lines and ownership test.
static_assert(every_door_has_its_rule());

// Nothing else in this file names the table, and it is local to the file, so the rows reach the
// movement command through this constructor alone. Do not remove it as unused.
const ExitTable table{Mover::own, rows};

}  // namespace
