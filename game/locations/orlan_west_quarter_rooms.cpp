// Orlan's western quarter: Furby street and inn, Luc street, the west gate, Desiree avenue and the Mystrels tavern.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

constexpr std::array<RoomRow, 18> rows{{
    {.key = "town of orlan - furby junction",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Junction",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "south, northeast, west",
     .description =
         "A busy crossing inside the town walls. Townsfolk, gulls calling from the docks. The docks' entrance to the\n"
         "south, a narrow street northeast into the heart of town, the town wall to the west.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - furby street west",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Street West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, northwest",
     .description =
         "A quiet street along the inside of the town wall, the weathered wall close by. Furby junction to the east. The\n"
         "street goes on northwest along the wall.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - furby street northwest",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Street Northwest",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southeast, northwest, inn",
     .description =
         "The quiet street along the wall (the wall to the west). Furby street goes on southeast and northwest. Against\n"
         "the wall stands a two-storey inn with warm light in its windows, cheerful chatter and clinking mugs.\n",
     .fixtures = {street_alleyway_roll},
     .save_allowed = 1},
    {.key = "town of orlan - furby inn common room",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Inn Common Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, kitchen, upstairs",
     .description =
         "A cosy common room lit by a roaring fireplace. Smells of hearty food and ale. Patrons at sturdy tables. A\n"
         "well-stocked bar. ",
     .fixtures = {mention_clock, leave_hiding_in_crowd},
     .save_allowed = 2},
    {.key = "town of orlan - furby inn hallway",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Inn Hallway",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "bedroom, downstairs, upstairs",
     .description =
         "A narrow upstairs hallway with wooden panelling and a worn rug. Smells of polish and fresh linen. The common\n"
         "room's noise from below. Doors to private bedrooms.\n"},
    {.key = "town of orlan - furby inn normal room",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Inn Normal Room",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "hallway",
     .description =
         "A cosy upstairs bedroom lit by a bedside lamp. A comfortable bed with pillows and quilt, a dresser and\n"
         "nightstand, a small window onto the street.\n"},
    {.key = "town of orlan - furby inn attic",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Inn Attic",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "downstairs",
     .description =
         "A small attic bedroom lit by a single candle. A modest bed with a thin mattress and worn blanket for\n"
         "travellers on a budget, a small wooden chest, a tiny window.\n"},
    {.key = "town of orlan - luc street south end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Luc Street South End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, southeast",
     .description =
         "The south end of a quiet street along the western town wall (the wall to the west). Furby street northwest to\n"
         "the southeast, the street going on north. The south side in sunlight, the north in shade. Gulls overhead.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - luc street south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Luc Street South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south",
     .description =
         "The quiet street along the wall. It goes on south along the wall and north into town.\n"},
    {.key = "town of orlan - luc street mid",
     .zone = "town of orlan",
     .title = "Town of Orlan - Luc Street Mid",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south",
     .description =
         "The quiet street along the wall. Luc street south to the south. It goes on north into town.\n"},
    {.key = "town of orlan - west gate",
     .zone = "town of orlan",
     .title = "Town of Orlan - West Gate",
     .inside = 1,
     .flags = "ynnn-",
     .respawn_index = 5,
     .jurisdiction = "town of orlan",
     .exits = "north, south, east, gate",
     .registered = "north, south, east, west",
     .description =
         "Just inside the town's west gate, a busy crossing. The town wall to the west. Luc street mid to the south, the\n"
         "street going on north. Desiree avenue to the east into the centre. Town guards patrol the gate. A signpost\n"
         "nearby points south with 'Inn' written on it.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - luc street north",
     .zone = "town of orlan",
     .title = "Town of Orlan - Luc Street North",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south",
     .description =
         "The quiet street along the wall. The west gate crossing to the south. The street goes on north.\n"},
    {.key = "town of orlan - luc street north end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Luc Street North End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, west, south",
     .description =
         "The north end of Luc street. Luc street north to the south. Bodger lane west end to the northeast towards the\n"
         "inner north wall. The Westwall guard tower to the west with a guard on top watching the surroundings and the\n"
         "distant western mountains. The wall curves north and east.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - westwall guard tower",
     .zone = "town of orlan",
     .title = "Town of Orlan - Westwall Guard Tower",
     .inside = 1,
     .flags = "ynnn-",
     .exits = "east",
     .description =
         "Outside a sturdy stone lookout tower rising above the town wall. Luc street north end to the east. Guards\n"
         "patrol the area.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - desiree avenue",
     .zone = "town of orlan",
     .title = "Town of Orlan - Desiree Avenue",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east",
     .description =
         "A busy avenue through the heart of town lined with shops and stalls. The west gate crossing to the west, Ophia\n"
         "street west to the east. A large sewer grate with slightly rusted but sturdy iron bars set into the ground\n"
         "beside the avenue.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - ophia street west",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, southeast, west",
     .description =
         "A busy street of shops and stalls. Desiree avenue to the west. The street goes on northeast and southeast. The\n"
         "Lord's castle in its large courtyard to the east.\n"},
    {.key = "town of orlan - ophia street northwest",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street Northwest",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast, southeast, southwest, tavern",
     .registered = "northeast, southeast, northwest, southwest, tavern",
     .description =
         "A busy street of shops and stalls. The street goes on northeast and to Ophia street west. The Mystrels tavern\n"
         "nearby with its warm glow. The ancient stone tower of the mages guild to the northwest.\n"},
    {.key = "town of orlan - mystrels tavern common room",
     .zone = "town of orlan",
     .title = "Town of Orlan - Mystrels Tavern Common Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description =
         "A lively common room lit by a roaring fireplace. Smells of food and ale. Patrons at sturdy tables. A well-\n"
         "stocked bar. ",
     .fixtures = {mention_clock, leave_hiding_in_crowd}},
}};

const RoomRegion region{rows};

}  // namespace
