// The rooms of the eastern woods, from the village's eastern edge to Thornwick bridge.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "locations/thornwick_hooks.h"
#include "world/listing.h"

namespace {

// Holds the woodland rooms as constant rows that combine text and exits with tables of creature
// arrivals, and passes them to one region object. Each arrival is positional: family, number,
// spawn function, arrival function, second number, ready function, so swapping the two numbers
// would still compile. An entry may leave parts out: the mossy riverbank has a none entry with 0
// and a null spawn function that still names forest_goblin_arrives, while bramble hollow has a
// goblin entry with a spawn function and a null arrival function. Code that reads these entries
// must therefore test each pointer separately. No room lists more than three entries.
constexpr std::array<RoomRow, 35> rows{{
    {.key = "eastern trail start",
     .zone = "eastern woods",
     .title = "Eastern Woods - Eastern Trail Start",
     .flags = "yn---",
     .exits = "southeast, west",
     .description =
         "A trail plunges into a thicket of twisted branches whose canopy dims\n",
     .describe = eastern_trail_start_text},
    {.key = "mossy riverbank",
     .zone = "eastern woods",
     .title = "Eastern Woods - Mossy Riverbank",
     .flags = "yn---",
     .exits = "northeast, northwest",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::none, 0, nullptr, forest_goblin_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_goblin_archer, goblin_archer_arrives, 0, nullptr}}},
     .description =
         "Thick green moss covers the dark, damp earth along the river. The water flows past and the\n"
         "leaves rustle overhead; the place is serene, and yet strangely eerie.\n"},
    {.key = "rocky riverbank",
     .zone = "eastern woods",
     .title = "Eastern Woods - Rocky Riverbank",
     .flags = "yn---",
     .exits = "east, southwest",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}, {SpawnFamily::none, 0, nullptr, goblin_archer_arrives, 0, nullptr}}},
     .description =
         "Jagged rocks slick with moss are strewn along the bank. The rushing water echoes beneath\n"
         "the swaying trees.\n"},
    {.key = "shaded riverbend",
     .zone = "eastern woods",
     .title = "Eastern Woods - Shaded Riverbend",
     .flags = "yn---",
     .exits = "northeast, west",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "The river bends sharply around a small island of moss and reeds.\n"},
    {.key = "old worn menhir",
     .zone = "eastern woods",
     .title = "Eastern Woods - Old Worn Menhir",
     .flags = "yn---",
     .exits = "northeast, southwest",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "A lone standing stone rises here, weathered and cracked and grown over with moss and\n"
         "lichen. The woods close in around it.\n"},
    {.key = "low stone ruins",
     .zone = "eastern woods",
     .title = "Eastern Woods - Low Stone Ruins",
     .flags = "yn---",
     .exits = "east, southwest",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "The crumbled walls of a low stone building lie here, overgrown with moss and vines.\n"},
    {.key = "tangled path",
     .zone = "eastern woods",
     .title = "Eastern Woods - Tangled Path",
     .flags = "yn---",
     .exits = "northeast, west",
     .arrivals = {{{SpawnFamily::rats, 2, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description =
         "Roots and vines twist the path into a maze beneath a dense canopy. The undergrowth rustles\n"
         "around you.\n"},
    {.key = "whispering clearing",
     .zone = "eastern woods",
     .title = "Eastern Woods - Whispering Clearing",
     .flags = "yn---",
     .exits = "north, east, southwest",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}, {SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, ready_forest_rat_here}}},
     .description =
         "A rare clearing opens here, ringed by towering oaks whose leaves whisper in the breeze.\n"
         "The floor is soft with moss.\n"},
    {.key = "eastern hollow",
     .zone = "eastern woods",
     .title = "Eastern Woods - Eastern Hollow",
     .flags = "yn---",
     .exits = "east, west",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 4, ready_forest_goblin_here}, {SpawnFamily::goblins, 3, spawn_goblin_archer, goblin_archer_arrives, 0, nullptr}}},
     .description =
         "A shallow hollow of crowded trees hung with moss and vines. A mist lies on the ground and\n"
         "muffles every sound.\n"},
    {.key = "gloomshade path",
     .zone = "eastern woods",
     .title = "Eastern Woods - Gloomshade Path",
     .flags = "yn---",
     .exits = "east, west",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_goblin_archer, goblin_archer_arrives, 4, ready_goblin_archer_here}}},
     .description =
         "A narrow path runs in dim light beneath a thick canopy, east towards a grove and west back\n"
         "to the hollow.\n"},
    {.key = "northern branch",
     .zone = "eastern woods",
     .title = "Eastern Woods - Northern Branch",
     .flags = "yn---",
     .exits = "north, south",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 4, ready_forest_goblin_here}}},
     .description =
         "The trail veers north through moss-crusted trees, beside a gurgling stream.\n"},
    {.key = "riverbend path",
     .zone = "eastern woods",
     .title = "Eastern Woods - Riverbend Path",
     .flags = "yn---",
     .exits = "north, south",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}, {SpawnFamily::rats, 2, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_goblin_archer, goblin_archer_arrives, 0, nullptr}}},
     .description =
         "The path follows a narrow stream whose banks spill over with reeds and vines.\n"},
    {.key = "shaded riverbank",
     .zone = "eastern woods",
     .title = "Eastern Woods - Shaded Riverbank",
     .flags = "yn---",
     .exits = "north, south",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::none, 0, nullptr, goblin_archer_arrives, 0, nullptr}}},
     .description =
         "The stream widens beneath leaning trees. The moss is soft underfoot and the water ripples\n"
         "quietly past.\n"},
    {.key = "northern river crossing",
     .zone = "eastern woods",
     .title = "Eastern Woods - Northern River Crossing",
     .flags = "yn---",
     .exits = "north, south, southeast",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_goblin_archer, goblin_archer_arrives, 0, nullptr}}},
     .description =
         "A shallow ford of moss-slick stones crosses the river between muddy banks.\n"},
    {.key = "darkwood thicket",
     .zone = "eastern woods",
     .title = "Eastern Woods - Darkwood Thicket",
     .flags = "yy---",
     .exits = "northwest, north, east, south",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description =
         "The trees grow so close together here that the canopy swallows nearly all of the light.\n"
         "Leaves crunch underfoot as you follow a faint trail.\n",
     .dark_registers_exits = true},
    {.key = "northern loop start",
     .zone = "eastern woods",
     .title = "Eastern Woods - Northern Loop Start",
     .flags = "yn---",
     .exits = "east, south",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 4, ready_forest_goblin_here}}},
     .description =
         "The path bends into a loop among massive, vine-cloaked trees, wrapped in a damp mist.\n"},
    {.key = "eastern loop curve",
     .zone = "eastern woods",
     .title = "Eastern Woods - Eastern Loop Curve",
     .flags = "yn---",
     .exits = "south, west",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 4, ready_forest_goblin_here}}},
     .description =
         "The loop turns south through a wall of thorny branches and vines, in a faint and\n"
         "flickering haze.\n"},
    {.key = "southern loop bend",
     .zone = "eastern woods",
     .title = "Eastern Woods - Southern Loop Bend",
     .flags = "yn---",
     .exits = "west, north",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 4, spawn_goblin_archer, goblin_archer_arrives, 2, ready_goblin_archer_here}}},
     .description =
         "The loop bends west beneath low, dripping branches, among ferns and vines beside a\n"
         "gurgling stream.\n"},
    {.key = "western loop end",
     .zone = "eastern woods",
     .title = "Eastern Woods - Western Loop End",
     .flags = "yn---",
     .exits = "north, east",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 2, spawn_goblin_archer, goblin_archer_arrives, 3, ready_goblin_archer_here}}},
     .description =
         "The loop ends in a small, mossy clearing that invites you to rest. Paths lead north and\n"
         "east.\n"},
    {.key = "southern trail start",
     .zone = "eastern woods",
     .title = "Eastern Woods - Southern Trail Start",
     .flags = "yn---",
     .exits = "southeast, northwest",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 3, ready_ork_thug_here}}},
     .description =
         "A new trail leaves the ford and heads south-east into deep shadow. The air is humid and\n"
         "still.\n"},
    {.key = "shadowed slope",
     .zone = "eastern woods",
     .title = "Eastern Woods - Shadowed Slope",
     .flags = "yn---",
     .exits = "southeast, northwest",
     .arrivals = {{{SpawnFamily::rats, 2, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "The trail slopes down into a misty hollow. Vines snag at you, and a hidden stream murmurs\n"
         "nearby.\n"},
    {.key = "mossy ravine",
     .zone = "eastern woods",
     .title = "Eastern Woods - Mossy Ravine",
     .flags = "yn---",
     .exits = "south, northwest",
     .arrivals = {{{SpawnFamily::rats, 4, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "The path drops into a steep ravine of dripping moss, with roots dangling over its edge.\n"
         "The air is chill.\n"},
    {.key = "twisted grove",
     .zone = "eastern woods",
     .title = "Eastern Woods - Twisted Grove",
     .flags = "yn---",
     .exits = "north, southeast, west",
     .arrivals = {{{SpawnFamily::rats, 2, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "A grove of gnarled trees casts jagged shadows across the mossy ground.\n"},
    {.key = "eastern riverbank",
     .zone = "eastern woods",
     .title = "Eastern Woods - Eastern Riverbank",
     .flags = "yn---",
     .exits = "southeast, northwest",
     .arrivals = {{{SpawnFamily::rats, 4, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "The trail hugs a wide river with muddy edges, tangled roots and reeds.\n"},
    {.key = "southeastern thicket",
     .zone = "eastern woods",
     .title = "Eastern Woods - Southeastern Thicket",
     .flags = "yn---",
     .exits = "southeast, northwest, southwest",
     .arrivals = {{{SpawnFamily::rats, 4, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "Thorny bushes and twisted trees choke the path and shut out the light.\n"},
    {.key = "bramble hollow",
     .zone = "eastern woods",
     .title = "Eastern Woods - Bramble Hollow",
     .flags = "yn---",
     .exits = "northeast, south",
     .arrivals = {{{SpawnFamily::rats, 4, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, nullptr, 0, nullptr}}},
     .description =
         "A sunken hollow walled in by thorny brambles. The ground is soft, uneven and strewn with\n"
         "leaves.\n"},
    {.key = "rose grove",
     .zone = "eastern woods",
     .title = "Eastern Woods - Rose Grove",
     .flags = "yn---",
     .exits = "north",
     .description =
         "Wild roses with crimson blooms tangle across a grove of gnarled branches. Thorns catch at\n"
         "your clothes, a sweet scent hangs in the air, and fallen petals cover the ground. A narrow\n"
         "path leads north.\n"},
    {.key = "old mill path",
     .zone = "eastern woods",
     .title = "Eastern Woods - Old Mill Path",
     .flags = "yn---",
     .exits = "southeast, northwest, enter mill",
     .registered = "southeast, northwest, east",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, ready_feral_rat_here}}},
     .description =
         "The trail widens towards an old mill, half hidden by vines. The rush of water fills the\n"
         "air, and a door beckons you to enter the mill.\n"},
    {.key = "mill riverbank",
     .zone = "eastern woods",
     .title = "Eastern Woods - Mill Riverbank",
     .flags = "yn---",
     .exits = "southeast, northwest",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 2, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}, {SpawnFamily::none, 0, nullptr, feral_rat_arrives, 0, ready_feral_rat_here}}},
     .description =
         "The bank broadens near the mill, and the water rushes past a muddy shore. It is a calm\n"
         "spot.\n"},
    {.key = "southeastern clearing",
     .zone = "eastern woods",
     .title = "Eastern Woods - Southeastern Clearing",
     .flags = "yn---",
     .exits = "southeast, northwest",
     .arrivals = {{{SpawnFamily::rats, 2, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "A small clearing of dappled shade, its ground covered in twigs and moss.\n"},
    {.key = "riverfork path",
     .zone = "eastern woods",
     .title = "Eastern Woods - Riverfork Path",
     .flags = "yn---",
     .exits = "southeast, northwest",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "The trail follows the fork where the river splits around a rocky bend. Thorny bushes snag\n"
         "at you.\n"},
    {.key = "deepwood rise",
     .zone = "eastern woods",
     .title = "Eastern Woods - Deepwood Rise",
     .flags = "yn---",
     .exits = "southeast, northwest",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "The path climbs a low rise among ancient, moss-cloaked trees, in a faint mist.\n"},
    {.key = "southeastern riverbend",
     .zone = "eastern woods",
     .title = "Eastern Woods - Southeastern Riverbend",
     .flags = "yn---",
     .exits = "southeast, northwest",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 4, ready_forest_goblin_here}}},
     .description =
         "A sharp bend in the river, with soft, reedy banks and calm, mossy ground.\n"},
    {.key = "bridge approach",
     .zone = "eastern woods",
     .title = "Eastern Woods - Bridge Approach",
     .flags = "yn---",
     .exits = "northwest, bridge",
     .registered = "northwest, east",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 4, ready_forest_rat_here}}},
     .description =
         "The trail reaches an old wooden bridge over the river. It looks rickety, but it is sturdy\n"
         "enough to carry you and any caravans or horses. The trees are dense on this side and thin\n"
         "out beyond.\n",
     .special = bridge_approach_scout},
    {.key = "thornwick bridge",
     .zone = "eastern woods",
     .title = "Eastern Woods - Thornwick Bridge",
     .flags = "yn---",
     .exits = "west, east",
     .description =
         "The bridge is about fifty feet long and twenty feet wide, spanning a rushing river. Its\n"
         "weathered planks creak under your weight, some of them deeply cracked. On the eastern side\n"
         "the trees thin out.\n"},
}};

// Takes the whole table, including the rows that depart from the usual pattern. The trail start,
// rose grove and Thornwick bridge set no arrivals; the trail start adds a describe function and
// the bridge approach a special one. Darkwood thicket alone has the flags yy--- and
// dark_registers_exits, so copying that row for a new room carries both along. Two rows register a
// direction in place of the exit word shown: enter mill and bridge both become east. The unnamed
// namespace gives rows and region internal linkage, which lets the village source use the same two
// names without a clash at link time.
const RoomRegion region{rows};

}  // namespace
