// The movement command's own rows for the northern woods and the ruined tower, with the blocked crag and the hatch.
#include <array>

#include "locations/exits.h"
#include "locations/thornwick_state.h"
#include "text/coloured_text.h"

namespace {

// Refuses the step northeast out of the direcrag. The one row that names this hook has an empty
// destination, so the hook has to end the move itself on every call: the row has no room to lead
// to. It reads no state and leaves both parameters unnamed, because the refusal depends on neither
// of them; they are there so that the signature fits the hook field of ExitRow, as in
// cellar_hatch. To open this way, the row needs a real room key as well as nullptr in place of the
// hook.
ExitOutcome blocked_way(const ExitRow&, std::string_view) {
  // The refusal is printed in two calls so that each sentence gets its own colour, and each string
  // carries its own newline.
  print(dye_light_red("The air grows colder as you approach the direcrag, a sense of foreboding fills you.\n"));
  print(dye_grey("This way is blocked for now, maybe in a future expansion you will be able to travel this way.\n"));
  // This is the same outcome that cellar_hatch gives after its refusal. An empty outcome here
  // would hand the move back to a row whose destination is an empty string.
  return {ExitResult::end};
}

// Guards the way from the tower room down into the first cellar. Unlike blocked_way it decides on
// each call, from thornwick_state, and its row does carry a destination, "ruintower cellar1", for
// the case where the hook does not end the move. It only reads the flag and never changes it. The
// ladder row back up from "ruintower cellar1" has nullptr as its hook, so the flag is not looked
// at on the way out.
ExitOutcome cellar_hatch(const ExitRow&, std::string_view) {
  // Go by the comparison here and not by the name of the field: the value 1 is the one that stops
  // the player, while 0, 2 or any other value skips the block and reaches the empty outcome below.
  if (thornwick_state.cellar_hatch_picked == 1) {
    // The command in the hint, "pick old cellar", is not among the words of the guarded row, which
    // are "go old cellar" and "old cellar", so typing it does not match this row. The text is
    // passed in pieces so that only the command is yellow, which is why the first piece ends in a
    // space and the full stop comes after the dyed part.
    print("The old cellar hatch is locked, you will need to try to ", dye_yellow("pick old cellar"), ".\n");
    // The return must stay inside the block, or the player would read that the hatch is locked and
    // the function would still go on to the outcome that does not end the move.
    return {ExitResult::end};
  }
  // Nothing is printed and no result is named on this path: the braces give a default ExitOutcome,
  // which leaves the destination to the row.
  return {};
}

// Each row gives a room key, the words that leave it, the destination key and a hook or nullptr; a
// bar separates alternative words. Ways are one-directional, so a passage needs two rows: "deep
// glade" northeast to "mossy clearing" is matched by "mossy clearing" southwest to "deep glade".
// The ways to "northern woods edge", "darkwood thicket" and "shroudrise" have no return row here.
// No room lists the same words twice. The size is written by hand: a row too many fails to
// compile, but a row too few leaves an empty row at the end, so change 120 with the rows.
constexpr std::array<ExitRow, 120> rows{{
    {"ruintower cellar1", "north", "ruintower cellar2", nullptr, false, false},
    {"ruintower cellar1", "climb ladder|ladder|go ladder", "ruintower room1", nullptr, false, false},
    {"ruintower cellar2", "north", "ruintower cellar3", nullptr, false, false},
    {"ruintower cellar2", "south", "ruintower cellar1", nullptr, false, false},
    {"rune circle", "north", "veilpath", nullptr, false, false},
    {"rune circle", "east", "mistveil path", nullptr, false, false},
    {"rune circle", "southwest", "warped grove", nullptr, false, false},
    {"duskglade", "north", "shiverglade", nullptr, false, false},
    {"duskglade", "east", "thornweave", nullptr, false, false},
    {"duskglade", "southwest", "gloomhollow", nullptr, false, false},
    {"eboncrag", "north", "shadebarrow", nullptr, false, false},
    {"gloomridge", "north", "mistcrag", nullptr, false, false},
    {"gloomridge", "east", "duskweave", nullptr, false, false},
    {"gloomridge", "southwest", "mistmoor", nullptr, false, false},
    {"mistmoor", "north", "bleakfen", nullptr, false, false},
    {"mistmoor", "northeast", "gloomridge", nullptr, false, false},
    {"mistmoor", "south", "ebonhollow", nullptr, false, false},
    {"ebonhollow", "north", "mistmoor", nullptr, false, false},
    {"ebonhollow", "east", "hollowfen", nullptr, false, false},
    {"ebonhollow", "northwest", "thornhollow", nullptr, false, false},
    {"direglade", "north", "mistridge", nullptr, false, false},
    {"direglade", "southwest", "duskweave", nullptr, false, false},
    {"wispveil", "north", "frostweave", nullptr, false, false},
    {"wispveil", "east", "dreadhaven", nullptr, false, false},
    {"wispveil", "southeast", "mistglade", nullptr, false, false},
    {"wispveil", "southwest", "direhollow", nullptr, false, false},
    {"ghostglade", "north", "direhollow", nullptr, false, false},
    {"ghostglade", "southeast", "wraithglade", nullptr, false, false},
    {"direhollow", "northeast", "wispveil", nullptr, false, false},
    {"direhollow", "south", "ghostglade", nullptr, false, false},
    {"direhollow", "west", "shivercrag", nullptr, false, false},
    {"deep glade", "northeast", "mossy clearing", nullptr, false, false},
    {"deep glade", "south", "northern woods edge", nullptr, false, false},
    {"deep glade", "northwest", "gloomglade", nullptr, false, false},
    {"mossy clearing", "northeast", "warped grove", nullptr, false, false},
    {"mossy clearing", "southwest", "deep glade", nullptr, false, false},
    {"warped grove", "northeast", "rune circle", nullptr, false, false},
    {"warped grove", "southwest", "mossy clearing", nullptr, false, false},
    {"mistveil path", "northeast", "gloomhollow", nullptr, false, false},
    {"mistveil path", "west", "rune circle", nullptr, false, false},
    {"gloomhollow", "northeast", "duskglade", nullptr, false, false},
    {"gloomhollow", "southeast", "shadebarrow", nullptr, false, false},
    {"gloomhollow", "southwest", "mistveil path", nullptr, false, false},
    {"thornweave", "northeast", "ghostfen", nullptr, false, false},
    {"thornweave", "west", "duskglade", nullptr, false, false},
    {"greyveil", "northeast", "direcrag", nullptr, false, false},
    {"greyveil", "west", "palescar", nullptr, false, false},
    {"shiverglade", "northeast", "palescar", nullptr, false, false},
    {"shiverglade", "south", "duskglade", nullptr, false, false},
    {"direcrag", "northeast", "", blocked_way, false, false},
    {"direcrag", "southwest", "greyveil", nullptr, false, false},
    {"duskweave", "northeast", "direglade", nullptr, false, false},
    {"duskweave", "east", "shadowmere", nullptr, false, false},
    {"duskweave", "west", "gloomridge", nullptr, false, false},
    {"hollowfen", "northeast", "paleglade", nullptr, false, false},
    {"hollowfen", "southwest", "gloomglade", nullptr, false, false},
    {"hollowfen", "west", "ebonhollow", nullptr, false, false},
    {"ruintower", "northeast", "ancient gravestone", nullptr, false, false},
    {"ruintower", "southeast", "frostglade", nullptr, false, false},
    {"ruintower", "west", "mistridge", nullptr, false, false},
    {"ruintower", "go tower|tower", "ruintower room1", nullptr, false, false},
    {"mistcrag", "northeast", "shadowvale", nullptr, false, false},
    {"mistcrag", "south", "gloomridge", nullptr, false, false},
    {"wraithglade", "northeast", "thornhollow", nullptr, false, false},
    {"wraithglade", "northwest", "ghostglade", nullptr, false, false},
    {"gloomglade", "northeast", "hollowfen", nullptr, false, false},
    {"gloomglade", "southeast", "deep glade", nullptr, false, false},
    {"frostvein", "northeast", "shivercrag", nullptr, false, false},
    {"frostvein", "west", "shadow mists", nullptr, false, false},
    {"silent hollow", "northeast", "misty hollow", nullptr, false, false},
    {"silent hollow", "west", "mistriven", nullptr, false, false},
    {"mistriven", "east", "silent hollow", nullptr, false, false},
    {"mistriven", "southwest", "shroudrise", nullptr, false, false},
    {"ashen thicket", "east", "shadow thicket", nullptr, false, false},
    {"ashen thicket", "northwest", "misty hollow", nullptr, false, false},
    {"shadow thicket", "east", "shadow mists", nullptr, false, false},
    {"shadow thicket", "west", "ashen thicket", nullptr, false, false},
    {"shadow mists", "east", "frostvein", nullptr, false, false},
    {"shadow mists", "west", "shadow thicket", nullptr, false, false},
    {"palescar", "east", "greyveil", nullptr, false, false},
    {"palescar", "southeast", "ghostfen", nullptr, false, false},
    {"palescar", "southwest", "shiverglade", nullptr, false, false},
    {"shadowmere", "east", "veilpath", nullptr, false, false},
    {"shadowmere", "west", "duskweave", nullptr, false, false},
    {"mistridge", "east", "ruintower", nullptr, false, false},
    {"mistridge", "south", "direglade", nullptr, false, false},
    {"shivercrag", "east", "direhollow", nullptr, false, false},
    {"shivercrag", "southwest", "frostvein", nullptr, false, false},
    {"misty hollow", "southeast", "ashen thicket", nullptr, false, false},
    {"misty hollow", "southwest", "silent hollow", nullptr, false, false},
    {"ruintower cellar4", "southeast", "ruintower cellar3", nullptr, false, false},
    {"ruintower cellar4", "climb ladder|ladder|go ladder", "ruintower deep cellar1", nullptr, false, false},
    {"ghostfen", "southeast", "wraithhollow", nullptr, false, false},
    {"ghostfen", "southwest", "thornweave", nullptr, false, false},
    {"ghostfen", "northwest", "palescar", nullptr, false, false},
    {"wraithhollow", "southeast", "darkwood thicket", nullptr, false, false},
    {"wraithhollow", "northwest", "ghostfen", nullptr, false, false},
    {"ghostrise", "southeast", "shadowvale", nullptr, false, false},
    {"thornhollow", "southeast", "ebonhollow", nullptr, false, false},
    {"thornhollow", "southwest", "wraithglade", nullptr, false, false},
    {"dreadhaven", "southeast", "bleakfen", nullptr, false, false},
    {"dreadhaven", "west", "wispveil", nullptr, false, false},
    {"ruintower cellar3", "south", "ruintower cellar2", nullptr, false, false},
    {"ruintower cellar3", "northwest", "ruintower cellar4", nullptr, false, false},
    {"shadebarrow", "south", "eboncrag", nullptr, false, false},
    {"shadebarrow", "northwest", "gloomhollow", nullptr, false, false},
    {"veilpath", "south", "rune circle", nullptr, false, false},
    {"veilpath", "west", "shadowmere", nullptr, false, false},
    {"bleakfen", "south", "mistmoor", nullptr, false, false},
    {"bleakfen", "northwest", "dreadhaven", nullptr, false, false},
    {"frostweave", "south", "wispveil", nullptr, false, false},
    {"paleglade", "southwest", "hollowfen", nullptr, false, false},
    {"shadowvale", "southwest", "mistcrag", nullptr, false, false},
    {"shadowvale", "northwest", "ghostrise", nullptr, false, false},
    {"ancient gravestone", "southwest", "ruintower", nullptr, false, false},
    {"frostglade", "northwest", "ruintower", nullptr, false, false},
    {"mistglade", "northwest", "wispveil", nullptr, false, false},
    {"ruintower room1", "outside|out", "ruintower", nullptr, false, false},
    {"ruintower room1", "go old cellar|old cellar", "ruintower cellar1", cellar_hatch, false, false},
    {"ruintower deep cellar1", "climb ladder|ladder|go ladder", "ruintower cellar4", nullptr, false, false},
}};

// Both names are local to this file through the unnamed namespace, so code elsewhere can reach the
// rows only through what constructing this object does. Do not delete it because nothing refers to
// it by name. The rows are constexpr and so exist before any constructor runs at start-up, and
// they last for the whole program, so a view of them stays valid. The order in which such objects
// are constructed across different source files is not fixed by the language, so nothing here
// should count on another table being ready first.
const ExitTable table{Mover::own, rows};

}  // namespace
