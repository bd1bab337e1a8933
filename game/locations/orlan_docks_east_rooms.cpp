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
         "The entrance to the busy docks. Salt water and fish, gulls overhead, the creaking of moored ships. Fishermen\n"
         "and sailors unloading cargo and readying their vessels. A maze of wooden piers and walkways. A fish market to\n"
         "the east and a sailors' tavern to the west. Waves breaking on the shore.\n"},
    {.key = "town of orlan - docks gate",
     .zone = "town of orlan",
     .title = "Town of Orlan - Orlan Docks Gate",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south",
     .description =
         "The gate into the docks, with the same sounds and smells and the piers beyond. To the north the gate leads\n"
         "back to the docks entrance.\n"},
    {.key = "town of orlan - docks corner",
     .zone = "town of orlan",
     .title = "Town of Orlan - Orlan Docks Corner",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, southeast, west",
     .description =
         "The corner where the docks' trade meets the open sea. Fishermen and sailors at work. A fish market to the\n"
         "northeast and a tavern to the west. Waves on the shore.\n"},
    {.key = "town of orlan - dock watch tower path",
     .zone = "town of orlan",
     .title = "Town of Orlan - Dock Watch Tower Path",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, south",
     .description =
         "A narrow walkway with wooden railings along the edge of the docks, looking down on the activity below. The\n"
         "path continues south to the dock watch tower.\n"},
    {.key = "town of orlan - dock watch tower",
     .zone = "town of orlan",
     .title = "Town of Orlan - Dock Watch Tower",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, staircase",
     .registered = "north, southeast",
     .description =
         "The base of a tall wooden lookout tower above the docks, from which guards watch the harbour, the docks and\n"
         "the open sea. Gulls and the clatter of ships. A narrow staircase winds up to a small platform at the top.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - docks entrance west",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks Entrance West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, north, east",
     .description =
         "The western entrance of the docks. Ships moored at the piers. Across the water to the southeast a lighthouse\n"
         "with its beacon.\n"},
    {.key = "town of orlan - main jetty",
     .zone = "town of orlan",
     .title = "Town of Orlan - Main Jetty",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east, northeast, south",
     .description =
         "A long wooden jetty reaching into the sea with a wide view of the harbour and its bobbing ships. A large\n"
         "warehouse to the northeast where goods are stored and traded. A tavern to the west.\n"},
    {.key = "town of orlan - main pier north",
     .zone = "town of orlan",
     .title = "Town of Orlan - Main Pier North",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south",
     .description =
         "The northern end of the main pier. A large ship is docked here, sails furled, its crew unloading. The\n"
         "lighthouse to the southeast. The warehouse to the northeast. Tavern sounds to the north.\n"},
    {.key = "town of orlan - main pier south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Main Pier South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, ship",
     .description =
         "The southern end of the main pier beside the same large ship. The lighthouse to the southeast and the\n"
         "warehouse to the northeast.\n"},
    {.key = "town of orlan - river warehouse",
     .zone = "town of orlan",
     .title = "Town of Orlan - River Warehouse",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "southwest, south, warehouse",
     .description =
         "You stand outside the river warehouse, a large weathered wooden building that serves as a storage and trading\n"
         "hub for the docks. A large wooden door, small windows high up. Salt water, aged wood, spices and textiles.\n"
         "Dock workers loading and unloading.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - river warehouse inside",
     .zone = "town of orlan",
     .title = "Town of Orlan - River Warehouse Inside",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "door",
     .registered = "west",
     .description =
         "The dim interior. Rows of shelves laden with crates and barrels of goods from distant lands. Workers and\n"
         "haggling merchants. Large crates stacked against one wall block half the warehouse, more crates behind them,\n"
         "so haphazardly stacked that it looks as if one could climb them.\n"},
    {.key = "town of orlan - river warehouse secret room",
     .zone = "town of orlan - inside warehouse",
     .title = "Town of Orlan - River Warehouse Secret Room",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "door, climb crates",
     .registered = "north, southwest",
     .description =
         "A hidden room behind the crates, lit by a single lantern. Smoke, aged wood, leather and metal. A sturdy table\n"
         "with chairs, covered with maps, ledgers and trinkets. A meeting place for smugglers and members of the rogues\n"
         "guild. Against one wall a blackened wooden door leads deeper into the warehouse.\n"},
}};

const RoomRegion region{rows};

}  // namespace
