// The rooms of the western woods, where forest rats, feral rats and forest goblins roam.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "locations/thornwick_hooks.h"
#include "world/listing.h"

namespace {

// Lays out the rats' and goblins' woods as constant data: 24 rows, handed as one table to the
// RoomRegion at the end. Exits are bare directions with no destination, so a changed exit must
// also be matched in the room it leads to. The four rows with a climb exit also fill registered,
// with a compass direction in the climb's place: rat hollow shows "climb hole, south" and
// registers "north, south". Hooks such as mossy_bluff_text are stored as function addresses.
// Designated initializers must follow the field order of RoomRow, and a 25th row will not compile
// until the array size is raised.
constexpr std::array<RoomRow, 24> rows{{
    {.key = "twisted trail",
     .zone = "western woods",
     .title = "Western Woods - Twisted Trail",
     .flags = "yn---",
     .exits = "east, west, north",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description =
         "A winding trail leads in at the edge of the woods, and the canopy thickens overhead with\n"
         "every step. Deep claw marks score the trunk of an old tree beside the path, a sign that\n"
         "forest rats are near.\n"},
    {.key = "rat hollow",
     .zone = "western woods",
     .title = "Western Woods - Rat Hollow",
     .inside = 1,
     .flags = "yn---",
     .exits = "climb hole, south",
     .registered = "north, south",
     .arrivals = {{{SpawnFamily::rats, 2, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::rats, 2, spawn_feral_rat, nullptr, 0, nullptr}}},
     .description =
         "The ground dips into a hollow littered with gnawed bones. A cracked hourglass lies against\n"
         "a root, and at the foot of a massive tree a large hole has been dug, ringed by the paw\n"
         "prints of rats. You could climb down into the hole.\n"},
    {.key = "gloomridge path",
     .zone = "western woods",
     .title = "Western Woods - Gloomridge Path",
     .flags = "yn---",
     .exits = "east, northwest, south",
     .arrivals = {{{SpawnFamily::rats, 4, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description =
         "A muddy path climbs a shadowed ridge over old, cracked flagstones. A sour stench drifts\n"
         "down from higher up, a hint that forest goblins live deeper in the woods.\n"},
    {.key = "goblin clearing",
     .zone = "western woods",
     .title = "Western Woods - Goblin Clearing",
     .flags = "yn---",
     .exits = "north",
     .arrivals = {{{SpawnFamily::rats, 2, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description =
         "Crude wooden stakes circle a firepit in this clearing, and a half-buried skeleton lies\n"
         "among the ashes. Scattered bones and scraps are all that remain of past goblin feasts.\n"},
    {.key = "thorned thicket",
     .zone = "western woods",
     .title = "Western Woods - Thorned Thicket",
     .flags = "yn---",
     .exits = "southeast, west, north",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description =
         "Thorny vines twist into a maze over mossy paving stones. Half of a caravan cart's wheel\n"
         "sticks out of the dirt, long forgotten.\n"},
    {.key = "old rat warren",
     .zone = "western woods",
     .title = "Western Woods - Old Rat Warren",
     .flags = "yn---",
     .exits = "south",
     .arrivals = {{{SpawnFamily::rats, 2, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description =
         "An old burrow entrance lies choked with mud and roots. Fresh claw marks scar the earth,\n"
         "and something scurries beneath your feet.\n"},
    {.key = "shadowed grove",
     .zone = "western woods",
     .title = "Western Woods - Shadowed Grove",
     .flags = "yn---",
     .exits = "east, west, south",
     .arrivals = {{{SpawnFamily::rats, 4, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 4, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "A calm grove where a ring of cracked, mossy stones sits among the trees. Goblin laughter\n"
         "carries from somewhere far off, but for now it would make a fine spot to camp.\n"},
    {.key = "goblin trap",
     .zone = "western woods",
     .title = "Western Woods - Goblin Trap",
     .flags = "yn---",
     .exits = "north",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "The path dips into an old goblin pit trap that was sprung long ago and abandoned. Dried\n"
         "blood still stains its stakes, and a snapped chain lies coiled at the bottom.\n"},
    {.key = "deepwood crossing",
     .zone = "western woods",
     .title = "Western Woods - Deepwood Crossing",
     .flags = "yn---",
     .exits = "east, west, north",
     .arrivals = {{{SpawnFamily::rats, 4, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 4, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "The trail splits at a shallow brook that runs from north to south. The bark of the trees\n"
         "is scratched by rats, and goblin cackles drift down from the higher ground.\n"},
    {.key = "ratnest rise",
     .zone = "western woods",
     .title = "Western Woods - Ratnest Rise",
     .flags = "yn---",
     .exits = "south",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::rats, 4, spawn_feral_rat, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "The trees thin out before a rocky {b:outcrop} that rises above a hidden rat nest. Old\n"
         "flagstones form a pattern in the ground, half buried by leaves. The outcrop looks as if it\n"
         "could be climbed.\n"},
    {.key = "rocky outcrop ratnest rise",
     .zone = "western woods",
     .title = "Western Woods - Rocky Outcrop Ratnest Rise",
     .flags = "yn---",
     .exits = "climb outcrop",
     .registered = "southwest",
     .arrivals = {{{SpawnFamily::rats, 2, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::rats, 4, spawn_feral_rat, nullptr, 0, nullptr}}},
     .description =
         "From the top of the {b:outcrop} you look out over the woods. To the west a ruined castle rises\n"
         "from the dense trees, to the east lie the roofs of Thornwick, and to the south the\n"
         "snow-capped mountains.\n"},
    {.key = "goblin ravine",
     .zone = "western woods",
     .title = "Western Woods - Goblin Ravine",
     .flags = "yn---",
     .exits = "east, west",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "A steep, narrow ravine cuts through the woods. Crude goblin carvings cover its walls, and\n"
         "the silence here promises an attack.\n",
     .after_arrivals = goblin_ravine_readiness},
    {.key = "mossy bluff",
     .zone = "western woods",
     .title = "Western Woods - Mossy Bluff",
     .flags = "yn---",
     .exits = "east, west",
     .arrivals = {{{SpawnFamily::rats, 4, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 4, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "A tree-covered bluff rises above the woods, its stones thick with moss.\n",
     .describe = mossy_bluff_text},
    {.key = "hidden glade",
     .zone = "western woods",
     .title = "Western Woods - Hidden Glade",
     .flags = "yn---",
     .exits = "climb decline, north, east",
     .registered = "west, north, east",
     .description =
         "A circle of oaks rings this glade, and in its centre stands a cracked old sundial.\n",
     .describe = hidden_glade_text},
    {.key = "western woods depths",
     .zone = "western woods",
     .title = "Western Woods - Western Woods Depths",
     .flags = "yn---",
     .exits = "climb decline, west",
     .registered = "east, west",
     .description =
         "The dark heart of the woods. Goblin tracks and rat droppings mark the ground, a dull hum\n"
         "comes from something unseen, and a steep incline rises to the east.\n"},
    {.key = "murmur ridge",
     .zone = "western woods",
     .title = "Western Woods - Murmur Ridge",
     .flags = "yn---",
     .exits = "northwest, south, northeast",
     .arrivals = {{{SpawnFamily::goblins, 2, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}, {SpawnFamily::rats, 4, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description =
         "A steep slope runs up through dense, twisted pines, and murmurs seem to move through the\n"
         "branches above you.\n"},
    {.key = "gloompath",
     .zone = "western woods",
     .title = "Western Woods - Gloompath",
     .flags = "yn---",
     .exits = "southwest, east, northwest",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}, {SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description =
         "A narrow path winds between swaying pines. To the southwest it falls towards a ridge, to\n"
         "the east it sinks into a hollow, and to the northwest it climbs towards a crag.\n"},
    {.key = "shadehollow",
     .zone = "western woods",
     .title = "Western Woods - Shadehollow",
     .flags = "yn---",
     .exits = "west, south",
     .arrivals = {{{SpawnFamily::goblins, 2, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}, {SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description =
         "A sunken hollow lies beneath dense pines, and the air here hums with unease.\n"},
    {.key = "duskcrag",
     .zone = "western woods",
     .title = "Western Woods - Duskcrag",
     .flags = "yn---",
     .exits = "southeast, southwest, west",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description =
         "A mossy crag rises among twisted pines, its stone etched with faint scratches.\n"},
    {.key = "veilglade",
     .zone = "western woods",
     .title = "Western Woods - Veilglade",
     .flags = "yn---",
     .exits = "southeast, northeast, north",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}, {SpawnFamily::rats, 2, spawn_feral_rat, nullptr, 0, nullptr}}},
     .description =
         "Mist drifts through this glade, and the soft ground feels unsteady under your feet.\n"},
    {.key = "thorncrag",
     .zone = "western woods",
     .title = "Western Woods - Thorncrag",
     .flags = "yn---",
     .exits = "east, south, northwest",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description =
         "A ridge of thorns and pines, where a weathered gravestone stands half hidden among the\n"
         "brambles.\n"},
    {.key = "mistvale",
     .zone = "western woods",
     .title = "Western Woods - Mistvale",
     .flags = "yn---",
     .exits = "southeast, northwest",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description =
         "Mist fills this vale among twisted pines, muffling every sound.\n"},
    {.key = "shroudrise",
     .zone = "western woods",
     .title = "Western Woods - Shroudrise",
     .flags = "yn---",
     .exits = "southeast, northeast",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description =
         "A low rise of dark, mossy stone. To the northeast the ground drops towards a ravine that\n"
         "leads into the northern woods.\n"},
    {.key = "deephollow",
     .zone = "western woods",
     .title = "Western Woods - Deephollow",
     .flags = "yn---",
     .exits = "north",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, nullptr, 4, ready_feral_rat_here}, {SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description =
         "Moss carpets the floor of this hollow, and low branches half hide a group of four menhir\n"
         "stones standing side by side. Paths seem to lead west and north, but only the way north is\n"
         "clear.\n"},
}};

// Building this object at program start is the only use made of the table, and no other line here
// names region, so deleting it as unused would cut the 24 rooms off. The order of construction
// between source files is not fixed by C++, so start-up code elsewhere must not count on this
// region being built first. The table itself is constexpr and so needs no start-up code: it is
// complete before the constructor reads it, and its static storage lasts for the whole run, which
// keeps views or pointers into it valid.
const RoomRegion region{rows};

}  // namespace
