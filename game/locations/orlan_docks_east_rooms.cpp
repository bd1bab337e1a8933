// The eastern docks of Orlan: gate, corner, watch tower, jetty, main pier and the river warehouse with its secret room.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

constexpr std::array<RoomRow, 12> rows{{
    {.key = "town of orlan - docks entrance",
     .zone = "town of orlan",
     .title = "Town of Orlan - Orlan Docks Entrance",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, northeast, south",
     .description =
         "You stand at the entrance to the busy docks. The air smells of salt water and fish, gulls circle\n"
         "overhead and moored ships creak against their ropes. Fishermen and sailors unload cargo and ready\n"
         "their vessels among a maze of wooden piers and walkways. A fish market lies to the east and a\n"
         "sailors' tavern to the west, and waves break on the shore.\n"},
    {.key = "town of orlan - docks gate",
     .zone = "town of orlan",
     .title = "Town of Orlan - Orlan Docks Gate",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south",
     .description =
         "The gate into the docks, where the same sounds and smells of the harbour greet you and the piers\n"
         "stretch out beyond. To the north the gate leads back to the docks entrance.\n"},
    {.key = "town of orlan - docks corner",
     .zone = "town of orlan",
     .title = "Town of Orlan - Orlan Docks Corner",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, southeast, west",
     .description =
         "A corner of the docks where the trade of the harbour meets the open sea. Fishermen and sailors are\n"
         "hard at work, a fish market lies to the northeast and a tavern to the west, and waves wash against\n"
         "the shore.\n"},
    {.key = "town of orlan - dock watch tower path",
     .zone = "town of orlan",
     .title = "Town of Orlan - Dock Watch Tower Path",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, south",
     .description =
         "A narrow walkway with wooden railings runs along the edge of the docks, looking down on the bustle\n"
         "below. The path continues south to the dock watch tower.\n"},
    {.key = "town of orlan - dock watch tower",
     .zone = "town of orlan",
     .title = "Town of Orlan - Dock Watch Tower",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, staircase",
     .registered = "north, southeast",
     .description =
         "You stand at the base of a tall wooden lookout tower above the docks, from which the guards watch\n"
         "the harbour, the docks and the open sea. Gulls cry and the clatter of ships fills the air. A narrow\n"
         "staircase winds up to a small platform at the top.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - docks entrance west",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks Entrance West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, north, east",
     .description =
         "The western entrance of the docks, where ships lie moored at the piers. Across the water to the\n"
         "southeast a lighthouse stands with its beacon.\n"},
    {.key = "town of orlan - main jetty",
     .zone = "town of orlan",
     .title = "Town of Orlan - Main Jetty",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east, northeast, south",
     .description =
         "A long wooden jetty reaches out into the sea, with a wide view of the harbour and its bobbing ships.\n"
         "A large warehouse where goods are stored and traded stands to the northeast, and a tavern lies to\n"
         "the west.\n"},
    {.key = "town of orlan - main pier north",
     .zone = "town of orlan",
     .title = "Town of Orlan - Main Pier North",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south",
     .description =
         "The northern end of the main pier. A large ship is docked here with its sails furled while its crew\n"
         "unloads the cargo. The lighthouse stands to the southeast, the warehouse to the northeast, and the\n"
         "sounds of a tavern drift from the north.\n"},
    {.key = "town of orlan - main pier south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Main Pier South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, ship",
     .description =
         "The southern end of the main pier, beside the same large ship. The lighthouse stands to the\n"
         "southeast and the warehouse to the northeast.\n"},
    {.key = "town of orlan - river warehouse",
     .zone = "town of orlan",
     .title = "Town of Orlan - River Warehouse",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "southwest, south, warehouse",
     .description =
         "You stand outside the river warehouse, a large weathered wooden building that serves as a storage\n"
         "and trading hub for the docks. It has a large wooden door and small windows set high up. The air\n"
         "smells of salt water, aged wood, spices and textiles, and dock workers load and unload goods all\n"
         "around.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - river warehouse inside",
     .zone = "town of orlan",
     .title = "Town of Orlan - River Warehouse Inside",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "door",
     .registered = "west",
     .description =
         "The dim interior of the warehouse is filled with rows of shelves laden with crates and barrels of\n"
         "goods from distant lands, and workers and merchants haggle between them. Large crates stacked\n"
         "against one wall block half of the warehouse, with more crates behind them, stacked so haphazardly\n"
         "that it looks as if one could climb them.\n"},
    {.key = "town of orlan - river warehouse secret room",
     .zone = "town of orlan - inside warehouse",
     .title = "Town of Orlan - River Warehouse Secret Room",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "door, climb crates",
     .registered = "north, southwest",
     .description =
         "A hidden room behind the crates, lit by a single lantern. It smells of smoke, aged wood, leather and\n"
         "metal. A sturdy table with chairs is covered with maps, ledgers and trinkets: this is a meeting\n"
         "place for smugglers and members of the rogues guild. Against one wall a blackened wooden door leads\n"
         "deeper into the warehouse.\n"},
}};

const RoomRegion region{rows};

}  // namespace
