// The rooms of the ruined tower in the northern woods, its ground floor and its dark cellars.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "locations/thornwick_hooks.h"
#include "world/listing.h"

namespace {

// Describes the ruined tower as seven table rows, running from the woods outside through the
// ground floor and four cellars to the deep cellar. Where a way is shown under a word such as
// tower or ladder, the registered list gives a compass direction in its place: the first ladder
// stands for southwest, the one in the fourth cellar for northeast. Goblins and orks may turn up
// outside, ghouls from the ground floor to the second cellar and spectres in the third and fourth;
// the deep cellar has no arrivals but a special hook. The ground floor turns off the exits line
// and uses a describe hook.
constexpr std::array<RoomRow, 7> rows{{
    {.key = "ruintower",
     .zone = "northern woods",
     .title = "Northern Woods - Ruined Tower",
     .inside = 1,
     .flags = "yn---",
     .exits = "northeast, southeast, west, tower",
     .registered = "northeast, southeast, west, east",
     .arrivals = {{{SpawnFamily::goblins, 4, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr},
                   {SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 0, ready_ork_thug_here}}},
     .description = "A crumbling stone tower rises here, choked with vines and scarred with angular etchings. A\n"
                    "dim blue glow seeps from the cracks in its stone, broken masonry lies all around, and the\n"
                    "tower looms over the woods like a sentinel. To the northeast a misty ridge rises, and to\n"
                    "the southeast lies a frost-covered glade.\n"},
    {.key = "ruintower room1",
     .zone = "northern woods - inside ruintower",
     .title = "Inside Ruined Tower",
     .inside = 1,
     .flags = "yn---",
     .exits = "outside",
     .registered = "-",
     .arrivals = {{{SpawnFamily::undead, 4, spawn_ghoul, nullptr, 0, nullptr}}},
     .description = "The ground floor of the tower is a large open space. In one corner the last few steps of a\n"
                    "once lavish circular stair still stand. Half-rotted crates line the walls, a large rotted\n"
                    "rug covers the floor, and broken chairs and stools lie around a table that has fallen on\n"
                    "its side. An obvious exit leads back outside.\n",
     .no_exits_line = true,
     .describe = ruintower_room1_exits},
    {.key = "ruintower cellar1",
     .zone = "northern woods - inside ruintower",
     .title = "Ruined Tower - Cellar",
     .inside = 2,
     .flags = "yy---",
     .exits = "north, ladder",
     .registered = "north, southwest",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_ghoul, nullptr, 0, nullptr}}},
     .description = "Your light falls on four cracked stone walls, ruined furniture and old crates, and a\n"
                    "putrid stench of old death fills the air. A large wooden door stands ajar in the north\n"
                    "wall, and a ladder leans against the south-west wall, up to the hatch.\n"},
    {.key = "ruintower cellar2",
     .zone = "northern woods - inside ruintower",
     .title = "Ruined Tower - Cellar",
     .flags = "yy---",
     .exits = "south, north",
     .registered = "north, south",
     .arrivals = {{{SpawnFamily::undead, 2, spawn_ghoul, nullptr, 0, nullptr}}},
     .description = "A long corridor that was once used for storage. Broken crates and boxes line its walls,\n"
                    "and the smell of rotten food is overpowering. The corridor runs on north into the dark,\n"
                    "and a door leads through the south wall.\n"},
    {.key = "ruintower cellar3",
     .zone = "northern woods - inside ruintower",
     .title = "Ruined Tower - Cellar",
     .flags = "yy---",
     .exits = "south, northwest",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_spectre, spectre_arrives, 0, nullptr}}},
     .description = "The corridor runs south and curves away to the north-west over cracked and broken\n"
                    "flagstones, between walls of broken stone and mud laced with roots. The air is colder\n"
                    "here, your footsteps sound muted, and the darkness presses against your light.\n"},
    {.key = "ruintower cellar4",
     .zone = "northern woods - inside ruintower",
     .title = "Ruined Tower - Cellar",
     .flags = "yy---",
     .exits = "southeast, ladder",
     .registered = "southeast, northeast",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_spectre, spectre_arrives, 3, ready_spectre_here}}},
     .description = "Shadows that seem alive reach out for you. The broken flagstones give way to mud and\n"
                    "water, and roots creep through the cracked walls. At the far wall a hole in the floor\n"
                    "shows the top of a ladder that leads deeper down.\n"},
    {.key = "ruintower deep cellar1",
     .zone = "northern woods - inside ruintower",
     .title = "Ruined Tower - Deep Cellar",
     .flags = "yy---",
     .exits = "ladder",
     .registered = "southwest",
     .description = "A ruin of old flagstones and broken brick walls, with dark roots pushing through the\n"
                    "cracks. Your light sputters against a darkness so heavy that you feel slower and weaker.\n"
                    "The only way out is the ladder back up.\n",
     .special = deep_cellar_vampire,
     .dark_exits = "You can't see and feel heavily drained"},
}};

// Nothing here refers to this object by name; building it is what hands the rows to the room
// model. The rows are constexpr and have static storage, so they are complete before start-up code
// runs and stay valid until the program ends. A row added above must raise the array size, and its
// fields must keep the order in which RoomRow declares them, since designated initialisers may
// skip fields but not reorder them.
const RoomRegion region{rows};

}  // namespace
