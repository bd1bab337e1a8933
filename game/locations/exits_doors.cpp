// The door table: doors with opening hours, owned places, locks and the Esora cliff, villages and trading post.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "crime/crime.h"
#include "crime/search.h"
#include "locations/exits.h"
#include "locations/locations_state.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/trade_state.h"

namespace {

// A door open from hour `from` to hour `to`; the inns and stables instead shut only from 1 to 6.
struct OpeningHours {
  // Matched in full against the room of the exit row, together with the word below. The room alone
  // is not enough: "esu trading post - southern wall" has one entry for "traders" and another for
  // "store", with different hours.
  std::string_view room;
  // Must equal the first of the row's accepted words, the part before the first '|'. For a row
  // with "guild|go guild" that is "guild"; "go guild" here would never match.
  std::string_view word;
  // Both ends are included and compared in whole hours, so 9 to 20 opens at 9 and still admits
  // during hour 20, shutting from 21. The range does not wrap past midnight: a start later than
  // the end would never be open.
  int from;
  int to;
  // When set, the two hours above are ignored, which is why the inns and stables carry 0 and 0.
  bool shut_1_to_6;
  // Printed as it stands when the door is shut, so it brings its own newline.
  std::string_view shut_message;
};

// The three shared texts differ in wording only; which one a door shows is chosen in the table and
// has no bearing on its hours.
constexpr std::string_view closed_night = "The door is shut & locked, the place must be closed for the night.\n";
constexpr std::string_view locked_night = "The door is locked shut, the place must be closed for the night.\n";
constexpr std::string_view shut_night = "The door is shut, the place must be closed for the night.\n";

// Has one entry for each exit row below whose check looks at the hours. The size is written out by
// hand: an extra entry without raising it fails to compile, while a size set too high leaves blank
// entries at the end that match no room.
constexpr std::array<OpeningHours, 32> opening_hours{{
    {"esora village - farmers guild", "guild", 9, 20, false, closed_night},
    {"yarom village - market square", "guild", 8, 20, false, closed_night},
    {"esora village - hairdressers", "hairdressers", 9, 20, false, closed_night},
    {"alysi village - tattooist", "tattooist", 9, 20, false, closed_night},
    {"dengin village - tattooist", "tattooist", 9, 20, false, closed_night},
    {"esu trading post - southern wall", "traders", 8, 20, false, locked_night},
    {"alysi village - traders post", "traders", 9, 20, false, locked_night},
    {"yarom village - traders post", "traders", 9, 20, false, locked_night},
    {"dengin village - traders post", "traders", 9, 20, false, locked_night},
    {"dengin village - mining consortium", "consortium", 9, 20, false, locked_night},
    {"dengin village - dwarven smiths", "smiths", 10, 18, false, locked_night},
    {"esu trading post - southern wall", "store", 9, 18, false, shut_night},
    {"dengin village - mountain spring", "store", 9, 18, false, shut_night},
    {"esora village - general store", "store", 9, 18, false, shut_night},
    {"alysi village - general store", "store", 9, 18, false, shut_night},
    {"esu trading post - western wall", "blacksmiths", 9, 18, false, shut_night},
    {"alysi village - rare items shop", "shop", 8, 19, false, shut_night},
    {"esora village - outside mayors house", "house", 9, 18, false,
     "The door is locked, the mayor is not available.\n"},
    {"esora village - church", "church", 8, 20, false, "The church door is locked, it must be closed for the night.\n"},
    {"alysi village - chapel", "chapel", 8, 19, false, "The chapel door is locked, it must be closed for the night.\n"},
    {"yarom village - sea facing chapel", "chapel", 8, 19, false,
     "The chapel door is locked, it must be closed for the night.\n"},
    {"esora village - inn", "inn", 0, 0, true, shut_night},
    {"alysi village - inn", "inn", 0, 0, true, shut_night},
    {"yarom village - inn", "inn", 0, 0, true, shut_night},
    {"dengin village - inn", "inn", 0, 0, true, shut_night},
    {"esu trading post - east gate", "stables", 0, 0, true, shut_night},
    {"esora village - stables", "stables", 0, 0, true, shut_night},
    {"alysi village - stables", "stables", 0, 0, true, shut_night},
    {"yarom village - stables", "stables", 0, 0, true, shut_night},
    {"dengin village - stables", "stables", 0, 0, true, shut_night},
    {"town of tenate - lower market row west", "stables", 0, 0, true, shut_night},
    {"town of orlan - stables", "stables", 0, 0, true, shut_night},
}};

// Ties a room to the flag that says whether the player may enter the property there. There is no
// word field, so a room can hold just one owned place: a second entry for the same room would
// never be reached.
struct Ownership {
  std::string_view room;
  // A pointer to the member, not its value. The table can stay constexpr while the check reads the
  // current flag from property_ownership at each attempt.
  int PropertyOwnership::*flag;
  // Shown while the flag holds 1.
  std::string_view refusal;
};

// Covers the two farmhouses, the two farm stables and the six farms, one entry per room. A row
// using owned in a room not listed here makes the check throw.
constexpr std::array<Ownership, 10> ownerships{{
    {"esora outskirts - farmhouse", &PropertyOwnership::esora_farmhouse_owned, "You do not own this farmhouse.\n"},
    {"yarom outskirts - farmhouse", &PropertyOwnership::yarom_farmhouse_owned, "You do not own this farmhouse.\n"},
    {"esora outskirts - farm stables", &PropertyOwnership::esora_farm_stable_owned, "You do not own this stable.\n"},
    {"yarom outskirts - farm stables", &PropertyOwnership::yarom_farm_stable_owned, "You do not own this stable.\n"},
    {"esora outskirts - old oak view", &PropertyOwnership::old_oak_farm_owned, "You do not own the old oak farm.\n"},
    {"yarom outskirts - near seaview farm", &PropertyOwnership::seaview_farm_owned,
     "You do not own the seaview farm.\n"},
    {"esora outskirts - straw scarecrow view", &PropertyOwnership::straw_scarecrow_farm_owned,
     "You do not own the straw scarecrow farm.\n"},
    {"esora outskirts - stonehaven view", &PropertyOwnership::stonehaven_farm_owned,
     "You do not own the stonehaven farm.\n"},
    {"yarom outskirts - near willowshade farm", &PropertyOwnership::willowshade_farm_owned,
     "You do not own the willowshade farm.\n"},
    {"yarom outskirts - sunbeam view", &PropertyOwnership::sunbeam_farm_owned, "You do not own the sunbeam farm.\n"},
}};

// A door that never opens: no clock or flag is consulted, the refusal text is the whole behaviour.
struct LockedDoor {
  std::string_view room;
  // Compared with the first accepted word of the exit row, as in the opening hours.
  std::string_view word;
  std::string_view refusal;
};

// The farmers guild needs two entries because its exit table has two rows, "large door" and
// "door", and the lookup wants the exact first word; "door" would not cover "large door". The exit
// rows for these doors have an empty destination, as the move step is not reached.
constexpr std::array<LockedDoor, 4> locked_doors{{
    {"esora village - inside farmers guild", "large door", "This door is locked.\n"},
    {"esora village - inside farmers guild", "door", "This door is locked.\n"},
    {"yarom village - pet store", "store",
     "The pet store is currently closed down, maybe in the future it will reopen.\n"},
    {"esora village - inside mayors house", "door",
     "The door is locked, you need to go outside to exit the mayor's house.\n"},
}};

// Gives the key that the rule tables are searched by. "guild|go guild" yields "guild"; with no
// '|', as in "climb down", find returns npos and substr keeps the whole text. The order of words
// in a row therefore matters: "go guild|guild" would yield "go guild", find no opening hours and
// end in an exception.
std::string_view first_word(const ExitRow& row) { return row.words.substr(0, row.words.find('|')); }

// Reports an exit row whose check has no entry in its rule table. It is thrown when a player tries
// that exit, not at start-up, so a new row should be tried once in play. Being noreturn, it lets
// the lookups below end without a return value.
[[noreturn]] void missing_rule(std::string_view what, const ExitRow& row) {
  // The views are copied into strings because they cannot be joined to a std::string with +
  // directly before C++26. A missing inn entry would read "no opening hours for esora village -
  // inn / inn".
  throw std::logic_error("no " + std::string(what) + " for " + std::string(row.room) + " / " +
                         std::string(first_word(row)));
}

// Finds the hours for the row's room and first word and compares them with the clock. The typed
// line is left unnamed because "guild" and "go guild" are judged alike. A default outcome means
// the normal move to the row's own destination.
ExitOutcome open_hours(const ExitRow& row, std::string_view) {
  // Read once, so the whole check works from a single hour.
  const int hour = calendar.clock_hours;
  for (const OpeningHours& h : opening_hours) {
    // Both parts must agree. At the southern wall during hour 19, the "traders" entry (8 to 20)
    // lets the player in while the "store" entry (9 to 18) turns them away.
    if (h.room != row.room || h.word != first_word(row)) continue;
    // Two rules share this line. With the flag set, hour 0 is open, hours 1 to 6 are shut and 7 is
    // open again. Otherwise a 10 to 18 door such as the dwarven smiths is open at 10 and at 18,
    // and shut at 9 and 19.
    const bool open = h.shut_1_to_6 ? !(hour >= 1 && hour <= 6) : (hour >= h.from && hour <= h.to);
    // The first matching entry decides, so a duplicate further down the table would have no
    // effect.
    if (open) return {};
    print(h.shut_message);
    // The message has been printed by now, but the command may go on to the later tables, so a row
    // there that accepts the same words in this room could still act.
    return {ExitResult::refuse};
  }
  // Reached only when no entry matched, since a match returns from inside the loop whether the
  // door is open or shut.
  missing_rule("opening hours", row);
}

// Turns away a mounted player. It looks at neither the row nor the line, so it can serve alone, as
// for the inn at the northern wall, or as the second half of a combined check.
ExitOutcome on_foot(const ExitRow&, std::string_view) {
  // A speed of 2 or more counts as riding; 0 and 1 pass as on foot.
  if (locations_state.movement_speed >= 2) {
    print("You need to dismount before you can enter.\n");
    return {ExitResult::refuse};
  }
  return {};
}

// For buildings that are both timed and closed to riders. The stables rows use open_hours alone
// instead, so a player can enter them without dismounting.
ExitOutcome open_hours_on_foot(const ExitRow& row, std::string_view line) {
  // The hours come first, so a rider at a shut door hears that it is shut and is not told to
  // dismount for a door that would not open anyway.
  const ExitOutcome hours = open_hours(row, line);
  // Returning here also keeps it to one message per attempt; running on would print the dismount
  // text after the closing text.
  if (hours.result == ExitResult::refuse) return hours;
  // The hours have passed, so the answer for the rider is the answer for the whole check.
  return on_foot(row, line);
}

// Looks up the property by room alone and reads its flag. The farm stables and farms use this
// check by itself, so riding does not matter there; the farmhouses go through owned_on_foot.
ExitOutcome owned(const ExitRow& row, std::string_view) {
  for (const Ownership& o : ownerships) {
    if (o.room != row.room) continue;
    // The value 1 is the refusing state and any other value, 0 included, lets the player in.
    // Treating this flag as a plain true or false would turn the meaning round.
    if (property_ownership.*o.flag == 1) {
      print(o.refusal);
      return {ExitResult::refuse};
    }
    // Leaves at the first entry for the room, which keeps the exception below for rooms that have
    // none.
    return {};
  }
  // A room without an entry is a mistake in the tables, not a property free to enter, so it throws
  // instead of letting the player through.
  missing_rule("owner", row);
}

// Used by the two farmhouse rows, which need both ownership and a player on foot.
ExitOutcome owned_on_foot(const ExitRow& row, std::string_view line) {
  const ExitOutcome owner = owned(row, line);
  // Ownership is settled first, so a mounted stranger gets the ownership refusal alone, without
  // advice to dismount.
  if (owner.result == ExitResult::refuse) return owner;
  return on_foot(row, line);
}

// Always refuses when its entry is found; the table supplies only the text. Having a row for such
// a door gives the player a proper answer to the word.
ExitOutcome refused(const ExitRow& row, std::string_view) {
  for (const LockedDoor& d : locked_doors) {
    // In the farmers guild both entries share the room, so the word picks between "large door" and
    // "door".
    if (d.room == row.room && d.word == first_word(row)) {
      print(d.refusal);
      return {ExitResult::refuse};
    }
  }
  // A refused row without a text ends here. A new locked door needs a row in the exit table and an
  // entry in locked_doors, with the same room and first word.
  missing_rule("refusal", row);
}

// Guards only the way down from the mausoleum into the catacombs; the row leading back up from the
// catacombs entrance has no check.
ExitOutcome hidden_stairs(const ExitRow&, std::string_view) {
  // As with the ownership flags, 1 is the refusing state and other values open the way. The reply
  // denies that there are stairs at all, so the player is not told that something is hidden.
  if (search_state.mausoleum_lever_found == 1) {
    print("Stairs? What stairs?\n");
    return {ExitResult::refuse};
  }
  return {};
}

// Guards the way in from the cemetery. The "outside" row within the mausoleum has no check, so a
// player inside can leave whatever this flag holds.
ExitOutcome mausoleum_lock(const ExitRow&, std::string_view) {
  // Here too 1 means refuse: the value stands for the locked state, despite the field's name. Any
  // other value gives the normal move.
  if (locations_state.mausoleum_door_open == 1) {
    // The hint names the command to type, "pick mausoleum", in a second colour so that it stands
    // out from the sentence around it.
    print("The mausoleum is locked shut, you need to find a way to unlock it.\n", dye_grey("Try "),
          dye_yellow("pick mausoleum"), dye_grey(".\n"));
    return {ExitResult::refuse};
  }
  return {};
}

// Shared by the four cliff rows, two down and two up. The climb from top to base passes through
// the cliffside room, so it takes two commands and two separate attempts.
ExitOutcome cliff_climb(const ExitRow& row, std::string_view) {
  // The attempt is made once per command and its result alone decides the outcome; calling it
  // again for the message could give a different answer.
  switch (climb_attempt()) {
    // Refuses without printing anything here, unlike result 1.
    case 3: return {ExitResult::refuse};
    case 1:
      // These rows accept a single phrase with no '|', so first_word returns it whole. Any phrase
      // other than "climb down" gets the text for climbing up, which a new cliff row with
      // different words would have to allow for.
      print(first_word(row) == "climb down" ? "You fail to climb down the cliff.\n"
                                            : "You fail to climb up the cliff.\n");
      return {ExitResult::refuse};
    // Any result other than 1 and 3 counts as a successful climb. The destination is still the
    // row's own, but a hidden player makes no sneak roll, unlike at the doors above, whose default
    // outcome includes one.
    default: return {ExitResult::move_unsneaked};
  }
}

// clang-format off
constexpr std::array<ExitRow, 143> rows{{
    {"esora village - farmers guild", "guild|go guild", "esora village - inside farmers guild", open_hours_on_foot, false, false},
    {"yarom village - market square", "guild|go guild", "yarom village - inside farmers guild", open_hours_on_foot, false, false},
    {"esu trading post - southern wall", "traders|go traders", "esu trading post - inside traders guild", open_hours_on_foot, false, false},
    {"esu trading post - southern wall", "store|go store", "esu trading post - inside general store", open_hours_on_foot, false, false},
    {"alysi village - traders post", "traders|go traders", "alysi village - inside traders post", open_hours_on_foot, false, false},
    {"yarom village - traders post", "traders|go traders", "yarom village - inside traders post", open_hours_on_foot, false, false},
    {"dengin village - traders post", "traders|go traders", "dengin village - inside traders post", open_hours_on_foot, false, false},
    {"town of tenate - inside armour shop", "outside|out", "town of tenate - armour shop", nullptr, false, false},
    {"esora village - inside farmers guild", "outside|out", "esora village - farmers guild", nullptr, false, false},
    {"esora village - inside farmers guild", "large door|go large door", "", refused, false, false},
    {"esora village - inside farmers guild", "door|go door", "", refused, false, false},
    {"yarom village - inside farmers guild", "outside|out", "yarom village - market square", nullptr, false, false},
    {"esu trading post - inside traders guild", "outside|out", "esu trading post - southern wall", nullptr, false, false},
    {"esu trading post - inside traders guild", "stairs up|go stairs up|up|u", "esu trading post - traders guild 1st floor", nullptr, false, false},
    {"esu trading post - inside traders guild", "door|go door", "esu trading post - traders guild storage room", nullptr, false, false},
    {"esu trading post - inside inn", "outside|out", "esu trading post - northern wall", nullptr, false, false},
    {"esu trading post - inside inn", "stairs up|go stairs up|up|u", "esu trading post - inn first floor", nullptr, false, false},
    {"esu trading post - inside general store", "outside|out", "esu trading post - southern wall", nullptr, false, false},
    {"esu trading post - inside blacksmiths", "outside|out", "esu trading post - western wall", nullptr, false, false},
    {"esu trading post - inside blacksmiths", "door|go door", "esu trading post - blacksmiths workshop", nullptr, false, false},
    {"esu trading post - inside stables", "outside|out", "esu trading post - east gate", nullptr, false, false},
    {"esora village - inside stables", "outside|out", "esora village - stables", nullptr, false, false},
    {"alysi village - inside stables", "outside|out", "alysi village - stables", nullptr, false, false},
    {"yarom village - inside stables", "outside|out", "yarom village - stables", nullptr, false, false},
    {"dengin village - inside stables", "outside|out", "dengin village - stables", nullptr, false, false},
    {"town of tenate - inside stables", "outside|out", "town of tenate - lower market row west", nullptr, false, false},
    {"town of orlan - inside stables", "outside|out", "town of orlan - stables", nullptr, false, false},
    {"esora farm stable", "outside|out", "esora outskirts - farm stables", nullptr, false, false},
    {"yarom farm stable", "outside|out", "yarom outskirts - farm stables", nullptr, false, false},
    {"alysi village - inside traders post", "outside|out", "alysi village - traders post", nullptr, false, false},
    {"alysi village - inside general store", "outside|out", "alysi village - general store", nullptr, false, false},
    {"yarom village - inside traders post", "outside|out", "yarom village - traders post", nullptr, false, false},
    {"dengin village - inside traders post", "outside|out", "dengin village - traders post", nullptr, false, false},
    {"dengin village - inside traders post", "door|go door", "dengin village - traders contracts office", nullptr, false, false},
    {"esu trading post - inside mausoleum", "outside|out", "esu trading post - esu cemetry", nullptr, false, false},
    {"esu trading post - inside mausoleum", "stairs down|go stairs down|down|d", "esu catacombs - entrance", hidden_stairs, false, false},
    {"esu trading post - inn first floor", "stairs up|go stairs up|up|u", "esu trading post - inn second floor", nullptr, false, false},
    {"esu trading post - inn first floor", "stairs down|go stairs down|down|d", "esu trading post - inside inn", nullptr, false, false},
    {"esu trading post - inn first floor", "door|go door", "esu trading post - inn poor room", nullptr, false, false},
    {"esu catacombs - entrance", "stairs up|go stairs up|up|u", "esu trading post - inside mausoleum", nullptr, false, false},
    {"esu trading post - traders guild 1st floor", "stairs down|go stairs down|down|d", "esu trading post - inside traders guild", nullptr, false, false},
    {"esu trading post - traders guild 1st floor", "door|go door", "esu trading post - traders guild office", nullptr, false, false},
    {"esu trading post - inn second floor", "stairs down|go stairs down|down|d", "esu trading post - inn first floor", nullptr, false, false},
    {"esu trading post - inn second floor", "door|go door", "esu trading post - inn normal room", nullptr, false, false},
    {"esu trading post - traders guild storage room", "door|go door", "esu trading post - inside traders guild", nullptr, false, false},
    {"esu trading post - traders guild office", "door|go door", "esu trading post - traders guild 1st floor", nullptr, false, false},
    {"esu trading post - blacksmiths workshop", "door|go door", "esu trading post - inside blacksmiths", on_foot, false, false},
    {"esu trading post - inn poor room", "door|go door", "esu trading post - inn first floor", nullptr, false, false},
    {"esu trading post - inn normal room", "door|go door", "esu trading post - inn second floor", nullptr, false, false},
    {"esu trading post - northern wall", "inn|go inn", "esu trading post - inside inn", on_foot, false, false},
    {"esora village - inn", "inn|go inn", "esora village - inside inn", open_hours_on_foot, false, false},
    {"alysi village - inn", "inn|go inn", "alysi village - inside inn", open_hours_on_foot, false, false},
    {"yarom village - inn", "inn|go inn", "yarom village - inside inn", open_hours_on_foot, false, false},
    {"dengin village - inn", "inn|go inn", "dengin village - inside inn", open_hours_on_foot, false, false},
    {"dengin village - mountain spring", "store|go store", "dengin village - inside general store", open_hours_on_foot, false, false},
    {"esora village - general store", "store|go store", "esora village - inside general store", open_hours_on_foot, false, false},
    {"alysi village - general store", "store|go store", "alysi village - inside general store", open_hours_on_foot, false, false},
    {"yarom village - pet store", "store|go store", "", refused, false, false},
    {"esu trading post - western wall", "blacksmiths|go blacksmiths", "esu trading post - inside blacksmiths", open_hours_on_foot, false, false},
    {"esu trading post - east gate", "stables|go stables", "esu trading post - inside stables", open_hours, false, false},
    {"esora village - stables", "stables|go stables", "esora village - inside stables", open_hours, false, false},
    {"alysi village - stables", "stables|go stables", "alysi village - inside stables", open_hours, false, false},
    {"yarom village - stables", "stables|go stables", "yarom village - inside stables", open_hours, false, false},
    {"dengin village - stables", "stables|go stables", "dengin village - inside stables", open_hours, false, false},
    {"town of tenate - lower market row west", "stables|go stables", "town of tenate - inside stables", open_hours, false, false},
    {"town of orlan - stables", "stables|go stables", "town of orlan - inside stables", open_hours, false, false},
    {"esora outskirts - farm stables", "stables|go stables", "esora farm stable", owned, false, false},
    {"yarom outskirts - farm stables", "stables|go stables", "yarom farm stable", owned, false, false},
    {"esora village - hairdressers", "hairdressers|go hairdressers", "esora village - inside hairdressers", open_hours, false, false},
    {"esora outskirts - ancient statue", "path|go path", "esora outskirts - field with statue", nullptr, false, false},
    {"esora outskirts - field with statue", "path|go path", "esora outskirts - ancient statue", nullptr, false, false},
    {"esora outskirts - farmhouse", "farmhouse|go farmhouse", "esora farmhouse main room", owned_on_foot, false, false},
    {"dengin village - inside general store", "outside|out", "dengin village - mountain spring", nullptr, false, false},
    {"esora farmhouse main room", "outside|out", "esora outskirts - farmhouse", nullptr, false, false},
    {"esora farmhouse main room", "bedroom|go bedroom", "esora farmhouse bedroom", nullptr, false, false},
    {"esora village - inside hairdressers", "outside|out", "esora village - hairdressers", nullptr, false, false},
    {"esora village - inside general store", "outside|out", "esora village - general store", nullptr, false, false},
    {"esora village - inside inn", "outside|out", "esora village - inn", nullptr, false, false},
    {"esora village - inside inn", "upstairs|go upstairs|up", "esora village - inside inn upstairs", nullptr, false, false},
    {"esora village - inside mayors house", "outside|out", "esora village - outside mayors house", nullptr, false, false},
    {"esora village - inside mayors house", "door|go door", "", refused, false, false},
    {"esora village - inside church", "outside|out", "esora village - church", nullptr, false, false},
    {"esora farmhouse bedroom", "main room|go main room", "esora farmhouse main room", nullptr, false, false},
    {"esora outskirts - old oak view", "farm|go farm", "esora farm1", owned, false, false},
    {"esora outskirts - straw scarecrow view", "farm|go farm", "esora farm2", owned, false, false},
    {"esora outskirts - stonehaven view", "farm|go farm", "esora farm3", owned, false, false},
    {"yarom outskirts - near seaview farm", "farm|go farm", "yarom farm1", owned, false, false},
    {"yarom outskirts - near willowshade farm", "farm|go farm", "yarom farm2", owned, false, false},
    {"yarom outskirts - sunbeam view", "farm|go farm", "yarom farm3", owned, false, false},
    {"esora farm1", "farm gate|go farm gate", "esora outskirts - old oak view", nullptr, false, false},
    {"esora farm2", "farm gate|go farm gate", "esora outskirts - straw scarecrow view", nullptr, false, false},
    {"esora farm3", "farm gate|go farm gate", "esora outskirts - stonehaven view", nullptr, false, false},
    {"yarom farm1", "farm gate|go farm gate", "yarom outskirts - near seaview farm", nullptr, false, false},
    {"yarom farm2", "farm gate|go farm gate", "yarom outskirts - near willowshade farm", nullptr, false, false},
    {"yarom farm3", "farm gate|go farm gate", "yarom outskirts - sunbeam view", nullptr, false, false},
    {"esora village - outside mayors house", "house|go house", "esora village - inside mayors house", open_hours_on_foot, false, false},
    {"esora village - church", "church|go church", "esora village - inside church", open_hours_on_foot, false, false},
    {"alysi village - inside inn", "upstairs|go upstairs|up", "alysi village - inside inn upstairs", nullptr, false, false},
    {"alysi village - inside inn", "outside|out", "alysi village - inn", nullptr, false, false},
    {"yarom village - inside inn", "upstairs|go upstairs|up", "yarom village - inside inn upstairs", nullptr, false, false},
    {"yarom village - inside inn", "outside|out", "yarom village - inn", nullptr, false, false},
    {"dengin village - inside inn", "upstairs|go upstairs|up", "dengin village - inside inn upstairs", nullptr, false, false},
    {"dengin village - inside inn", "outside|out", "dengin village - inn", nullptr, false, false},
    {"dengin village - inside inn upstairs", "upstairs|go upstairs|up", "dengin village - inside inn storage", nullptr, false, false},
    {"dengin village - inside inn upstairs", "downstairs|go downstairs|down", "dengin village - inside inn", nullptr, false, false},
    {"dengin village - inside inn upstairs", "door|go door", "dengin village - inside inn room", nullptr, false, false},
    {"esora village - inside inn upstairs", "downstairs|go downstairs|down", "esora village - inside inn", nullptr, false, false},
    {"esora village - inside inn upstairs", "door|go door", "esora village - inn room", nullptr, false, false},
    {"alysi village - inside inn upstairs", "downstairs|go downstairs|down", "alysi village - inside inn", nullptr, false, false},
    {"alysi village - inside inn upstairs", "door|go door", "alysi village - inside inn bedroom", nullptr, false, false},
    {"yarom village - inside inn upstairs", "downstairs|go downstairs|down", "yarom village - inside inn", nullptr, false, false},
    {"yarom village - inside inn upstairs", "door|go door", "yarom village - inside inn room", nullptr, false, false},
    {"dengin village - inside inn storage", "downstairs|go downstairs|down", "dengin village - inside inn upstairs", nullptr, false, false},
    {"esora village - inn room", "door|go door", "esora village - inside inn upstairs", nullptr, false, false},
    {"alysi village - inside inn bedroom", "door|go door", "alysi village - inside inn upstairs", nullptr, false, false},
    {"yarom village - inside inn room", "door|go door", "yarom village - inside inn upstairs", nullptr, false, false},
    {"dengin village - inside inn room", "door|go door", "dengin village - inside inn upstairs", nullptr, false, false},
    {"dengin village - traders contracts office", "door|go door", "dengin village - inside traders post", nullptr, false, false},
    {"esora outskirts - cliff", "climb down", "esora outskirts - cliffside", cliff_climb, false, false},
    {"esora outskirts - cliffside", "climb down", "esora outskirts - cliff base", cliff_climb, false, false},
    {"esora outskirts - cliffside", "climb up", "esora outskirts - cliff", cliff_climb, false, false},
    {"esora outskirts - cliff base", "climb up", "esora outskirts - cliffside", cliff_climb, false, false},
    {"alysi village - tattooist", "tattooist|go tattooist", "alysi village - inside tattooist", open_hours_on_foot, false, false},
    {"dengin village - tattooist", "tattooist|go tattooist", "dengin village - inside tattooist", open_hours_on_foot, false, false},
    {"alysi village - inside tattooist", "outside|out", "alysi village - tattooist", nullptr, false, false},
    {"alysi village - inside chapel", "outside|out", "alysi village - chapel", nullptr, false, false},
    {"alysi village - inside rare items shop", "outside|out", "alysi village - rare items shop", nullptr, false, false},
    {"alysi village - chapel", "chapel|go chapel", "alysi village - inside chapel", open_hours_on_foot, false, false},
    {"yarom village - sea facing chapel", "chapel|go chapel", "yarom village - inside sea facing chapel", open_hours_on_foot, false, false},
    {"alysi village - rare items shop", "shop|go shop", "alysi village - inside rare items shop", open_hours_on_foot, false, false},
    {"yarom outskirts - farmhouse", "farmhouse|go farmhouse", "yarom farmhouse main room", owned_on_foot, false, false},
    {"yarom farmhouse main room", "outside|out", "yarom outskirts - farmhouse", nullptr, false, false},
    {"yarom farmhouse main room", "bedroom|go bedroom", "yarom farmhouse bedroom", nullptr, false, false},
    {"yarom village - inside sea facing chapel", "outside|out", "yarom village - sea facing chapel", nullptr, false, false},
    {"dengin village - inside tattooist", "outside|out", "dengin village - tattooist", nullptr, false, false},
    {"dengin village - inside mining consortium", "outside|out", "dengin village - mining consortium", nullptr, false, false},
    {"dengin village - inside dwarven smiths", "outside|out", "dengin village - dwarven smiths", nullptr, false, false},
    {"dengin village - inside dwarven smiths", "workshop|go workshop", "dengin village - dwarven smiths workshop", nullptr, false, false},
    {"yarom farmhouse bedroom", "main room|go main room", "yarom farmhouse main room", nullptr, false, false},
    {"dengin village - mining consortium", "consortium|go consortium", "dengin village - inside mining consortium", open_hours_on_foot, false, false},
    {"dengin village - dwarven smiths", "smiths|go smiths", "dengin village - inside dwarven smiths", open_hours_on_foot, false, false},
    {"dengin village - dwarven smiths workshop", "main forge|go main forge", "dengin village - inside dwarven smiths", nullptr, false, false},
    {"esu trading post - esu cemetry", "mausoleum|go mausoleum", "esu trading post - inside mausoleum", mausoleum_lock, false, false},
}};
// clang-format on

const ExitTable table{Mover::doors, rows};

}  // namespace
