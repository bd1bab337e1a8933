// The eastern docks of Orlan: gate, corner, watch tower, jetty, main pier and the river warehouse with its secret room.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

// Describes twelve rooms of the eastern docks as one constant table, which the region at the end
// is built from. A row holds only texts, settings and hook names; the conditions on its exits are
// matched elsewhere by key text. "town of orlan - river warehouse" with "warehouse", "town of
// orlan - dock watch tower" with "staircase" and "town of orlan - main pier south" with "ship"
// appear in the lists of orlan_exit_checks.cpp, so a key changed here must change there too. Three
// rows add a registered list beside exits, with as many entries: the tower pairs "north,
// staircase" with "north, southeast".
constexpr std::array<RoomRow, 12> rows{{
    {.key = "town of orlan - docks entrance",
     .zone = "town of orlan",
     .title = "Town of Orlan - Orlan Docks Entrance",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, northeast, south",
     .description = "You stand at the entrance to the busy docks. The air smells of salt water and fish, gulls\n"
                    "circle overhead and moored ships creak against their ropes. Fishermen and sailors unload\n"
                    "cargo and ready their vessels among a maze of wooden piers and walkways. A fish market\n"
                    "lies to the east and a sailors' tavern to the west, and waves break on the shore.\n"},
    {.key = "town of orlan - docks gate",
     .zone = "town of orlan",
     .title = "Town of Orlan - Orlan Docks Gate",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south",
     .description = "The gate into the docks, where the same sounds and smells of the harbour greet you and the\n"
                    "piers stretch out beyond. To the north the gate leads back to the docks entrance.\n"},
    {.key = "town of orlan - docks corner",
     .zone = "town of orlan",
     .title = "Town of Orlan - Orlan Docks Corner",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, southeast, west",
     .description = "A corner of the docks where the trade of the harbour meets the open sea. Fishermen and\n"
                    "sailors are hard at work, a fish market lies to the northeast and a tavern to the west,\n"
                    "and waves wash against the shore.\n"},
    {.key = "town of orlan - dock watch tower path",
     .zone = "town of orlan",
     .title = "Town of Orlan - Dock Watch Tower Path",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, south",
     .description = "A narrow walkway with wooden railings runs along the edge of the docks, looking down on\n"
                    "the bustle below. The path continues south to the dock watch tower.\n"},
    {.key = "town of orlan - dock watch tower",
     .zone = "town of orlan",
     .title = "Town of Orlan - Dock Watch Tower",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, staircase",
     .registered = "north, southeast",
     .description = "You stand at the base of a tall wooden lookout tower above the docks, from which the\n"
                    "guards watch the harbour, the docks and the open sea. Gulls cry and the clatter of ships\n"
                    "fills the air. A narrow staircase winds up to a small platform at the top.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - docks entrance west",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks Entrance West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, north, east",
     .description = "The western entrance of the docks, where ships lie moored at the piers. Across the water\n"
                    "to the southeast a lighthouse stands with its beacon.\n"},
    {.key = "town of orlan - main jetty",
     .zone = "town of orlan",
     .title = "Town of Orlan - Main Jetty",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east, northeast, south",
     .description = "A long wooden jetty reaches out into the sea, with a wide view of the harbour and its\n"
                    "bobbing ships. A large warehouse where goods are stored and traded stands to the\n"
                    "northeast, and a tavern lies to the west.\n"},
    {.key = "town of orlan - main pier north",
     .zone = "town of orlan",
     .title = "Town of Orlan - Main Pier North",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south",
     .description = "The northern end of the main pier. A large ship is docked here with its sails furled while\n"
                    "its crew unloads the cargo. The lighthouse stands to the southeast, the warehouse to the\n"
                    "northeast, and the sounds of a tavern drift from the north.\n"},
    {.key = "town of orlan - main pier south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Main Pier South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, ship",
     .description = "The southern end of the main pier, beside the same large ship. The lighthouse stands to\n"
                    "the southeast and the warehouse to the northeast.\n"},
    {.key = "town of orlan - river warehouse",
     .zone = "town of orlan",
     .title = "Town of Orlan - River Warehouse",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "southwest, south, warehouse",
     .description = "You stand outside the river warehouse, a large weathered wooden building that serves as a\n"
                    "storage and trading hub for the docks. It has a large wooden door and small windows set\n"
                    "high up. The air smells of salt water, aged wood, spices and textiles, and dock workers\n"
                    "load and unload goods all around.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - river warehouse inside",
     .zone = "town of orlan",
     .title = "Town of Orlan - River Warehouse Inside",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "door",
     .registered = "west",
     .description = "The dim interior of the warehouse is filled with rows of shelves laden with crates and\n"
                    "barrels of goods from distant lands, and workers and merchants haggle between them. Large\n"
                    "crates stacked against one wall block half of the warehouse, with more crates behind them,\n"
                    "stacked so haphazardly that it looks as if one could climb them.\n"},
    {.key = "town of orlan - river warehouse secret room",
     .zone = "town of orlan - inside warehouse",
     .title = "Town of Orlan - River Warehouse Secret Room",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "door, climb crates",
     .registered = "north, southwest",
     .description = "A hidden room behind the crates, lit by a single lantern. It smells of smoke, aged wood,\n"
                    "leather and metal. A sturdy table with chairs is covered with maps, ledgers and trinkets:\n"
                    "this is a meeting place for smugglers and members of the rogues guild. Against one wall a\n"
                    "blackened wooden door leads deeper into the warehouse.\n"},
}};

// Built from the whole table, so a room joins the region by being a row above, with no second list
// to keep. The name is local to this file, so the region can reach the rest of the program only
// through what its constructor does at start-up. The table must stay declared before it. The array
// size is written out by hand: a thirteenth row without raising it does not compile, while a size
// larger than the number of rows compiles and adds rows with an empty key.
const RoomRegion region{rows};

}  // namespace
