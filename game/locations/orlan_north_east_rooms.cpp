// The north gate, Bodger lane, Aegons corner, Danyrs and Eastwall lanes, the east gate, the watchers tower and Dingo's.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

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
     .description =
         "You stand inside the north gate of the busy port town. A weathered stone archway bearing the town's emblem.\n"
         "Cobbled streets in all directions, the main thoroughfare south to the town centre, smaller lanes east and\n"
         "west. Merchants calling, horse-drawn carts, townsfolk. Fresh bread and the sea in the air. A blacksmith's\n"
         "forge to the west. Gulls and the harbour to the south. A signpost on a corner points southwest with 'Inn'\n"
         "written on it. ",
     .day = {9, 20},
     .day_text = "The area is alive with merchants setting up their stalls, townsfolk going about their business and carts\nmoving through the gate.\n",
     .night_text = "The area is quieter at night, a few lanterns cast their light on the cobblestones and the footsteps of\nlate wanderers echo through the gate.\n",
     .fixtures = {mention_caravan_sign, show_passenger_caravan, north_gate_unhide}},
    {.key = "town of orlan - bodger lane west end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bodger Lane West End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, southwest",
     .description =
         "The end of Bodger lane west, where the street widens between shops and houses with colourful facades. Flowers\n"
         "and sea breeze. Townsfolk tending shops and chatting on doorsteps. The lane continues east towards the main\n"
         "thoroughfare.\n"},
    {.key = "town of orlan - bodger lane west falls",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bodger Lane West Falls",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east",
     .description =
         "The narrow western end of Bodger lane west between tall ivy-covered buildings. Coffee from a nearby café. A\n"
         "quiet, peaceful terminus. The lane continues east.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - bodger lane west",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bodger Lane West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, west, southeast",
     .description =
         "A narrow cobbled lane of shops and houses with flower boxes and hanging signs. Bread from a bakery. Townsfolk\n"
         "at their routines. To the east it meets the main thoroughfare.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - bodger lane east",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bodger Lane East",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, southwest, east",
     .description =
         "The same kind of lane. To the west it meets the main thoroughfare.\n"},
    {.key = "town of orlan - bodger lane east falls",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bodger Lane East Falls",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east",
     .description =
         "The narrow eastern end of Bodger lane east between ivy-covered buildings. Coffee from a café. Quiet. The lane\n"
         "continues west.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - bodger lane east end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bodger Lane East End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, southeast",
     .description =
         "The end of Bodger lane east, where it widens. Flowers. The lane continues west.\n"},
    {.key = "town of orlan - aegons corner",
     .zone = "town of orlan",
     .title = "Town of Orlan - Aegons Corner",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, east",
     .description =
         "A busy intersection of shops and houses. Bread and sea breeze. Bodger lane east continues northwest, Danyrs\n"
         "lane north leads east towards the town's east wall gate.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - danyrs lane north",
     .zone = "town of orlan",
     .title = "Town of Orlan - Danyrs Lane North",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, southeast",
     .description =
         "A narrow lane of shops. To the west it meets Aegons corner.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - danyrs lane",
     .zone = "town of orlan",
     .title = "Town of Orlan - Danyrs Lane",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, southeast",
     .description =
         "A narrow lane of shops. Danyrs lane north to the northwest, Danyrs lane south to the southeast.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - danyrs lane south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Danyrs Lane South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, southeast, south",
     .description =
         "A lane along the inside of the town walls. Danyrs lane to the northwest.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - eastwall lane",
     .zone = "town of orlan",
     .title = "Town of Orlan - Eastwall Lane",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, south, west",
     .description =
         "A quiet residential street of modest homes and gardens. Residents on their porches. Danyrs lane south to the\n"
         "north, the east gate to the east.\n"},
    {.key = "town of orlan - east gate",
     .zone = "town of orlan",
     .title = "Town of Orlan - East Gate",
     .inside = 1,
     .flags = "ynnn-",
     .respawn_index = 5,
     .jurisdiction = "town of orlan",
     .exits = "northwest, west, south, gate",
     .registered = "northwest, west, south, east",
     .description =
         "You stand inside the east gate, a weathered stone archway with the town's emblem. The thoroughfare west to the\n"
         "centre, the harbour and docks south and southwest. Merchants, carts, townsfolk. Bread and the sea. A\n"
         "blacksmith's forge to the west. A signpost pointing west with 'Inn' written on it. Gulls. ",
     .day = {9, 20},
     .day_text = "The area is alive with merchants setting up their stalls, townsfolk going about their business and carts\nmoving through the gate.\n",
     .night_text = "The area is quieter at night, a few lanterns cast their light on the cobblestones and the footsteps of\nlate wanderers echo through the gate.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - watchers tower",
     .zone = "town of orlan",
     .title = "Town of Orlan - Watchers Tower",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, west, southwest, staircase",
     .registered = "north, west, southwest, southeast",
     .description =
         "The base of a tall stone lookout tower above the surrounding buildings, from which guards watch the town and\n"
         "the countryside. Gulls and the clatter of ships in the harbour. A narrow staircase winds up to a small\n"
         "platform at the top.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - eastwall lane south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Eastwall Lane South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, south, store",
     .description =
         "A quiet residential street with gardens. Eastwall lane to the north. A signpost outside a storefront\n"
         "advertises 'Dingo's General Goods', a shop of supplies for locals and travellers.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - inside dingo's general goods",
     .zone = "town of orlan - inside general store",
     .title = "Town of Orlan - Dingo's General Goods",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "A small, well-stocked, cosy shop on Eastwall lane south. Shelves of provisions and supplies for adventurers.\n"
         "Leather, herbs and coffee from a counter in the corner. The shop is run by Bowran, a friendly and\n"
         "knowledgeable shopkeeper.\n",
     .always = {Person::general_store_assistant}},
}};

const RoomRegion region{rows};

}  // namespace
