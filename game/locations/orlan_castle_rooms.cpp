// The castle of Orlan: forecourt, halls, armoury, barracks, kitchens, gardens, dungeons and the private chambers.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

constexpr std::array<RoomRow, 14> rows{{
    {.key = "town of orlan - castle forecourt",
     .zone = "town of orlan",
     .title = "Town of Orlan - Castle Forecourt",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast, southeast, southwest, castle gate",
     .description =
         "A grand cobbled space with statues and fountains before the imposing castle. Paths to the northwest,\n"
         "northeast, southeast and southwest. The main gate to the south, watched by sentinels.\n"},
    {.key = "town of orlan - castle entrance hall",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Entrance Hall",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "forecourt, left door, right door, great stairs",
     .registered = "south, west, east, north",
     .description =
         "A grand hall with tapestries, polished stone walls, chandeliers and torches, patrolled by guards in gleaming\n"
         "armour. The way back to the forecourt at the front, large doors to either side, a grand staircase at the back\n"
         "to the private quarters and offices above.\n"},
    {.key = "town of orlan - castle left hallway",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Left Hallway",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "entrance hall, armoury, barracks, downstairs",
     .registered = "east, west, southwest, northwest",
     .description =
         "A quiet torch-lit passage. A sturdy door to the armoury on the left, a door to the barracks on the right, and\n"
         "at its end a staircase down to the dungeons.\n"},
    {.key = "town of orlan - castle right hallway",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Right Hallway",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "entrance hall, great hall, kitchens",
     .registered = "west, east, southeast",
     .description =
         "A torch-lit passage. A grand door to the great hall on the left, a door to the kitchens on the right.\n"},
    {.key = "town of orlan - castle armoury",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Armoury",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "hallway",
     .registered = "northeast",
     .description =
         "A fortified chamber of racks of swords, spears and shields and suits of armour, smelling of oiled metal and\n"
         "leather.\n"},
    {.key = "town of orlan - castle barracks",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Barracks",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "hallway",
     .registered = "east",
     .description =
         "The soldiers' and guards' quarters with rows of sturdy beds and their belongings.\n"},
    {.key = "town of orlan - castle dungeons",
     .zone = "town of orlan - inside castle dungeons",
     .title = "Town of Orlan - Castle Dungeons",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "upstairs",
     .registered = "southeast",
     .description =
         "A dark, damp prison with rows of iron-barred cells holding inmates, patrolled by guards.\n"},
    {.key = "town of orlan - castle dungeon cell",
     .zone = "town of orlan - dungeons",
     .title = "Town of Orlan - Castle Dungeon Cell",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "dungeons",
     .registered = "south",
     .description =
         "A small cold stone cell with a heavy iron door, a narrow barred window, a cot and a bucket.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - castle kitchens",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Kitchens",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "hallway",
     .registered = "northwest",
     .description =
         "A busy kitchen of pots, pans and cooks, herbs and spices, long laden tables, hearths and ovens.\n"},
    {.key = "town of orlan - castle great hall",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Great Hall",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "hallway, gardens",
     .registered = "west, north",
     .description =
         "An opulent hall with tapestries, chandeliers and long tables, roast meats and fresh bread, nobles and guests.\n"},
    {.key = "town of orlan - castle gardens",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Gardens",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "great hall",
     .registered = "south",
     .description =
         "Landscaped gardens of flowers, hedges and stone paths with benches and fountains.\n"},
    {.key = "town of orlan - castle upper hallway",
     .zone = "town of orlan - inside castle",
     .title = "Town of Orlan - Castle Upper Hallway",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "entrance hall, lords quarters, ladys chambers",
     .registered = "south, northeast, northwest",
     .description =
         "An upper passage. A grand door to the lord's quarters on the left, a door to the lady's chambers on the right,\n"
         "guards at the top of the stairs who let only those with permission pass, and more doors at either end.\n"},
    {.key = "town of orlan - castle lords quarters",
     .zone = "town of orlan - castle room",
     .title = "Town of Orlan - Castle Lords Quarters",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "southwest",
     .description =
         "The lord's elegant chamber with a four-poster bed, a large window over the town, a writing desk and seats.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - castle ladys chambers",
     .zone = "town of orlan - castle room",
     .title = "Town of Orlan - Castle Ladys Chambers",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "southeast",
     .description =
         "The lady's elegant chamber with a four-poster bed, a large window and a vanity.\n",
     .fixtures = {leave_hiding_in_crowd}},
}};

const RoomRegion region{rows};

}  // namespace
