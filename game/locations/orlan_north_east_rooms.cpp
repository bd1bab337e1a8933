// The north gate, Bodger lane, Aegons corner, Danyrs and Eastwall lanes, the east gate, the watchers tower and Dingo's.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

// Describes sixteen rooms as constant rows, from one town gate through the lanes to the other gate
// and a shop, then passes them to a RoomRegion object. Most rows are text and exits with at most a
// shared street hook. The two gate rows carry more: respawn and jurisdiction values, and separate
// passages for day and night. The rows do not refer to one another, so the route through the
// quarter exists only in the exit names, which have to agree from one row to the next.
constexpr std::array<RoomRow, 16> rows{{
    {.key = "town of orlan - north gate",
     .zone = "town of orlan",
     .title = "Town of Orlan - North Gate",
     .inside = 1,
     .flags = "ynnn-",
     .respawn_index = 5,
     .jurisdiction = "town of orlan",
     .exits = "southeast, southwest, gate",
     .registered = "southeast, southwest, north",
     .description = "You stand inside the north gate of the busy port town, beneath a weathered stone archway\n"
                    "that bears the town's emblem. Cobbled streets lead off in every direction: the main\n"
                    "thoroughfare runs south towards the town centre, and smaller lanes wind east and west.\n"
                    "Merchants call out their wares, horse-drawn carts rattle past and townsfolk hurry about,\n"
                    "while the smell of fresh bread mixes with the salt of the sea. A blacksmith's forge glows\n"
                    "to the west, gulls cry over the harbour to the south, and on a corner a signpost points\n"
                    "southwest with 'Inn' written on it. ",
     .day = {9, 20},
     .day_text = "The area is alive with merchants setting up their\n"
                 "stalls, townsfolk going about their business and carts moving through the gate.\n",
     .night_text = "The area is quieter at night, a few lanterns cast\n"
                   "their light on the cobblestones and the footsteps of late wanderers echo through the gate.\n",
     .fixtures = {mention_caravan_sign, show_passenger_caravan, north_gate_unhide}},
    {.key = "town of orlan - bodger lane west end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bodger Lane West End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, southwest",
     .description = "Bodger lane west ends here, where the street widens between shops and houses with\n"
                    "colourful facades. Flowers spill from window boxes and a sea breeze carries their scent,\n"
                    "while townsfolk tend their shops and chat on their doorsteps. The lane continues east\n"
                    "towards the main thoroughfare.\n"},
    {.key = "town of orlan - bodger lane west falls",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bodger Lane West Falls",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east",
     .description = "The narrow western end of Bodger lane west runs between tall, ivy-covered buildings. The\n"
                    "smell of coffee drifts from a nearby café, and the lane is quiet and peaceful here. It\n"
                    "continues to the east.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - bodger lane west",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bodger Lane West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, west, southeast",
     .description = "A narrow cobbled lane of shops and houses, with flower boxes under the windows and painted\n"
                    "signs hanging over the doors. The smell of bread drifts from a bakery as townsfolk go\n"
                    "about their daily routines. To the east the lane meets the main thoroughfare.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - bodger lane east",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bodger Lane East",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, southwest, east",
     .description = "A narrow cobbled lane of shops and houses, with flower boxes under the windows and painted\n"
                    "signs hanging over the doors. Townsfolk go about their daily routines. To the west the\n"
                    "lane meets the main thoroughfare.\n"},
    {.key = "town of orlan - bodger lane east falls",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bodger Lane East Falls",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east",
     .description = "The narrow eastern end of Bodger lane east runs between ivy-covered buildings. The smell\n"
                    "of coffee drifts from a café, and the lane is quiet here. It continues to the west.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - bodger lane east end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bodger Lane East End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, southeast",
     .description = "Bodger lane east ends here, where the street widens between the houses. Flowers bloom in\n"
                    "window boxes along the walls. The lane continues to the west.\n"},
    {.key = "town of orlan - aegons corner",
     .zone = "town of orlan",
     .title = "Town of Orlan - Aegons Corner",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, east",
     .description = "A busy intersection surrounded by shops and houses, where the smell of bread mingles with\n"
                    "the sea breeze. Bodger lane east continues to the northwest, and Danyrs lane north leads\n"
                    "east towards the gate in the town's east wall.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - danyrs lane north",
     .zone = "town of orlan",
     .title = "Town of Orlan - Danyrs Lane North",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, southeast",
     .description = "A narrow lane lined with small shops. To the west it meets Aegons corner.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - danyrs lane",
     .zone = "town of orlan",
     .title = "Town of Orlan - Danyrs Lane",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, southeast",
     .description = "A narrow lane lined with small shops and their hanging signs. Danyrs lane north lies to\n"
                    "the northwest and Danyrs lane south to the southeast.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - danyrs lane south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Danyrs Lane South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, southeast, south",
     .description = "A lane running along the inside of the town walls, the old stones rising close beside you.\n"
                    "Danyrs lane lies to the northwest.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - eastwall lane",
     .zone = "town of orlan",
     .title = "Town of Orlan - Eastwall Lane",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, south, west",
     .description = "A quiet residential street of modest homes and small gardens, where residents sit on their\n"
                    "porches and watch the world go by. Danyrs lane south lies to the north, and the east gate\n"
                    "to the east.\n"},
    {.key = "town of orlan - east gate",
     .zone = "town of orlan",
     .title = "Town of Orlan - East Gate",
     .inside = 1,
     .flags = "ynnn-",
     .respawn_index = 5,
     .jurisdiction = "town of orlan",
     .exits = "northwest, west, south, gate",
     .registered = "northwest, west, south, east",
     .description = "You stand inside the east gate of the town, beneath a weathered stone archway that bears\n"
                    "the town's emblem. The thoroughfare runs west towards the centre, and the harbour and\n"
                    "docks lie to the south and southwest. Merchants, carts and townsfolk pass through, and the\n"
                    "smell of fresh bread mixes with the sea air. A blacksmith's forge glows to the west, gulls\n"
                    "wheel overhead, and a signpost points west with 'Inn' written on it. ",
     .day = {9, 20},
     .day_text = "The area is alive\n"
                 "with merchants setting up their stalls, townsfolk going about their business and carts\n"
                 "moving through the gate.\n",
     .night_text = "The area is quieter\n"
                   "at night, a few lanterns cast their light on the cobblestones and the footsteps of late\n"
                   "wanderers echo through the gate.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - watchers tower",
     .zone = "town of orlan",
     .title = "Town of Orlan - Watchers Tower",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, west, southwest, staircase",
     .registered = "north, west, southwest, southeast",
     .description = "You stand at the base of a tall stone lookout tower that rises above the surrounding\n"
                    "buildings, from which the guards watch over the town and the countryside beyond. Gulls cry\n"
                    "and the clatter of ships drifts up from the harbour. A narrow staircase winds up the tower\n"
                    "to a small platform at the top.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - eastwall lane south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Eastwall Lane South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, south, store",
     .description = "A quiet residential street of homes with small, well-kept gardens. Eastwall lane lies to\n"
                    "the north. A signpost outside a storefront advertises 'Dingo's General Goods', a shop of\n"
                    "supplies for locals and travellers alike.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - inside dingo's general goods",
     .zone = "town of orlan - inside general store",
     .title = "Town of Orlan - Dingo's General Goods",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description = "A small, well-stocked and cosy shop on Eastwall lane south. Its shelves are full of\n"
                    "provisions and supplies for adventurers, and the smells of leather, herbs and coffee drift\n"
                    "from a counter in the corner. The shop is run by Bowran, a friendly and knowledgeable\n"
                    "shopkeeper.\n",
     .always = {Person::general_store_assistant}},
}};

// Construction order between namespace-scope objects in different source files is not fixed by the
// language, so nothing should count on this region being built before or after another one.
// Reading rows is fine in either case, since a constexpr table needs no start-up code of its own.
const RoomRegion region{rows};

}  // namespace
