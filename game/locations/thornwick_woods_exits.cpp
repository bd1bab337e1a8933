// The movement command's own rows for the western and eastern woods, the rat den and the old mill.
#include <array>

#include "crime/crime.h"
#include "locations/exits.h"
#include "locations/thornwick_state.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Supplies the walking and climbing links between the woods, the rat den and the mill as a
// constant table, handed over through one static object. A row gives the place, the words typed,
// the destination and an optional function that runs for that exit. Plain directions have nullptr
// there; the climbs use climb_place, which passes the typed line on to the climb command, and the
// mill entrance uses mill_trap, which can hold the player back. Both functions answer with an
// ExitOutcome that tells the caller how to go on. They share the global world, player and
// thornwick_state with the rest of the game.
ExitOutcome climb_place(const ExitRow&, std::string_view line) {
  // Only the value 2 blocks the climb; any other value of hidden falls through to the climb
  // command. The test has to come first, because climb_command is given the line without any word
  // about hiding.
  if (world.hidden == 2) {
    print("You can't climb whilst hidden.\n");
    // Returns the same result as a climb that was passed on, so the caller can't tell a refusal
    // from an attempt by the outcome. The printed message is the only difference the player gets.
    return {ExitResult::end};
  }
  // The whole typed line goes on, not the row, so the destination written in a climb row plays no
  // part in this function. For "climb hole" in the rat hollow, the row says "rat den entrance",
  // but the climb command works from the text alone. When changing where a climb leads, check that
  // command as well as the row.
  climb_command(line);
  return {ExitResult::end};
}

// Until it is disarmed the trap fires at every try and the player stays outside.
ExitOutcome mill_trap(const ExitRow&, std::string_view) {
  // State 2 is the disarmed trap. The empty outcome holds the default result, which leaves the
  // exit to the row, so the player goes on to the mill interior. Any other state, including one
  // added later, counts as armed. This test must stay ahead of the messages and the damage, or a
  // disarmed trap would still hurt.
  if (thornwick_state.mill_trap_state == 2) return {};
  print(dye_light_red("A ray of fire shoots at you from the side of the entrance, aiming at your head.\n"));
  // Waits for a key between the warning and the roll, so the player reads about the ray before
  // learning whether it hit. Health is still unchanged at this point.
  platform::console().wait_key();
  // The remainder runs from 0 to 19 and the dodge needs it to be below dexterity. With a dexterity
  // of 12 the rolls 0 to 11 succeed, 12 out of 20 or 60 percent. A dexterity of 20 or more dodges
  // every time, and one of 0 never does. The roll is made afresh at each try, so an earlier dodge
  // gives no advantage.
  if (platform::rand() % 20 < player.dexterity) {
    print("You managed to partially dodge the ray of fire, taking minimal damage.\n");
    // A dodge halves the damage but doesn't avoid it: a player with 30 health is left with 22.
    // Even at the highest dexterity each try at an armed trap costs this much.
    player.health -= 8;
  } else {
    print("The ray of fire hits you firmly in the head, ouch.\n");
    // The full hit takes twice the dodged amount, so 30 health becomes 14. With a dexterity of 12
    // a try costs 11.2 health on average, 0.6 times 8 plus 0.4 times 16. Change both amounts
    // together to keep that ratio.
    player.health -= 16;
  }
  // Both the dodge and the hit end here, so dodging doesn't get the player inside. The result is
  // handled and not the default one, because the default would let the row move the player into
  // the mill interior. It also differs from the end result that the climbs return, so the two
  // shouldn't be swapped.
  return {ExitResult::handled};
}

// Each row works one way only, and a way back needs a row of its own: the shaded riverbank leads
// northwest to the eastern trail start, which has no row back to it. When renaming a place, change
// it both as a start and as a destination, since the links are plain strings that the compiler
// can't check. Alternative wordings share a row, divided by a bar, as in "go bridge|bridge". Two
// rows may also share a destination: "down" and "cellar" both lead from the mill interior to the
// cellar. The trap sits only on the way in from the old water mill, so leaving is free.
constexpr std::array<ExitRow, 153> rows{{
    {"mossy riverbank", "northwest", "eastern trail start", nullptr, false, false},
    {"mossy riverbank", "northeast", "rocky riverbank", nullptr, false, false},
    {"deephollow", "north", "shadehollow", nullptr, false, false},
    {"twisted grove", "north", "mossy ravine", nullptr, false, false},
    {"twisted grove", "southeast", "eastern riverbank", nullptr, false, false},
    {"twisted grove", "west", "gloomshade path", nullptr, false, false},
    {"twisted trail", "north", "rat hollow", nullptr, false, false},
    {"twisted trail", "east", "western woods edge", nullptr, false, false},
    {"twisted trail", "west", "gloomridge path", nullptr, false, false},
    {"thorned thicket", "north", "old rat warren", nullptr, false, false},
    {"thorned thicket", "southeast", "gloomridge path", nullptr, false, false},
    {"thorned thicket", "west", "shadowed grove", nullptr, false, false},
    {"goblin clearing", "north", "gloomridge path", nullptr, false, false},
    {"goblin trap", "north", "shadowed grove", nullptr, false, false},
    {"deepwood crossing", "north", "ratnest rise", nullptr, false, false},
    {"deepwood crossing", "east", "shadowed grove", nullptr, false, false},
    {"deepwood crossing", "west", "goblin ravine", nullptr, false, false},
    {"hidden glade", "north", "murmur ridge", nullptr, false, false},
    {"hidden glade", "east", "mossy bluff", nullptr, false, false},
    {"hidden glade", "climb decline", "western woods depths", climb_place, false, false},
    {"veilglade", "north", "thorncrag", nullptr, false, false},
    {"veilglade", "northeast", "duskcrag", nullptr, false, false},
    {"veilglade", "southeast", "murmur ridge", nullptr, false, false},
    {"rat den entrance", "north", "rat den tunnel", nullptr, false, false},
    {"rat den entrance", "climb hole", "rat hollow", climb_place, false, false},
    {"rat den tunnel", "north", "rat den bend", nullptr, false, false},
    {"rat den tunnel", "south", "rat den entrance", nullptr, false, false},
    {"whispering clearing", "north", "northern branch", nullptr, false, false},
    {"whispering clearing", "east", "eastern hollow", nullptr, false, false},
    {"whispering clearing", "southwest", "tangled path", nullptr, false, false},
    {"northern branch", "north", "riverbend path", nullptr, false, false},
    {"northern branch", "south", "whispering clearing", nullptr, false, false},
    {"riverbend path", "north", "shaded riverbank", nullptr, false, false},
    {"riverbend path", "south", "northern branch", nullptr, false, false},
    {"shaded riverbank", "north", "northern river crossing", nullptr, false, false},
    {"shaded riverbank", "northeast", "mossy riverbank", nullptr, false, false},
    {"shaded riverbank", "south", "riverbend path", nullptr, false, false},
    {"shaded riverbank", "northwest", "eastern trail start", nullptr, false, false},
    {"northern river crossing", "north", "darkwood thicket", nullptr, false, false},
    {"northern river crossing", "southeast", "southern trail start", nullptr, false, false},
    {"northern river crossing", "south", "shaded riverbank", nullptr, false, false},
    {"darkwood thicket", "north", "northern loop start", nullptr, false, false},
    {"darkwood thicket", "east", "southern loop bend", nullptr, false, false},
    {"darkwood thicket", "south", "northern river crossing", nullptr, false, false},
    {"darkwood thicket", "northwest", "wraithhollow", nullptr, false, false},
    {"western loop end", "north", "northern loop start", nullptr, false, false},
    {"southern loop bend", "north", "eastern loop curve", nullptr, false, false},
    {"southern loop bend", "west", "darkwood thicket", nullptr, false, false},
    {"rose grove", "north", "bramble hollow", nullptr, false, false},
    {"shaded riverbend", "northeast", "old worn menhir", nullptr, false, false},
    {"shaded riverbend", "west", "rocky riverbank", nullptr, false, false},
    {"old worn menhir", "northeast", "low stone ruins", nullptr, false, false},
    {"old worn menhir", "southwest", "shaded riverbend", nullptr, false, false},
    {"murmur ridge", "northeast", "gloompath", nullptr, false, false},
    {"murmur ridge", "south", "hidden glade", nullptr, false, false},
    {"murmur ridge", "southwest", "hidden glade", nullptr, false, false},
    {"murmur ridge", "northwest", "veilglade", nullptr, false, false},
    {"shroudrise", "northeast", "mistriven", nullptr, false, false},
    {"shroudrise", "southeast", "mistvale", nullptr, false, false},
    {"tangled path", "northeast", "whispering clearing", nullptr, false, false},
    {"tangled path", "west", "low stone ruins", nullptr, false, false},
    {"bramble hollow", "northeast", "southeastern thicket", nullptr, false, false},
    {"bramble hollow", "south", "rose grove", nullptr, false, false},
    {"rocky riverbank", "east", "shaded riverbend", nullptr, false, false},
    {"rocky riverbank", "southwest", "mossy riverbank", nullptr, false, false},
    {"low stone ruins", "east", "tangled path", nullptr, false, false},
    {"low stone ruins", "southwest", "old worn menhir", nullptr, false, false},
    {"gloomridge path", "east", "twisted trail", nullptr, false, false},
    {"gloomridge path", "south", "goblin clearing", nullptr, false, false},
    {"gloomridge path", "northwest", "thorned thicket", nullptr, false, false},
    {"shadowed grove", "east", "thorned thicket", nullptr, false, false},
    {"shadowed grove", "south", "goblin trap", nullptr, false, false},
    {"shadowed grove", "west", "deepwood crossing", nullptr, false, false},
    {"goblin ravine", "east", "deepwood crossing", nullptr, false, false},
    {"goblin ravine", "west", "mossy bluff", nullptr, false, false},
    {"mossy bluff", "east", "goblin ravine", nullptr, false, false},
    {"mossy bluff", "west", "hidden glade", nullptr, false, false},
    {"rat den nest", "east", "rat den bend", nullptr, false, false},
    {"rat den nest", "west", "rat den drop", nullptr, false, false},
    {"rat den drop", "east", "rat den nest", nullptr, false, false},
    {"rat den drop", "west", "rat den chamber", nullptr, false, false},
    {"rat den chamber", "east", "rat den drop", nullptr, false, false},
    {"rat den chamber", "northwest", "rat boss lair", nullptr, false, false},
    {"thorncrag", "east", "duskcrag", nullptr, false, false},
    {"thorncrag", "south", "veilglade", nullptr, false, false},
    {"thorncrag", "northwest", "mistvale", nullptr, false, false},
    {"gloompath", "east", "shadehollow", nullptr, false, false},
    {"gloompath", "southwest", "murmur ridge", nullptr, false, false},
    {"gloompath", "northwest", "duskcrag", nullptr, false, false},
    {"eastern hollow", "east", "gloomshade path", nullptr, false, false},
    {"eastern hollow", "west", "whispering clearing", nullptr, false, false},
    {"gloomshade path", "east", "twisted grove", nullptr, false, false},
    {"gloomshade path", "west", "eastern hollow", nullptr, false, false},
    {"northern loop start", "east", "eastern loop curve", nullptr, false, false},
    {"northern loop start", "south", "darkwood thicket", nullptr, false, false},
    {"thornwick bridge", "east", "edge of thornwick woods", nullptr, false, false},
    {"thornwick bridge", "west", "bridge approach", nullptr, false, false},
    {"rat boss lair", "southeast", "rat den chamber", nullptr, false, false},
    {"duskcrag", "southeast", "gloompath", nullptr, false, false},
    {"duskcrag", "southwest", "veilglade", nullptr, false, false},
    {"duskcrag", "west", "thorncrag", nullptr, false, false},
    {"mistvale", "southeast", "thorncrag", nullptr, false, false},
    {"mistvale", "northwest", "shroudrise", nullptr, false, false},
    {"eastern trail start", "southeast", "mossy riverbank", nullptr, false, false},
    {"eastern trail start", "west", "eastern woods edge", nullptr, false, false},
    {"southern trail start", "southeast", "shadowed slope", nullptr, false, false},
    {"southern trail start", "northwest", "northern river crossing", nullptr, false, false},
    {"shadowed slope", "southeast", "mossy ravine", nullptr, false, false},
    {"shadowed slope", "northwest", "southern trail start", nullptr, false, false},
    {"eastern riverbank", "southeast", "southeastern thicket", nullptr, false, false},
    {"eastern riverbank", "northwest", "twisted grove", nullptr, false, false},
    {"southeastern thicket", "southeast", "old mill path", nullptr, false, false},
    {"southeastern thicket", "southwest", "bramble hollow", nullptr, false, false},
    {"southeastern thicket", "northwest", "eastern riverbank", nullptr, false, false},
    {"old mill path", "southeast", "mill riverbank", nullptr, false, false},
    {"old mill path", "northwest", "southeastern thicket", nullptr, false, false},
    {"old mill path", "enter mill|go mill", "old water mill", nullptr, false, false},
    {"mill riverbank", "southeast", "southeastern clearing", nullptr, false, false},
    {"mill riverbank", "northwest", "old mill path", nullptr, false, false},
    {"southeastern clearing", "southeast", "riverfork path", nullptr, false, false},
    {"southeastern clearing", "northwest", "mill riverbank", nullptr, false, false},
    {"riverfork path", "southeast", "deepwood rise", nullptr, false, false},
    {"riverfork path", "northwest", "southeastern clearing", nullptr, false, false},
    {"deepwood rise", "southeast", "southeastern riverbend", nullptr, false, false},
    {"deepwood rise", "northwest", "riverfork path", nullptr, false, false},
    {"southeastern riverbend", "southeast", "bridge approach", nullptr, false, false},
    {"southeastern riverbend", "northwest", "deepwood rise", nullptr, false, false},
    {"shadehollow", "south", "deephollow", nullptr, false, false},
    {"shadehollow", "west", "gloompath", nullptr, false, false},
    {"mossy ravine", "south", "twisted grove", nullptr, false, false},
    {"mossy ravine", "northwest", "shadowed slope", nullptr, false, false},
    {"rat hollow", "south", "twisted trail", nullptr, false, false},
    {"rat hollow", "climb hole", "rat den entrance", climb_place, false, false},
    {"old rat warren", "south", "thorned thicket", nullptr, false, false},
    {"ratnest rise", "south", "deepwood crossing", nullptr, false, false},
    {"ratnest rise", "climb outcrop", "rocky outcrop ratnest rise", climb_place, false, false},
    {"rat den bend", "south", "rat den tunnel", nullptr, false, false},
    {"rat den bend", "west", "rat den nest", nullptr, false, false},
    {"edge of thornwick woods", "west", "thornwick bridge", nullptr, false, false},
    {"eastern loop curve", "south", "southern loop bend", nullptr, false, false},
    {"eastern loop curve", "west", "northern loop start", nullptr, false, false},
    {"bridge approach", "northwest", "southeastern riverbend", nullptr, false, false},
    {"bridge approach", "go bridge|bridge", "thornwick bridge", nullptr, false, false},
    {"mill cellar", "up", "mill interior", nullptr, false, false},
    {"mill cellar", "go under mill|under mill", "under mill passage", nullptr, false, false},
    {"under mill passage", "up", "mill cellar", nullptr, false, false},
    {"mill interior", "down", "mill cellar", nullptr, false, false},
    {"mill interior", "outside|out", "old water mill", nullptr, false, false},
    {"mill interior", "cellar|go cellar", "mill cellar", nullptr, false, false},
    {"old water mill", "go interior|enter interior", "mill interior", mill_trap, false, false},
    {"old water mill", "outside|out", "old mill path", nullptr, false, false},
    {"western woods depths", "climb decline", "hidden glade", climb_place, false, false},
    {"rocky outcrop ratnest rise", "climb outcrop", "ratnest rise", climb_place, false, false},
}};

// Constructing this object is its whole use here, as nothing below refers to it. It pairs the rows
// with Mover::own, the tag that says which mover they belong to, so rows meant for another mover
// need a table of their own. The array above is constexpr and has static storage, so it is ready
// before this constructor runs and outlives any reference the table keeps.
const ExitTable table{Mover::own, rows};

}  // namespace
