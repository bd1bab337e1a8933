// The route mover's rules beyond the plain move: gate passages by the gate table, the swim and the refusals.
#include "locations/route_checks.h"

#include <array>
#include <string_view>

#include "crime/crime.h"
#include "locations/gate_guards.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// Decides what happens when a player takes a way on the caravan routes. A gate passage found for
// the room and the typed line settles the matter alone; otherwise the row's own check runs, if it
// has one. The refusal and swim functions take the same arguments as such a check and answer with
// the same outcome type. Refusals are looked up in a fixed table by room and direction, and their
// texts are views of string literals, which live as long as the program.
struct Refusal {
  std::string_view room;
  std::string_view word;
  bool light_red;
  std::string_view first;
  std::string_view second;  // a second text after the first, or ""
};

constexpr std::string_view boulder = "This way is blocked by a large boulder. You can't go that way.";
// The break inside the text is part of the literal, but there is none at its end;
// print_refusal_text adds that one.
constexpr std::string_view thicket_north =
    "The caravan route continues north, but the path is obscurred by a dense thicket of bushes and trees. \n"
    "Maybe in a future expansion you will be able to travel this way.";
constexpr std::string_view thicket_northwest =
    "The caravan route continues northwest, but the path is obscurred by a dense thicket of bushes and trees. \n"
    "Maybe in a future expansion you will be able to travel this way.";
constexpr std::string_view thicket_southwest =
    "The caravan route continues southwest, but the path is obscurred by a dense thicket of bushes and trees. \n"
    "Maybe in a future expansion you will be able to travel this way.";

// Room and word together form the key, so one room may appear more than once, as the Dengin east
// entrance does for northwest and southwest. The size must follow the number of entries: too small
// does not compile, too large leaves blank entries at the end.
constexpr std::array<Refusal, 10> refusals{{
    {"orlan caravan route - orlan eastern fields", "northeast", false,
     "This area is currently inaccessible. You might be able to head this way in future expansions.", ""},
    {"yarom caravan route - baelogs trap", "northwest", false,
     "This way is blocked by a fallen tree. There is no possible way you can get past.", ""},
    {"orlan-dengin caravan route - dengin east entrance", "northwest", false, boulder, ""},
    {"orlan-dengin caravan route - dengin east entrance", "southwest", false, boulder, ""},
    {"tenate-esora caravan route - grassy vista", "north", false,
     "The caravan route continues northward, but the path is obscured by a dense thicket of bushes and trees.\n"
     "You will have to wait until it is cleared in the future to proceed northward from here.\n",
     ""},
    {"tenate caravan route - poppy's rise", "southwest", false,
     "You can't go southwest from here, as the path is blocked by a steep incline.\n",
     "Maybe in the future the path will open up."},
    {"tenate-alysi caravan route - outside tenate west gate", "north", false,
     "A guard blocks your way, and shakes his head at you. You can't go that way.\n", ""},
    {"tenate-alysi caravan route - open slope", "north", true, thicket_north, ""},
    {"tenate-alysi caravan route - alysi east entrance", "northwest", true, thicket_northwest, ""},
    {"tenate-alysi caravan route - alysi east entrance", "southwest", true, thicket_southwest, ""},
}};

// Ends the text with a line break only if it lacks one. For poppy's rise the first text already
// has its break and is printed as it is, while the second gains one, so the two come out on
// separate lines.
void print_refusal_text(std::string_view text, bool light_red) {
  // Most entries have an empty second text; without this return each of them would print a blank
  // line.
  if (text.empty()) return;
  const std::string line = text.ends_with('\n') ? std::string(text) : std::string(text) + "\n";
  if (light_red) {
    print(dye_light_red(line));
  } else {
    print(line);
  }
}

// A gate passage: the closed hours, the pass and a hidden player first; Orlan's guards let the player straight in.
ExitOutcome through_gate(const GatePassage& passage) {
  // Only the open verdict leaves the switch. A refusal ends here, and a sneak roll gives a plain
  // move whether or not the passage is narrated.
  switch (check_gate_passage(passage)) {
    case GateVerdict::refused: return {ExitResult::refuse};
    case GateVerdict::sneak_roll: return {ExitResult::move, {}, !passage.narrated};
    case GateVerdict::open: break;
  }
  // An open gate gives a plain move when the passage is narrated and move_unsneaked when it is
  // not. The last field is the opposite of narrated, as it is for the sneak roll.
  return {passage.narrated ? ExitResult::move : ExitResult::move_unsneaked, {}, !passage.narrated};
}

}  // namespace

ExitOutcome route_row_outcome(const ExitRow& row, std::string_view line) {
  // The lookup uses the line as typed, not the row's words. A match returns at once, so a check
  // set on the same row is not called.
  if (const GatePassage* passage = find_gate_passage(row.room, line)) return through_gate(*passage);
  // The check may be null; the row then yields a default-built outcome.
  return row.check ? row.check(row, line) : ExitOutcome{};
}

// Searches by the row's own room and words and ignores the typed line, hence the unnamed
// parameter.
ExitOutcome refused_way(const ExitRow& row, std::string_view) {
  for (const Refusal& refusal : refusals) {
    // The whole of row.words must equal the entry's word, so a row holding several words in that
    // field would not match an entry for one of them.
    if (refusal.room != row.room || refusal.word != row.words) continue;
    print_refusal_text(refusal.first, refusal.light_red);
    print_refusal_text(refusal.second, refusal.light_red);
    return {ExitResult::refuse};
  }
  // With no matching entry the way is still refused, but nothing is printed. Renaming a room or a
  // direction without changing the table therefore loses the message, not the block.
  return {ExitResult::refuse};
}

ExitOutcome waterlogged_crossing(const ExitRow& row, std::string_view) {
  // Any state other than 2 gives the default outcome, and no swim takes place.
  if (locations_state.vast_meadow_waterlogged != 2) return {};
  swim_waterlogged_route();
  // Reads the result only after the swim call. A result of 2 runs the destination room; any other
  // value runs the room of the player's current location again. The explicit string_view gives
  // both branches one type.
  run_room(swim_state.swim_result == 2 ? row.destination : std::string_view(world.location));
  // The room has already been run above, so the outcome is handled rather than a move.
  return {ExitResult::handled};
}
