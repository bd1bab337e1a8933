// The central and western docks of Orlan with Mysti pier and the haven warehouse.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

// Describes nine rooms of the central and western docks, with Mysti pier and the haven warehouse,
// as constant data handed to the region below. The warehouse is two rows, the outside and the
// interior, and the exit word "warehouse" on the outside row is the one the door list in
// orlan_exit_checks.cpp pairs with the same key. Changing either spelling here alone would part
// the room from its door entry. No row here gives a registered list, unlike some rooms of the
// eastern docks, and the haven warehouse is the only one with a fixture, street_alleyway_roll.
constexpr std::array<RoomRow, 9> rows{{
    {.key = "town of orlan - docks central",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks Central",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, northwest, west",
     .description = "The busy central area of the docks. The air smells of salt water and fish, gulls cry and\n"
                    "moored ships creak, while fishermen and sailors unload their cargo among a maze of piers\n"
                    "and walkways. A tavern lies to the northwest and a large warehouse to the east, and the\n"
                    "sound of the waves is never far away.\n"},
    {.key = "town of orlan - docks view point",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks View Point",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, southwest",
     .description = "A scenic point on the docks with the open sea to the south. A lighthouse to the southeast\n"
                    "guides the ships with its beacon. A tavern lies to the northeast, and warehouses stand to\n"
                    "the east and to the west.\n"},
    {.key = "town of orlan - docks west end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks West End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, northeast, west, south",
     .description = "The western end of the docks, where a small pier juts into the open sea. A few boats are\n"
                    "tied up and their crews prepare to sail. A large warehouse stands to the northeast, and\n"
                    "sailors talk of distant shores.\n"},
    {.key = "town of orlan - mysti pier",
     .zone = "town of orlan",
     .title = "Town of Orlan - Mysti Pier",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north",
     .description = "A small wooden pier reaching into the open sea from the western end of the docks. Boats\n"
                    "lie alongside and waves lap at the supports. It is calm here, but for the occasional\n"
                    "sailor boarding or leaving a boat.\n"},
    {.key = "town of orlan - haven warehouse",
     .zone = "town of orlan",
     .title = "Town of Orlan - Haven Warehouse",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "south, southwest, warehouse",
     .description = "The weathered outside of a large storage and trading warehouse, smelling of salt, old\n"
                    "wood, spices and cloth. Workers load and unload goods while merchants haggle. Large crates\n"
                    "stacked haphazardly against one wall block half of the warehouse and look as if they could\n"
                    "be climbed.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - haven warehouse inside",
     .zone = "town of orlan",
     .title = "Town of Orlan - Haven Warehouse Inside",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "door",
     .description = "The dim interior of the warehouse is lit by small windows high up. Rows of shelves are\n"
                    "laden with crates and barrels of goods from distant lands, and workers and merchants\n"
                    "haggle between them.\n"},
    {.key = "town of orlan - docks west viewpoint",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks West Viewpoint",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, west, northeast",
     .description = "A viewpoint on the western stretch of the docks, with the open sea to the south and piers\n"
                    "and walkways all around. A tavern lies to the northwest, a large warehouse to the\n"
                    "northeast and another to the east.\n"},
    {.key = "town of orlan - docks westerly stretch",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks Westerly Stretch",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, west",
     .description = "The westerly stretch of the docks, where fishermen and sailors are at work and piers lead\n"
                    "out to ships and boats. Waves break in the distance.\n"},
    {.key = "town of orlan - docks west entrance",
     .zone = "town of orlan",
     .title = "Town of Orlan - Docks West Entrance",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east",
     .description = "The western entrance of the docks, with the same busy harbour scene spread out before you.\n"
                    "Waves break in the distance.\n"},
}};

// The rows are constexpr, so they exist before any start-up code runs and the region can read them
// whatever the order in which the files of the program are initialised. That order is not fixed
// between files, so this region must not be made to depend on the one of the eastern docks being
// built first. Both files can use the names rows and region because the unnamed namespace keeps
// them apart; moving them out of it would make the two region objects easy to confuse and, if
// given external linkage, clash at link time.
const RoomRegion region{rows};

}  // namespace
