// The central and western docks of Orlan with Mysti pier and the haven warehouse.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

constexpr std::array<RoomRow, 9> rows{{
    {.key = "town of orlan - docks central",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks Central",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, northwest, west",
     .description =
         "The busy central area of the docks, the smell of salt water and fish, gulls, creaking moored ships, fishermen\n"
         "and sailors unloading cargo, a maze of piers and walkways. Landmarks: a tavern to the northwest, a large\n"
         "warehouse to the east, the sound of waves.\n"},
    {.key = "town of orlan - docks view point",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks View Point",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, southwest",
     .description =
         "A scenic point on the docks. The open sea to the south, a lighthouse to the southeast whose beacon guides\n"
         "ships. A tavern to the northeast, warehouses to the east and to the west.\n"},
    {.key = "town of orlan - docks west end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks West End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, northeast, west, south",
     .description =
         "The western end of the docks. A small pier juts into the open sea with a few boats tied up and crews preparing\n"
         "to sail. A large warehouse to the northeast. Sailors talk of distant shores.\n"},
    {.key = "town of orlan - mysti pier",
     .zone = "town of orlan",
     .title = "Town of Orlan - Mysti Pier",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north",
     .description =
         "A small wooden pier reaching into the open sea from the western end of the docks. Boats alongside, waves\n"
         "lapping the supports. Calm, with the occasional sailor boarding or leaving a boat.\n"},
    {.key = "town of orlan - haven warehouse",
     .zone = "town of orlan",
     .title = "Town of Orlan - Haven Warehouse",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "south, southwest, warehouse",
     .description =
         "The weathered outside of a large storage and trading warehouse. Smells of salt, old wood, spices and cloth.\n"
         "Workers loading and unloading, merchants haggling. Large crates stacked haphazardly against one wall block\n"
         "half the warehouse and look as if they could be climbed.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - haven warehouse inside",
     .zone = "town of orlan",
     .title = "Town of Orlan - Haven Warehouse Inside",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "door",
     .description =
         "The dim interior lit by small high windows. Rows of shelves laden with crates and barrels of goods from\n"
         "distant lands. Workers and haggling merchants.\n"},
    {.key = "town of orlan - docks west viewpoint",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks West Viewpoint",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, west, northeast",
     .description =
         "A viewpoint on the western stretch of the docks. The open sea to the south. Piers and walkways. A tavern to\n"
         "the northwest, a large warehouse to the northeast and another to the east.\n"},
    {.key = "town of orlan - docks westerly stretch",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks Westerly Stretch",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, west",
     .description =
         "The westerly stretch of the docks with fishermen and sailors at work and piers leading to ships and boats.\n"
         "Waves in the distance.\n"},
    {.key = "town of orlan - docks west entrance",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks West Entrance",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east",
     .description =
         "The western entrance of the docks, with the same busy harbour scene. Waves in the distance.\n"},
}};

const RoomRegion region{rows};

}  // namespace
