// The town of Tenate's table: its streets, shops, guilds, castle and sewers, and the rules of their guarded doors.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "crime/search.h"
#include "locations/exit_blocks.h"
#include "locations/exits.h"
#include "locations/gate_guards.h"
#include "locations/locations_state.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// The hours a door lets the player in, both ends included; a second window for doors open past midnight.
struct Opening {
  // The lookup key: shut_now compares it with the whole destination of the exit row, character for
  // character. If a room is renamed in rows but not here, its door finds no hours and the lookup
  // throws.
  std::string_view destination;
  // First hour the door lets the player in, compared with calendar.clock_hours. With 9, hour 8 is
  // refused and hour 9 is let in.
  int from;
  // Last hour of entry, itself included. With 17, the door still opens throughout hour 17 and is
  // shut once clock_hours reaches 18. It must not be smaller than from, since one window cannot
  // wrap past midnight: 14 to 1 would match no hour at all.
  int to;
  // Start of the second window, which carries on after midnight. Doors without late hours hold -1
  // in both late fields, and no hour of 0 or more lies between -1 and -1, so the window stays
  // empty without a separate flag. Writing 0 and 0 instead would open the door for the hour after
  // midnight.
  int late_from;
  // Last hour of the late window, included like to. A closing time of 2 AM is therefore stored as
  // 1, because the door still opens at 1:59 and refuses at 2.
  int late_to;
  // The text printed when both windows miss. It carries its own line break, since shut_now prints
  // it as it stands.
  std::string_view closed;
};

// Shared by several shops and the inn, so a change of wording here shows at each of those doors. A
// view of a string literal stays valid for the whole run, so the tables can hold it without
// copying.
constexpr std::string_view closed_for_night = "The door is locked shut, the place must be closed for the night.\n";
// The line for the blacksmiths, the jewellers and both bank doors, which share the hours 9 to 20.
constexpr std::string_view closed_late = "It is late, the doors are closed and locked.\n";

// One entry for each destination whose row uses open_hours or open_hours_on_foot. The signs agree
// with the numbers: the fox tail is open from 14 to 23 and again from 0 to 1, so it shuts at 2 AM,
// while the barking dog stops after hour 0, at 1 AM. The size must follow the entries: one too
// many does not compile, but one too few compiles and leaves a blank entry at the end.
constexpr std::array<Opening, 12> openings{{
    {"town of tenate - inside armour shop", 9, 17, -1, -1, closed_for_night},
    {"town of tenate - inside weapons shop", 9, 17, -1, -1, closed_for_night},
    {"town of tenate - inside clothes store", 9, 17, -1, -1, closed_for_night},
    {"town of tenate - inside general store", 9, 17, -1, -1, closed_for_night},
    {"town of tenate - herb shop interior", 10, 18, -1, -1, closed_for_night},
    {"town of tenate - silver tankard inn", 7, 23, 0, 0, closed_for_night},
    {"town of tenate - fox tail tavern", 14, 23, 0, 1,
     "The door is locked shut, a sign on its door says 'Open from 2 PM to 2 AM'.\n"},
    {"town of tenate - barking dog tavern", 15, 23, 0, 0,
     "The door is locked shut, a sign on its door says 'Open from 3 PM to 1 AM'.\n"},
    {"town of tenate - inside blacksmiths", 9, 20, -1, -1, closed_late},
    {"town of tenate - inside jewellers shop", 9, 20, -1, -1, closed_late},
    {"town of tenate - bank", 9, 20, -1, -1, closed_late},
    {"town of tenate - bank vault", 9, 20, -1, -1, closed_late},
}};

// A door that opens from a certain guild rank upwards. Room and word together form the key,
// because a room can have more than one such door: the rogues' training room has two, with
// different ranks.
struct RankDoor {
  // Compared with the room the player is leaving, not with the one behind the door; the hours
  // table works the other way round and goes by destination.
  std::string_view room;
  // Must equal the text before the first bar in the row's words. For "hidden door|go hidden door"
  // that is "hidden door"; putting "go hidden door" here would match nothing and make row_for
  // throw.
  std::string_view word;
  // A pointer to a member of GuildState, not a rank itself. It says which rank to read, so one
  // check serves both rogue and trader doors, and the value is read from guilds afresh at each
  // try.
  unsigned GuildState::*rank;
  // Lowest rank that gets in. With 8, rank 7 is refused and rank 8 passes.
  unsigned need;
  // Printed by below_rank on refusal, line break included.
  std::string_view locked;
};

// Names no guild, so it suits any door whose room already makes the guild plain; the hatch in the
// street and the traders' door bring their own wording.
constexpr std::string_view locked_tight = "The door is locked tight. You need to be a higher rank to enter.\n";

// The blackened door and the hatch lead into the same secret passage area from two sides, and both
// ask for rogue rank 8; changing one alone would make the two ways in differ. The hidden door asks
// for 12 and has the rental check on top. The ways back out carry no rule in rows, so a player
// whose rank has dropped can still leave.
constexpr std::array<RankDoor, 4> rank_doors{{
    {"town of tenate - rogues guild training room", "blackened door", &GuildState::rogue_rank, 8, locked_tight},
    {"town of tenate - rogues guild training room", "hidden door", &GuildState::rogue_rank, 12, locked_tight},
    {"town of tenate - fox lane corner", "hatch", &GuildState::rogue_rank, 8,
     "The hatch is locked tight. You need to be a rogue of higher rank to enter.\n"},
    {"town of tenate - traders guild upstairs hallway", "door", &GuildState::trader_rank, 10,
     "The door is locked shut. Only high ranking members of the Traders Guild are allowed in here.\n"},
}};

// The refusal text for a rented workspace, picked by the room the player stands in. This table
// holds wording alone; whether the player has paid is kept in workshop_rental, one value shared by
// both workshops.
struct Workshop {
  // The room in front of the workshop, where the try is made. It is enough as a key while each
  // such room has a single rented door: the training room's other guarded door, the blackened one,
  // uses rank_door and does not look here.
  std::string_view room;
  // Printed when the rental check refuses the player. The rogues' text also points to the
  // assistant in that room.
  std::string_view not_rented;
};

// The rooms have to be distinct, because rented_workshop prints the text of each entry that
// matches. A new room using that rule needs an entry here, or the player is turned back without
// being told why.
constexpr std::array<Workshop, 2> workshops{{
    {"town of tenate - inside alchemist shop", "You need to rent this area for the day to enter.\n"},
    {"town of tenate - rogues guild training room",
     "You need to rent this area for the day to enter. Talk to the nearby assistant.\n"},
}};

// Ways that are shut whatever the hour, rank or standing. The words "store" and "door" are the
// first alternatives of the two rows that use blocked_way, in the same form as the rank doors. The
// barracks keep a separate hallway row, so the shut door there does not hold the player inside.
constexpr std::array<BlockedWay, 2> blocked{{
    {"town of tenate - square approach", "store",
     "Pet Store is currently closed for renovations. Please check back later.\n", true},
    {"town of tenate - fighters guild barracks", "door", "The door is locked shut.\n", false},
}};

// Cuts the row's words at the first bar and so gives the main name of the exit, which may be
// several words: "blackened door|go blackened door" gives "blackened door". A row without a bar,
// such as "north", comes back whole, because find then returns npos and substr stops at the end of
// the text. The result is a view into the row's own text, not a copy.
std::string_view first_word(const ExitRow& row) { return row.words.substr(0, row.words.find('|')); }

// Finds the table entry that belongs to an exit row by room and first word. It works for any array
// whose entries have room and word fields. The returned reference points into the table passed in,
// so that table has to outlive its use; the constexpr tables above do, and a temporary would not.
template <class Row, std::size_t N>
const Row& row_for(const std::array<Row, N>& table, const ExitRow& row) {
  // The first match wins, so a second entry with the same room and word would have no effect. What
  // the player typed plays no part: "go hatch" and "hatch" belong to one row and reach the same
  // entry.
  for (const Row& entry : table)
    if (entry.room == row.room && entry.word == first_word(row)) return entry;
  // Reached when a row uses a table-driven rule but has no entry, which is a mistake in the data
  // and not something a player can cause by typing. Throwing shows it at once, where a default
  // would leave the door open or shut without a word. The views are turned into strings first
  // because the message is put together with +.
  throw std::logic_error("no rule for " + std::string(row.room) + " / " + std::string(first_word(row)));
}

// Tells whether an hour falls in either window, without printing or reading the clock, so it can
// be tried with any hour.
bool is_open(const Opening& opening, int hour) {
  // For the fox tail tavern, hour 23 passes the first window, hour 1 fails it but passes the
  // second, and hour 2 fails both. For the armour shop, hour 18 fails the first window, and the
  // second, from -1 to -1, cannot catch it.
  return (hour >= opening.from && hour <= opening.to) || (hour >= opening.late_from && hour <= opening.late_to);
}

// True when the door is shut at this hour; the closed line is printed.
bool shut_now(const ExitRow& row) {
  // Searches by destination, so the hours belong to the place and not to the street outside it.
  // They count just for rows that name one of the opening-hours rules: the way from the dicing
  // area back into the fox tail tavern has no rule and is not held to them.
  for (const Opening& opening : openings) {
    // Each destination is listed once, so the first match settles the answer either way and both
    // paths below leave the function.
    if (opening.destination != row.destination) continue;
    // Reads the clock at the moment of the try. Nothing is printed for an open door, so a rule may
    // go on to test something else without a stray line appearing first.
    if (is_open(opening, calendar.clock_hours)) return false;
    // Printing is part of the check, so it should run once per try; a second call would show the
    // line twice.
    print(opening.closed);
    return true;
  }
  // The loop ends without a match when a row uses an opening-hours rule for a destination missing
  // from openings. Adding a shop therefore takes two steps, the row and its hours, and leaving out
  // the second fails here as soon as someone tries the door.
  throw std::logic_error("no hours for " + std::string(row.destination));
}

// True when the player must get down first; the reason is printed here, so callers need no text of
// their own. Like shut_now and below_rank, true means refused and already told why, which is what
// lets these checks be joined with ||.
bool mounted() {
  // Riding is judged from the movement speed alone: anything below 2 counts as being on foot, and
  // 2 or more as mounted. A change to how speeds are given out would change who may pass these
  // doors.
  if (locations_state.movement_speed < 2) return false;
  print("You need to dismount before you can enter.\n");
  return true;
}

// True when the player's guild rank is too low for this door, with the door's own line printed.
// The row must have an entry in rank_doors, or row_for throws.
bool below_rank(const ExitRow& row) {
  // Kept as a reference into the constexpr table, so nothing is copied and the entry stays valid
  // after the lookup.
  const RankDoor& door = row_for(rank_doors, row);
  // Applies the entry's member pointer to the global guilds, reading rogue_rank or trader_rank as
  // the table says. The limit itself passes: trader rank 10 opens the merchants' door, and 9 goes
  // on to the refusal.
  if (guilds.*door.rank >= door.need) return false;
  print(door.locked);
  return true;
}

// Turns the answer of a check into an outcome: true becomes refuse, false becomes move. The checks
// do their own printing, so nothing is added here.
ExitOutcome refuse_if(bool refused) { return {refused ? ExitResult::refuse : ExitResult::move}; }

// For the jewellers, the blacksmiths, the bank and its vault, where the hours are the whole rule
// and a mounted player is not stopped. The line the player typed is not needed, but the parameter
// stays, because every rule stored in rows has the same signature.
ExitOutcome open_hours(const ExitRow& row, std::string_view) { return refuse_if(shut_now(row)); }
// The hours come first, and || stops at the first refusal, so a rider at a closed shop reads just
// the closed line. Asking for the dismount first would send the player down from the saddle for a
// door that is locked anyway.
ExitOutcome open_hours_on_foot(const ExitRow& row, std::string_view) { return refuse_if(shut_now(row) || mounted()); }
// For doors that keep no hours but admit nobody on a mount: the fighters' and mages' guilds, the
// castle interior, and the training area and barracks inside the fighters' guild. Neither the row
// nor the typed line affects the answer.
ExitOutcome on_foot(const ExitRow&, std::string_view) { return refuse_if(mounted()); }
// For the blackened door and the merchants' door, both reached from inside a guild, where rank is
// the whole rule.
ExitOutcome rank_door(const ExitRow& row, std::string_view) { return refuse_if(below_rank(row)); }
// For the hatch in fox lane. Rank is asked first, so a mounted player of low rank gets the rank
// message alone; one of rank 8 or more who is still mounted is told to dismount.
ExitOutcome rank_door_on_foot(const ExitRow& row, std::string_view) { return refuse_if(below_rank(row) || mounted()); }
// Passes on the whole blocked table; the helper is given the row to find its entry and also makes
// the outcome, so refuse_if is not used.
ExitOutcome blocked_way(const ExitRow& row, std::string_view) { return refuse_blocked_way(row, blocked); }

// The gates out of town keep the gate table's hours; the route minutes come back after the move.
ExitOutcome town_gate(const ExitRow& row, std::string_view line) {
  // Looked up by the room and by the line as typed, unlike the other tables, which go by the row
  // alone. This is why the rule keeps its second parameter.
  const GatePassage* passage = find_gate_passage(row.room, line);
  // A null result means the gate table does not know this way out, so the data in the two places
  // disagree. The check has to stand before the next line, which follows the pointer.
  if (!passage) throw std::logic_error("no gate passage at " + std::string(row.room));
  // Just the refused verdict holds the player back; any other verdict becomes an ordinary move.
  return refuse_if(check_gate_passage(*passage) == GateVerdict::refused);
}

// A rented workspace: entered at once, never sneaked into.
ExitOutcome rented_workshop(const ExitRow& row, std::string_view) {
  // A value of 2 marks the player as hidden. This is tested before the rental, so a hidden player
  // is told about hiding even if the workshop is not rented either, and has to come out of hiding
  // before hearing about the rent.
  if (world.hidden == 2) {
    print("You can't go to the workshop while hidden.\n");
    return {ExitResult::refuse};
  }
  // Go by the value, not the name: 1 is the state in which the room has not been rented, and it
  // refuses the player with the matching text. Any other value lets the player through.
  if (workshop_rental.workshop_rented_today == 1) {
    // Picks the wording by room: in the alchemist shop the plain line, in the training room the
    // one that mentions the assistant. The loop does not stop at a match, which is harmless as
    // long as each room is listed once.
    for (const Workshop& workshop : workshops)
      if (workshop.room == row.room) print(workshop.not_rented);
    // Outside the loop on purpose, so the refusal does not depend on finding a text.
    return {ExitResult::refuse};
  }
  // A result of its own instead of move, so that the caller can tell this entry from one that may
  // be sneaked. Going through refuse_if would lose that difference.
  return {ExitResult::move_unsneaked};
}

// The hidden door to the rogues' alchemist lab, which needs both rank 12 and the rental. A rogue
// of rank 11 is stopped by the rank check and hears nothing of the rent; one of rank 12 goes on to
// the hiding and rental checks.
ExitOutcome ranked_workshop(const ExitRow& row, std::string_view line) {
  // Has to return here, because below_rank has already printed its line and going on could add a
  // second refusal.
  if (below_rank(row)) return {ExitResult::refuse};
  // The same row is handed on, and its room finds the training room's text in workshops. The
  // result is returned unchanged, so the unsneaked move is kept for this door too.
  return rented_workshop(row, line);
}

// Guards the lords' quarters on the castle's upper floor by the player's reputation in the town.
// The limit is written here and not in a table, since one door uses it.
ExitOutcome lords_standing(const ExitRow&, std::string_view) {
  // Reputation 145 is enough and 144 is not. The empty braces give a default outcome, the same one
  // the other rules below return when nothing stands in the way.
  if (town_reputations.tenate_reputation >= 145) return {};
  print("The guard blocks your way. ",
        dye_light_aqua("\"Only those of high enough standing may enter the lord's quarters.\"\n"));
  // A plain refusal, unlike the shadows' below, which reports the try as handled.
  return {ExitResult::refuse};
}

// The shadows stop every other class; the try counts as a move.
ExitOutcome rogues_only(const ExitRow&, std::string_view) {
  // A reference, so the name is not copied for the three comparisons.
  const std::string& class_name = player.class_name;
  // The names are compared exactly, capitals included, so they must be spelt just as
  // player.class_name holds them. A new class that should pass has to be added here. The rule sits
  // on the northeast way from the guarded path to the main hall; the way back southwest carries
  // none.
  if (class_name == "Rogue" || class_name == "Thief" || class_name == "Assassin") return {};
  // Plain and coloured parts go out in one call, so the hint about joining follows straight after
  // the shadows' words.
  print(
      "One of the shadows takes notice of you and moves to block your way.\n"
      "\"Halt! This area is restricted to members of the Rogues' Guild only. You shall not pass!\"\n",
      dye_grey("You can join the Rogues Guild by typing "), dye_light_yellow("join rogues guild"), dye_grey(".\n"));
  // Handled and not refuse: the shadows' scene is the full answer to the command, and this is the
  // result that makes the try count although the player stays put.
  return {ExitResult::handled};
}

// The way from the sewer's barrel area into the rogues' guild, which has to be found by searching
// first. The row in the other direction has no rule, so a player inside the guild can leave past
// the barrels whatever the search state says.
ExitOutcome barrels_found(const ExitRow&, std::string_view) {
  // Only 2 means found; any other value takes the refusal below.
  if (search_state.barrel_passage_found == 2) return {};
  // Worded as though no such exit existed, so that someone who guesses the word learns nothing
  // about the passage. A text about a blocked or hidden way would give it away.
  print("Go where? You know of nothing here.\n");
  return {ExitResult::refuse};
}

// The ladder out of the sewers answers to "up" alone, not to its short form.
ExitOutcome ladder_up(const ExitRow&, std::string_view line) { return refuse_if(line != "up"); }

// clang-format off
constexpr std::array<ExitRow, 268> rows{{
    {"town of tenate - south gate", "north", "town of tenate - south street", nullptr, false, false},
    {"town of tenate - south gate", "gate|go gate", "tenate caravan route - outside tenate south gate", town_gate, true, false},
    {"town of tenate - south street", "north", "town of tenate - lower market row", nullptr, false, false},
    {"town of tenate - south street", "south", "town of tenate - south gate", nullptr, false, false},
    {"town of tenate - south street", "store|go store", "town of tenate - inside clothes store", open_hours_on_foot, false, false},
    {"town of tenate - lower market row", "north", "town of tenate - main bridge area", nullptr, false, false},
    {"town of tenate - lower market row", "west", "town of tenate - lower market row west", nullptr, false, false},
    {"town of tenate - lower market row", "south", "town of tenate - south street", nullptr, false, false},
    {"town of tenate - lower market row", "store|go store", "town of tenate - inside general store", open_hours_on_foot, false, false},
    {"town of tenate - main bridge area", "north", "town of tenate - square approach", nullptr, false, false},
    {"town of tenate - main bridge area", "northeast", "town of tenate - cemetery", nullptr, false, false},
    {"town of tenate - main bridge area", "west", "town of tenate - craftsman lane", nullptr, false, false},
    {"town of tenate - main bridge area", "south", "town of tenate - lower market row", nullptr, false, false},
    {"town of tenate - main bridge area", "southeast", "town of tenate - abandoned area", nullptr, false, false},
    {"town of tenate - square approach", "north", "town of tenate - central square", nullptr, false, false},
    {"town of tenate - square approach", "south", "town of tenate - main bridge area", nullptr, false, false},
    {"town of tenate - square approach", "store|go store", "", blocked_way, false, false},
    {"town of tenate - central square", "north", "town of tenate - armour shop", nullptr, false, false},
    {"town of tenate - central square", "east", "town of tenate - silver lane", nullptr, false, false},
    {"town of tenate - central square", "west", "town of tenate - troy street east end", nullptr, false, false},
    {"town of tenate - central square", "south", "town of tenate - square approach", nullptr, false, false},
    {"town of tenate - fighters guild forecourt", "north", "town of tenate - silver lane east end", nullptr, false, false},
    {"town of tenate - fighters guild forecourt", "fighters guild|go fighters guild", "town of tenate - fighters guild hall", on_foot, false, false},
    {"town of tenate - fox lane", "north", "town of tenate - east gate", nullptr, false, false},
    {"town of tenate - fox lane", "south", "town of tenate - fox lane corner", nullptr, false, false},
    {"town of tenate - cemetery", "north", "town of tenate - silver lane", nullptr, false, false},
    {"town of tenate - cemetery", "southwest", "town of tenate - main bridge area", nullptr, false, false},
    {"town of tenate - cemetery", "southeast", "town of tenate - fox lane west end", nullptr, false, false},
    {"town of tenate - lower market row west", "north", "town of tenate - craftsman lane", nullptr, false, false},
    {"town of tenate - lower market row west", "east", "town of tenate - lower market row", nullptr, false, false},
    {"town of tenate - craftsman lane north", "north", "town of tenate - troy street", nullptr, false, false},
    {"town of tenate - craftsman lane north", "northwest", "town of tenate - troy street west end", nullptr, false, false},
    {"town of tenate - craftsman lane north", "southeast", "town of tenate - craftsman lane", nullptr, false, false},
    {"town of tenate - craftsman lane north", "sewers|go sewers", "town of tenate - sewers", nullptr, false, false},
    {"town of tenate - armour shop", "north", "town of tenate - opulent lane cross", nullptr, false, false},
    {"town of tenate - armour shop", "south", "town of tenate - central square", nullptr, false, false},
    {"town of tenate - armour shop", "southwest", "town of tenate - troy street east end", nullptr, false, false},
    {"town of tenate - armour shop", "southeast", "town of tenate - silver lane", nullptr, false, false},
    {"town of tenate - armour shop", "shop|go shop|armour shop", "town of tenate - inside armour shop", open_hours_on_foot, false, false},
    {"town of tenate - opulent lane south", "north", "town of tenate - traders guild", nullptr, false, false},
    {"town of tenate - opulent lane south", "southeast", "town of tenate - opulent plaza", nullptr, false, false},
    {"town of tenate - opulent plaza", "north", "town of tenate - outside mages guild", nullptr, false, false},
    {"town of tenate - opulent plaza", "northwest", "town of tenate - opulent lane south", nullptr, false, false},
    {"town of tenate - opulent plaza", "southwest", "town of tenate - troy street west end", nullptr, false, false},
    {"town of tenate - sewer passage moist tunnel", "north", "town of tenate - sewer passage waste end", nullptr, false, false},
    {"town of tenate - sewer passage moist tunnel", "southwest", "town of tenate - sewers", nullptr, false, false},
    {"town of tenate - sewer passage moist tunnel", "southeast", "town of tenate - sewer passage rotten path", nullptr, false, false},
    {"town of tenate - rogues guild main hall", "north", "town of tenate - rogues guild training room", nullptr, false, false},
    {"town of tenate - rogues guild main hall", "east", "town of tenate - rogues guild guildmasters office", nullptr, false, false},
    {"town of tenate - rogues guild main hall", "southwest", "town of tenate - rogues guild guarded path", nullptr, false, false},
    {"town of tenate - fear lane", "north", "town of tenate - troy street west end", nullptr, false, false},
    {"town of tenate - fear lane", "northwest", "town of tenate - west gate", nullptr, false, false},
    {"town of tenate - fear lane", "southeast", "town of tenate - fear corner", nullptr, false, false},
    {"town of tenate - fox lane corner", "north", "town of tenate - fox lane", nullptr, false, false},
    {"town of tenate - fox lane corner", "west", "town of tenate - fox lane west end", nullptr, false, false},
    {"town of tenate - fox lane corner", "hatch|go hatch", "town of tenate - rogues guild secret passage area", rank_door_on_foot, false, false},
    {"town of tenate - fox lane corner", "tavern|go tavern", "town of tenate - fox tail tavern", open_hours_on_foot, false, false},
    {"town of tenate - craftsman lane", "northwest", "town of tenate - craftsman lane north", nullptr, false, false},
    {"town of tenate - craftsman lane", "east", "town of tenate - main bridge area", nullptr, false, false},
    {"town of tenate - craftsman lane", "west", "town of tenate - fear corner", nullptr, false, false},
    {"town of tenate - craftsman lane", "south", "town of tenate - lower market row west", nullptr, false, false},
    {"town of tenate - craftsman lane", "shop|go shop|armour shop", "town of tenate - inside weapons shop", open_hours_on_foot, false, false},
    {"town of tenate - silver lane", "northwest", "town of tenate - armour shop", nullptr, false, false},
    {"town of tenate - silver lane", "east", "town of tenate - silver lane east end", nullptr, false, false},
    {"town of tenate - silver lane", "west", "town of tenate - central square", nullptr, false, false},
    {"town of tenate - silver lane", "south", "town of tenate - cemetery", nullptr, false, false},
    {"town of tenate - silver lane", "jewellers|go jewellers", "town of tenate - inside jewellers shop", open_hours, false, false},
    {"town of tenate - east gate", "northwest", "town of tenate - amber lane", nullptr, false, false},
    {"town of tenate - east gate", "west", "town of tenate - silver lane east end", nullptr, false, false},
    {"town of tenate - east gate", "south", "town of tenate - fox lane", nullptr, false, false},
    {"town of tenate - east gate", "gate|go gate", "tenate-esora caravan route - outside tenate east gate", town_gate, true, false},
    {"town of tenate - fox lane west end", "northwest", "town of tenate - cemetery", nullptr, false, false},
    {"town of tenate - fox lane west end", "east", "town of tenate - fox lane corner", nullptr, false, false},
    {"town of tenate - fox lane west end", "southwest", "town of tenate - abandoned area", nullptr, false, false},
    {"town of tenate - fox lane west end", "shop|go shop|armour shop", "town of tenate - herb shop interior", open_hours_on_foot, false, false},
    {"town of tenate - abandoned area", "northwest", "town of tenate - main bridge area", nullptr, false, false},
    {"town of tenate - abandoned area", "northeast", "town of tenate - fox lane west end", nullptr, false, false},
    {"town of tenate - fear corner", "northwest", "town of tenate - fear lane", nullptr, false, false},
    {"town of tenate - fear corner", "east", "town of tenate - craftsman lane", nullptr, false, false},
    {"town of tenate - fear corner", "inn|go inn", "town of tenate - silver tankard inn", open_hours_on_foot, false, false},
    {"town of tenate - opulent lane east", "northwest", "town of tenate - outside castle", nullptr, false, false},
    {"town of tenate - opulent lane east", "east", "town of tenate - opulent court", nullptr, false, false},
    {"town of tenate - opulent lane east", "southwest", "town of tenate - opulent lane cross", nullptr, false, false},
    {"town of tenate - amber lane", "northwest", "town of tenate - church", nullptr, false, false},
    {"town of tenate - amber lane", "southeast", "town of tenate - east gate", nullptr, false, false},
    {"town of tenate - sewer passage rat droppings", "northwest", "town of tenate - sewers", nullptr, false, false},
    {"town of tenate - sewer passage rat droppings", "northeast", "town of tenate - sewer passage rotten path", nullptr, false, false},
    {"town of tenate - sewer passage rotten path", "northwest", "town of tenate - sewer passage moist tunnel", nullptr, false, false},
    {"town of tenate - sewer passage rotten path", "northeast", "town of tenate - sewer passage barrel area", nullptr, false, false},
    {"town of tenate - sewer passage rotten path", "southwest", "town of tenate - sewer passage rat droppings", nullptr, false, false},
    {"town of tenate - sewer passage rotten path", "southeast", "town of tenate - sewer passage damp corner", nullptr, false, false},
    {"town of tenate - sewer passage damp corner", "northwest", "town of tenate - sewer passage rotten path", nullptr, false, false},
    {"town of tenate - sewer passage damp corner", "northeast", "town of tenate - sewer passage dark bend", nullptr, false, false},
    {"town of tenate - sewer passage dark bend", "northwest", "town of tenate - sewer passage barrel area", nullptr, false, false},
    {"town of tenate - sewer passage dark bend", "east", "town of tenate - sewer passage tunnel end", nullptr, false, false},
    {"town of tenate - sewer passage dark bend", "southwest", "town of tenate - sewer passage damp corner", nullptr, false, false},
    {"town of tenate - rogues guild entrance", "northwest", "town of tenate - rogues guild guarded path", nullptr, false, false},
    {"town of tenate - rogues guild entrance", "barrels|go barrels", "town of tenate - sewer passage barrel area", nullptr, false, false},
    {"town of tenate - opulent lane cross", "northwest", "town of tenate - opulent lane west", nullptr, false, false},
    {"town of tenate - opulent lane cross", "northeast", "town of tenate - opulent lane east", nullptr, false, false},
    {"town of tenate - opulent lane cross", "south", "town of tenate - armour shop", nullptr, false, false},
    {"town of tenate - opulent lane cross", "bank|go bank", "town of tenate - bank", open_hours, false, false},
    {"town of tenate - troy street east end", "northeast", "town of tenate - armour shop", nullptr, false, false},
    {"town of tenate - troy street east end", "east", "town of tenate - central square", nullptr, false, false},
    {"town of tenate - troy street east end", "west", "town of tenate - troy street", nullptr, false, false},
    {"town of tenate - troy street west end", "northeast", "town of tenate - opulent plaza", nullptr, false, false},
    {"town of tenate - troy street west end", "east", "town of tenate - troy street", nullptr, false, false},
    {"town of tenate - troy street west end", "west", "town of tenate - west gate", nullptr, false, false},
    {"town of tenate - troy street west end", "south", "town of tenate - fear lane", nullptr, false, false},
    {"town of tenate - troy street west end", "southeast", "town of tenate - craftsman lane north", nullptr, false, false},
    {"town of tenate - troy street west end", "tavern|go tavern", "town of tenate - barking dog tavern", open_hours_on_foot, false, false},
    {"town of tenate - opulent lane west", "northeast", "town of tenate - outside castle", nullptr, false, false},
    {"town of tenate - opulent lane west", "west", "town of tenate - wuckert lane", nullptr, false, false},
    {"town of tenate - opulent lane west", "southeast", "town of tenate - opulent lane cross", nullptr, false, false},
    {"town of tenate - church", "northeast", "town of tenate - opulent court", nullptr, false, false},
    {"town of tenate - church", "southeast", "town of tenate - amber lane", nullptr, false, false},
    {"town of tenate - church", "church|go church", "town of tenate - inside church", nullptr, false, false},
    {"town of tenate - sewers", "northeast", "town of tenate - sewer passage moist tunnel", nullptr, false, false},
    {"town of tenate - sewers", "southeast", "town of tenate - sewer passage rat droppings", nullptr, false, false},
    {"town of tenate - sewers", "up", "town of tenate - craftsman lane north", ladder_up, false, false},
    {"town of tenate - rogues guild guarded path", "northeast", "town of tenate - rogues guild main hall", rogues_only, false, false},
    {"town of tenate - rogues guild guarded path", "southeast", "town of tenate - rogues guild entrance", nullptr, false, false},
    {"town of tenate - wuckert lane", "east", "town of tenate - opulent lane west", nullptr, false, false},
    {"town of tenate - wuckert lane", "west", "town of tenate - traders guild", nullptr, false, false},
    {"town of tenate - silver lane east end", "east", "town of tenate - east gate", nullptr, false, false},
    {"town of tenate - silver lane east end", "west", "town of tenate - silver lane", nullptr, false, false},
    {"town of tenate - silver lane east end", "south", "town of tenate - fighters guild forecourt", nullptr, false, false},
    {"town of tenate - silver lane east end", "blacksmith|go blacksmith", "town of tenate - inside blacksmiths", open_hours, false, false},
    {"town of tenate - troy street", "east", "town of tenate - troy street east end", nullptr, false, false},
    {"town of tenate - troy street", "west", "town of tenate - troy street west end", nullptr, false, false},
    {"town of tenate - troy street", "south", "town of tenate - craftsman lane north", nullptr, false, false},
    {"town of tenate - west gate", "east", "town of tenate - troy street west end", nullptr, false, false},
    {"town of tenate - west gate", "southeast", "town of tenate - fear lane", nullptr, false, false},
    {"town of tenate - west gate", "gate|go gate", "tenate-alysi caravan route - outside tenate west gate", town_gate, true, false},
    {"town of tenate - traders guild", "east", "town of tenate - wuckert lane", nullptr, false, false},
    {"town of tenate - traders guild", "south", "town of tenate - opulent lane south", nullptr, false, false},
    {"town of tenate - traders guild", "traders|go traders", "town of tenate - inside traders guild", nullptr, false, false},
    {"town of tenate - opulent court", "west", "town of tenate - opulent lane east", nullptr, false, false},
    {"town of tenate - opulent court", "southwest", "town of tenate - church", nullptr, false, false},
    {"town of tenate - opulent court", "alchemist|alchemist shop|go alchemist shop", "town of tenate - inside alchemist shop", nullptr, false, false},
    {"town of tenate - sewer passage tunnel end", "west", "town of tenate - sewer passage dark bend", nullptr, false, false},
    {"town of tenate - rogues guild guildmasters office", "west", "town of tenate - rogues guild main hall", nullptr, false, false},
    {"town of tenate - outside mages guild", "south", "town of tenate - opulent plaza", nullptr, false, false},
    {"town of tenate - outside mages guild", "guild|enter guild|go guild", "town of tenate - mages guild reception", on_foot, false, false},
    {"town of tenate - outside mages guild", "outside|out", "town of tenate - outside mages guild", nullptr, false, false},
    {"town of tenate - castle forecourt", "south", "town of tenate - outside castle", nullptr, false, false},
    {"town of tenate - castle forecourt", "castle interior|go castle interior", "town of tenate - castle interior", on_foot, false, false},
    {"town of tenate - sewer passage waste end", "south", "town of tenate - sewer passage moist tunnel", nullptr, false, false},
    {"town of tenate - rogues guild training room", "south", "town of tenate - rogues guild main hall", nullptr, false, false},
    {"town of tenate - rogues guild training room", "blackened door|go blackened door", "town of tenate - rogues guild secret passage area", rank_door, false, false},
    {"town of tenate - rogues guild training room", "hidden door|go hidden door", "town of tenate - rogues guild alchemist lab", ranked_workshop, false, false},
    {"town of tenate - outside castle", "southwest", "town of tenate - opulent lane west", nullptr, false, false},
    {"town of tenate - outside castle", "southeast", "town of tenate - opulent lane east", nullptr, false, false},
    {"town of tenate - outside castle", "castle|go castle", "town of tenate - castle forecourt", nullptr, false, false},
    {"town of tenate - sewer passage barrel area", "southwest", "town of tenate - sewer passage rotten path", nullptr, false, false},
    {"town of tenate - sewer passage barrel area", "southeast", "town of tenate - sewer passage dark bend", nullptr, false, false},
    {"town of tenate - sewer passage barrel area", "barrels|go barrels", "town of tenate - rogues guild entrance", barrels_found, false, false},
    {"town of tenate - rogues guild secret passage area", "training room|go training room", "town of tenate - rogues guild training room", nullptr, false, false},
    {"town of tenate - rogues guild secret passage area", "ladder|go ladder", "town of tenate - fox lane corner", nullptr, false, false},
    {"town of tenate - rogues guild alchemist lab", "training room|go training room", "town of tenate - rogues guild training room", nullptr, false, false},
    {"town of tenate - mages guild reception", "library|go library", "town of tenate - mages guild library", nullptr, false, false},
    {"town of tenate - mages guild reception", "common room|go common room", "town of tenate - mages guild common room", nullptr, false, false},
    {"town of tenate - mages guild reception", "upstairs|go upstairs|up|u", "town of tenate - mages guild upstairs hallway", nullptr, false, false},
    {"town of tenate - mages guild reception", "outside|out", "town of tenate - outside mages guild", nullptr, false, false},
    {"town of tenate - mages guild library", "reception|go reception", "town of tenate - mages guild reception", nullptr, false, false},
    {"town of tenate - mages guild common room", "reception|go reception", "town of tenate - mages guild reception", nullptr, false, false},
    {"town of tenate - mages guild upstairs hallway", "spellcasting room|go spellcasting room", "town of tenate - mages guild spellcasting room", nullptr, false, false},
    {"town of tenate - mages guild upstairs hallway", "dormitories|go dormitories", "town of tenate - mages guild dormitories", nullptr, false, false},
    {"town of tenate - mages guild upstairs hallway", "upstairs|go upstairs|up|u", "town of tenate - mages guild third floor hallway", nullptr, false, false},
    {"town of tenate - mages guild upstairs hallway", "downstairs|go downstairs|down|d", "town of tenate - mages guild reception", nullptr, false, false},
    {"town of tenate - mages guild third floor hallway", "advanced study room|go advanced study room", "town of tenate - mages guild advanced study room", nullptr, false, false},
    {"town of tenate - mages guild third floor hallway", "artifact room|go artifact room", "town of tenate - mages guild artifact room", nullptr, false, false},
    {"town of tenate - mages guild third floor hallway", "upstairs|go upstairs|up|u", "town of tenate - mages guild fourth floor hallway", nullptr, false, false},
    {"town of tenate - mages guild third floor hallway", "downstairs|go downstairs|down|d", "town of tenate - mages guild upstairs hallway", nullptr, false, false},
    {"town of tenate - fighters guild hall", "inner door|go inner door", "town of tenate - fighters guild training area", on_foot, false, false},
    {"town of tenate - fighters guild hall", "upstairs|go upstairs|up|u", "town of tenate - fighters guild hall upstairs hallway", nullptr, false, false},
    {"town of tenate - fighters guild hall", "outside|out", "town of tenate - fighters guild forecourt", nullptr, false, false},
    {"town of tenate - fighters guild training area", "inner door|go inner door", "town of tenate - fighters guild hall", nullptr, false, false},
    {"town of tenate - fighters guild hall upstairs hallway", "barracks|go barracks", "town of tenate - fighters guild barracks", on_foot, false, false},
    {"town of tenate - fighters guild hall upstairs hallway", "downstairs|go downstairs|down|d", "town of tenate - fighters guild hall", nullptr, false, false},
    {"town of tenate - fighters guild hall upstairs hallway", "door|go door", "town of tenate - fighters guild captain's office", nullptr, false, false},
    {"town of tenate - church hallway", "prayer room|go prayer room", "town of tenate - church prayer room", nullptr, false, false},
    {"town of tenate - church hallway", "office|go office", "town of tenate - church cleric guildmaster office", nullptr, false, false},
    {"town of tenate - church hallway", "door|go door", "town of tenate - inside church", nullptr, false, false},
    {"town of tenate - castle great hall", "castle interior|go castle interior", "town of tenate - castle interior", nullptr, false, false},
    {"town of tenate - castle great hall", "oak door|go oak door", "town of tenate - castle inner garden", nullptr, false, false},
    {"town of tenate - castle great hall", "castle kitchen|go castle kitchen", "town of tenate - castle kitchen", nullptr, false, false},
    {"town of tenate - castle hallway", "castle interior|go castle interior", "town of tenate - castle interior", nullptr, false, false},
    {"town of tenate - castle hallway", "armoury|go armoury", "town of tenate - castle armoury", nullptr, false, false},
    {"town of tenate - castle hallway", "barracks|go barracks", "town of tenate - castle barracks", nullptr, false, false},
    {"town of tenate - castle hallway", "dungeon|go dungeon", "town of tenate - castle dungeon", nullptr, false, false},
    {"town of tenate - castle hallway", "pine door|go pine door", "town of tenate - castle servant quarters", nullptr, false, false},
    {"town of tenate - castle servant quarters", "castle interior|go castle interior", "town of tenate - castle hallway", nullptr, false, false},
    {"town of tenate - castle servant quarters", "hallway|go hallway", "town of tenate - castle hallway", nullptr, false, false},
    {"town of tenate - castle interior", "castle forecourt|go castle forecourt", "town of tenate - castle forecourt", nullptr, false, false},
    {"town of tenate - castle interior", "great door|go great door", "town of tenate - castle great hall", nullptr, false, false},
    {"town of tenate - castle interior", "iron door|go iron door", "town of tenate - castle hallway", nullptr, false, false},
    {"town of tenate - castle interior", "upstairs|go upstairs|up|u", "town of tenate - castle upstairs hallway", nullptr, false, false},
    {"town of tenate - castle inner garden", "oak door|go oak door", "town of tenate - castle great hall", nullptr, false, false},
    {"town of tenate - castle upstairs hallway", "library|go library", "town of tenate - castle library", nullptr, false, false},
    {"town of tenate - castle upstairs hallway", "lords quarters|go lords quarters", "town of tenate - castle lords quarters", lords_standing, false, false},
    {"town of tenate - castle upstairs hallway", "upstairs|go upstairs|up|u", "town of tenate - castle third floor hallway", nullptr, false, false},
    {"town of tenate - castle upstairs hallway", "downstairs|go downstairs|down|d", "town of tenate - castle interior", nullptr, false, false},
    {"town of tenate - castle kitchen", "great hall|go great hall", "town of tenate - castle great hall", nullptr, false, false},
    {"town of tenate - silver tankard inn", "upstairs|go upstairs|up|u", "town of tenate - silver tankard inn upstairs hallway", nullptr, false, false},
    {"town of tenate - silver tankard inn", "outside|out", "town of tenate - fear corner", nullptr, false, false},
    {"town of tenate - silver tankard inn upstairs hallway", "upstairs|go upstairs|up|u", "town of tenate - silver tankard inn top floor hallway", nullptr, false, false},
    {"town of tenate - silver tankard inn upstairs hallway", "downstairs|go downstairs|down|d", "town of tenate - silver tankard inn", nullptr, false, false},
    {"town of tenate - silver tankard inn upstairs hallway", "room|go room", "town of tenate - silver tankard inn room", nullptr, false, false},
    {"town of tenate - traders guild hallway", "upstairs|go upstairs|up|u", "town of tenate - traders guild upstairs hallway", nullptr, false, false},
    {"town of tenate - traders guild hallway", "office|go office", "town of tenate - traders guild office", nullptr, false, false},
    {"town of tenate - traders guild hallway", "door|go door", "town of tenate - inside traders guild", nullptr, false, false},
    {"town of tenate - traders guild hallway", "storage area|go storage area", "town of tenate - traders guild storage area", nullptr, false, false},
    {"town of tenate - castle dungeon", "upstairs|go upstairs|up|u", "town of tenate - castle hallway", nullptr, false, false},
    {"town of tenate - castle dungeon", "guard room|go guard room", "town of tenate - castle dungeon guard room", nullptr, false, false},
    {"town of tenate - castle dungeon", "dungeon|go dungeon", "town of tenate - castle dungeon guard room", nullptr, false, false},
    {"town of tenate - silver tankard inn top floor hallway", "downstairs|go downstairs|down|d", "town of tenate - silver tankard inn upstairs hallway", nullptr, false, false},
    {"town of tenate - silver tankard inn top floor hallway", "room|go room", "town of tenate - silver tankard inn top floor room", nullptr, false, false},
    {"town of tenate - traders guild upstairs hallway", "downstairs|go downstairs|down|d", "town of tenate - traders guild hallway", nullptr, false, false},
    {"town of tenate - traders guild upstairs hallway", "office|go office", "town of tenate - traders guild guildmaster office", nullptr, false, false},
    {"town of tenate - traders guild upstairs hallway", "door|go door", "town of tenate - traders guild merchant room", rank_door, false, false},
    {"town of tenate - mages guild fourth floor hallway", "downstairs|go downstairs|down|d", "town of tenate - mages guild third floor hallway", nullptr, false, false},
    {"town of tenate - mages guild fourth floor hallway", "office|go office", "town of tenate - mages guild guildmaster office", nullptr, false, false},
    {"town of tenate - castle third floor hallway", "downstairs|go downstairs|down|d", "town of tenate - castle upstairs hallway", nullptr, false, false},
    {"town of tenate - inside alchemist shop", "outside|out", "town of tenate - opulent court", nullptr, false, false},
    {"town of tenate - inside alchemist shop", "workshop|go workshop", "town of tenate - alchemist shop workshop", rented_workshop, false, false},
    {"town of tenate - fox tail tavern", "outside|out", "town of tenate - fox lane corner", nullptr, false, false},
    {"town of tenate - fox tail tavern", "door|go door", "town of tenate - fox tail tavern dicing area", nullptr, false, false},
    {"town of tenate - herb shop interior", "outside|out", "town of tenate - fox lane west end", nullptr, false, false},
    {"town of tenate - barking dog tavern", "outside|out", "town of tenate - troy street west end", nullptr, false, false},
    {"town of tenate - inside traders guild", "outside|out", "town of tenate - traders guild", nullptr, false, false},
    {"town of tenate - inside traders guild", "door|go door", "town of tenate - traders guild hallway", nullptr, false, false},
    {"town of tenate - inside church", "outside|out", "town of tenate - church", nullptr, false, false},
    {"town of tenate - inside church", "door|go door", "town of tenate - church hallway", nullptr, false, false},
    {"town of tenate - alchemist shop workshop", "outside|out", "town of tenate - opulent court", nullptr, false, false},
    {"town of tenate - alchemist shop workshop", "door|go door", "town of tenate - inside alchemist shop", nullptr, false, false},
    {"town of tenate - inside blacksmiths", "outside|out", "town of tenate - silver lane east end", nullptr, false, false},
    {"town of tenate - inside jewellers shop", "outside|out", "town of tenate - silver lane", nullptr, false, false},
    {"town of tenate - bank", "outside|out", "town of tenate - opulent lane cross", nullptr, false, false},
    {"town of tenate - bank", "vault|go vault", "town of tenate - bank vault", open_hours, false, false},
    {"town of tenate - bank vault", "outside|out", "town of tenate - bank", nullptr, false, false},
    {"town of tenate - fighters guild barracks", "door|go door", "", blocked_way, false, false},
    {"town of tenate - fighters guild barracks", "hallway|go hallway", "town of tenate - fighters guild hall upstairs hallway", nullptr, false, false},
    {"town of tenate - inside clothes store", "door|go door", "town of tenate - south street", nullptr, false, false},
    {"town of tenate - inside general store", "door|go door", "town of tenate - lower market row", nullptr, false, false},
    {"town of tenate - inside weapons shop", "door|go door", "town of tenate - craftsman lane", nullptr, false, false},
    {"town of tenate - fox tail tavern dicing area", "door|go door", "town of tenate - fox tail tavern", nullptr, false, false},
    {"town of tenate - traders guild office", "hallway|go hallway", "town of tenate - traders guild hallway", nullptr, false, false},
    {"town of tenate - silver tankard inn room", "hallway|go hallway", "town of tenate - silver tankard inn upstairs hallway", nullptr, false, false},
    {"town of tenate - silver tankard inn top floor room", "hallway|go hallway", "town of tenate - silver tankard inn top floor hallway", nullptr, false, false},
    {"town of tenate - traders guild storage area", "hallway|go hallway", "town of tenate - traders guild hallway", nullptr, false, false},
    {"town of tenate - traders guild guildmaster office", "hallway|go hallway", "town of tenate - traders guild upstairs hallway", nullptr, false, false},
    {"town of tenate - traders guild merchant room", "hallway|go hallway", "town of tenate - traders guild upstairs hallway", nullptr, false, false},
    {"town of tenate - fighters guild captain's office", "hallway|go hallway", "town of tenate - fighters guild hall upstairs hallway", nullptr, false, false},
    {"town of tenate - mages guild spellcasting room", "hallway|go hallway", "town of tenate - mages guild upstairs hallway", nullptr, false, false},
    {"town of tenate - mages guild dormitories", "hallway|go hallway", "town of tenate - mages guild upstairs hallway", nullptr, false, false},
    {"town of tenate - mages guild advanced study room", "hallway|go hallway", "town of tenate - mages guild third floor hallway", nullptr, false, false},
    {"town of tenate - mages guild artifact room", "hallway|go hallway", "town of tenate - mages guild third floor hallway", nullptr, false, false},
    {"town of tenate - mages guild guildmaster office", "hallway|go hallway", "town of tenate - mages guild fourth floor hallway", nullptr, false, false},
    {"town of tenate - church cleric guildmaster office", "hallway|go hallway", "town of tenate - church hallway", nullptr, false, false},
    {"town of tenate - church prayer room", "hallway|go hallway", "town of tenate - church hallway", nullptr, false, false},
    {"town of tenate - castle lords quarters", "hallway|go hallway", "town of tenate - castle upstairs hallway", nullptr, false, false},
    {"town of tenate - castle library", "hallway|go hallway", "town of tenate - castle upstairs hallway", nullptr, false, false},
    {"town of tenate - castle barracks", "hallway|go hallway", "town of tenate - castle hallway", nullptr, false, false},
    {"town of tenate - castle armoury", "hallway|go hallway", "town of tenate - castle hallway", nullptr, false, false},
    {"town of tenate - castle dungeon cell", "dungeon|go dungeon", "town of tenate - castle dungeon", nullptr, false, false},
    {"town of tenate - castle dungeon guard room", "dungeon|go dungeon", "town of tenate - castle dungeon", nullptr, false, false},
    // The shop prints "door" beside "out"; both lead back to the street.
    {"town of tenate - inside armour shop", "door|go door", "town of tenate - armour shop", nullptr, false, false},
}};
// clang-format on

const ExitTable table{Mover::tenate, rows};

}  // namespace
