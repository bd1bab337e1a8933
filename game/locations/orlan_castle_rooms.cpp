// The castle of Orlan: forecourt, halls, armoury, barracks, kitchens, gardens, dungeons and the private chambers.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

// Gives the castle's fourteen rooms as constant rows for one RoomRegion. Unlike the wilds and the
// mill, no room here has arrivals; the only behaviour attached is the leave_hiding_in_crowd
// fixture. The exits are mostly named after doors and rooms, so most rows add registered with a
// compass word for them. The upper hallway, for example, pairs "entrance hall, lords quarters,
// ladys chambers" with "south, northeast, northwest".
constexpr std::array<RoomRow, 14> rows{{
    {.key = "town of orlan - castle forecourt",
     .zone = "town of orlan",
     .title = "Town of Orlan - Castle Forecourt",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast, southeast, southwest, castle gate",
     .description = "A grand cobbled space with statues and fountains before the imposing castle. Paths lead\n"
                    "off to the northwest, northeast, southeast and southwest, and the main gate to the south\n"
                    "is watched by sentinels.\n"},
    {.key = "town of orlan - castle entrance hall",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Entrance Hall",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "forecourt, left door, right door, great stairs",
     .registered = "south, west, east, north",
     .description = "A grand hall hung with tapestries, its polished stone walls lit by chandeliers and\n"
                    "torches, and patrolled by guards in gleaming armour. The way back to the forecourt lies at\n"
                    "the front, large doors lead off to either side, and at the back a grand staircase rises to\n"
                    "the private quarters and offices above.\n"},
    {.key = "town of orlan - castle left hallway",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Left Hallway",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "entrance hall, armoury, barracks, downstairs",
     .registered = "east, west, southwest, northwest",
     .description = "A quiet, torch-lit passage. A sturdy door leads to the armoury on the left and another to\n"
                    "the barracks on the right, and at its end a staircase leads down to the dungeons.\n"},
    {.key = "town of orlan - castle right hallway",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Right Hallway",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "entrance hall, great hall, kitchens",
     .registered = "west, east, southeast",
     .description = "A torch-lit passage. A grand door leads to the great hall on the left, and a door to the\n"
                    "kitchens on the right.\n"},
    {.key = "town of orlan - castle armoury",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Armoury",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "hallway",
     .registered = "northeast",
     .description = "A fortified chamber of racks of swords, spears and shields and suits of armour, smelling\n"
                    "of oiled metal and leather.\n"},
    {.key = "town of orlan - castle barracks",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Barracks",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "hallway",
     .registered = "east",
     .description = "The quarters of the soldiers and guards, with rows of sturdy beds and their belongings.\n"},
    {.key = "town of orlan - castle dungeons",
     .zone = "town of orlan - inside castle dungeons",
     .title = "Town of Orlan - Castle Dungeons",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "upstairs",
     .registered = "southeast",
     .description = "A dark, damp prison with rows of iron-barred cells holding their inmates, patrolled by\n"
                    "guards.\n"},
    {.key = "town of orlan - castle dungeon cell",
     .zone = "town of orlan - dungeons",
     .title = "Town of Orlan - Castle Dungeon Cell",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "dungeons",
     .registered = "south",
     .description = "A small, cold stone cell with a heavy iron door, a narrow barred window, a cot and a\n"
                    "bucket.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - castle kitchens",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Kitchens",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "hallway",
     .registered = "northwest",
     .description = "A busy kitchen of pots, pans and cooks, fragrant with herbs and spices, with long laden\n"
                    "tables, hearths and ovens.\n"},
    {.key = "town of orlan - castle great hall",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Great Hall",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "hallway, gardens",
     .registered = "west, north",
     .description = "An opulent hall hung with tapestries and lit by chandeliers. Nobles and guests sit at long\n"
                    "tables laden with roast meats and fresh bread.\n"},
    {.key = "town of orlan - castle gardens",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Gardens",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "great hall",
     .registered = "south",
     .description = "Landscaped gardens of flowers, hedges and stone paths, with benches and fountains.\n"},
    {.key = "town of orlan - castle upper hallway",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Upper Hallway",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "entrance hall, lords quarters, ladys chambers",
     .registered = "south, northeast, northwest",
     .description = "An upper passage. A grand door leads to the lord's quarters on the left and a door to the\n"
                    "lady's chambers on the right. Guards at the top of the stairs let only those with\n"
                    "permission pass, and more doors lie at either end.\n"},
    {.key = "town of orlan - castle lords quarters",
     .zone = "town of orlan - castle room",
     .title = "Town of Orlan - Castle Lords Quarters",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "southwest",
     .description = "The lord's elegant chamber, with a four-poster bed, a large window over the town, a\n"
                    "writing desk and seats.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - castle ladys chambers",
     .zone = "town of orlan - castle room",
     .title = "Town of Orlan - Castle Ladys Chambers",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "southeast",
     .description = "The lady's elegant chamber, with a four-poster bed, a large window and a vanity.\n",
     .fixtures = {leave_hiding_in_crowd}},
}};

// Must stay below rows, since a name has to be declared before it is used. The table is const, so
// anything that changes during play has to be kept outside it.
const RoomRegion region{rows};

}  // namespace
