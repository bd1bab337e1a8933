// Orlan's western quarter: Furby street and inn, Luc street, the west gate, Desiree avenue and the Mystrels tavern.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

// Describes eighteen town rooms as constant data and hands the whole table to a RoomRegion object,
// so the file has no functions of its own. What varies in behaviour comes from the hooks that rows
// name in their fixtures, such as street_alleyway_roll, while the remaining fields are plain text
// and numbers. The table has to come before the region built from it. Both names sit in an unnamed
// namespace, which gives them internal linkage and lets another room file use the same two names
// without a clash at link time.
constexpr std::array<RoomRow, 18> rows{{
    {.key = "town of orlan - furby junction",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Junction",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "south, northeast, west",
     .description = "A busy crossing inside the town walls, full of townsfolk, with gulls calling from the\n"
                    "docks. The entrance to the docks lies to the south, a narrow street leads northeast into\n"
                    "the heart of the town, and the town wall rises to the west.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - furby street west",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Street West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, northwest",
     .description = "A quiet street along the inside of the town wall, the weathered stones close beside you.\n"
                    "Furby junction lies to the east, and the street goes on northwest along the wall.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - furby street northwest",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Street Northwest",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southeast, northwest, inn",
     .description = "A quiet street along the town wall, which rises to the west. Furby street goes on to the\n"
                    "southeast and to the northwest. Against the wall stands a two-storey inn with warm light\n"
                    "in its windows, and cheerful chatter and the clinking of mugs drift from inside.\n",
     .fixtures = {street_alleyway_roll},
     .save_allowed = 1},
    {.key = "town of orlan - furby inn common room",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Inn Common Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, kitchen, upstairs",
     .description = "A cosy common room lit by a roaring fireplace, smelling of hearty food and ale. Patrons\n"
                    "sit at sturdy tables, and a well-stocked bar runs along one wall.\n",
     .fixtures = {mention_clock, leave_hiding_in_crowd},
     .save_allowed = 2},
    {.key = "town of orlan - furby inn hallway",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Inn Hallway",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "bedroom, downstairs, upstairs",
     .description = "A narrow upstairs hallway with wooden panelling and a worn rug, smelling of polish and\n"
                    "fresh linen. The noise of the common room rises from below, and doors lead to the private\n"
                    "bedrooms.\n"},
    {.key = "town of orlan - furby inn normal room",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Inn Normal Room",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "hallway",
     .description = "A cosy upstairs bedroom lit by a bedside lamp, with a comfortable bed of pillows and\n"
                    "quilts, a dresser, a nightstand and a small window onto the street.\n"},
    {.key = "town of orlan - furby inn attic",
     .zone = "town of orlan",
     .title = "Town of Orlan - Furby Inn Attic",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "downstairs",
     .description = "A small attic bedroom lit by a single candle. A modest bed with a thin mattress and a worn\n"
                    "blanket serves travellers on a budget, beside a small wooden chest and a tiny window.\n"},
    {.key = "town of orlan - luc street south end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Luc Street South End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, southeast",
     .description = "The south end of a quiet street along the western town wall, which rises to the west.\n"
                    "Furby street northwest lies to the southeast, and the street goes on to the north. Its\n"
                    "south side lies in sunlight and its north side in shade, and gulls circle overhead.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - luc street south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Luc Street South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south",
     .description = "A quiet street along the town wall. It goes on south along the wall and north into the\n"
                    "town.\n"},
    {.key = "town of orlan - luc street mid",
     .zone = "town of orlan",
     .title = "Town of Orlan - Luc Street Mid",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south",
     .description = "A quiet street along the town wall. Luc street south lies to the south, and the street\n"
                    "goes on north into the town.\n"},
    {.key = "town of orlan - west gate",
     .zone = "town of orlan",
     .title = "Town of Orlan - West Gate",
     .inside = 1,
     .flags = "ynnn-",
     .respawn_index = 5,
     .jurisdiction = "town of orlan",
     .exits = "north, south, east, gate",
     .registered = "north, south, east, west",
     .description = "You stand just inside the town's west gate, at a busy crossing, with the town wall rising\n"
                    "to the west. Luc street mid lies to the south and the street goes on to the north, while\n"
                    "Desiree avenue leads east into the centre. Town guards patrol the gate, and a signpost\n"
                    "nearby points south with 'Inn' written on it.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - luc street north",
     .zone = "town of orlan",
     .title = "Town of Orlan - Luc Street North",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south",
     .description = "A quiet street along the town wall. The crossing at the west gate lies to the south, and\n"
                    "the street goes on to the north.\n"},
    {.key = "town of orlan - luc street north end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Luc Street North End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, west, south",
     .description = "The north end of Luc street, with Luc street north to the south. Bodger lane west end lies\n"
                    "to the northeast towards the inner north wall. To the west stands the Westwall guard\n"
                    "tower, where a guard on top watches the surroundings and the distant western mountains.\n"
                    "Here the wall curves north and east.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - westwall guard tower",
     .zone = "town of orlan",
     .title = "Town of Orlan - Westwall Guard Tower",
     .inside = 1,
     .flags = "ynnn-",
     .exits = "east",
     .description = "You stand outside a sturdy stone lookout tower that rises above the town wall. Luc street\n"
                    "north end lies to the east, and guards patrol the area.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - desiree avenue",
     .zone = "town of orlan",
     .title = "Town of Orlan - Desiree Avenue",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east",
     .description = "A busy avenue through the heart of the town, lined with shops and stalls. The crossing at\n"
                    "the west gate lies to the west and Ophia street west to the east. Beside the avenue a\n"
                    "large sewer grate with slightly rusted but sturdy iron bars is set into the ground.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - ophia street west",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, southeast, west",
     .description = "A busy street of shops and stalls. Desiree avenue lies to the west, and the street goes on\n"
                    "to the northeast and the southeast. To the east the Lord's castle stands in its large\n"
                    "courtyard.\n"},
    {.key = "town of orlan - ophia street northwest",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street Northwest",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast, southeast, southwest, tavern",
     .registered = "northeast, southeast, northwest, southwest, tavern",
     .description = "A busy street of shops and stalls that goes on to the northeast and down to Ophia street\n"
                    "west. The Mystrels tavern stands nearby with its warm glow, and the ancient stone tower of\n"
                    "the mages guild rises to the northwest.\n"},
    {.key = "town of orlan - mystrels tavern common room",
     .zone = "town of orlan",
     .title = "Town of Orlan - Mystrels Tavern Common Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description = "A lively common room lit by a roaring fireplace, smelling of food and ale. Patrons sit at\n"
                    "sturdy tables, and a well-stocked bar runs along one wall.\n",
     .fixtures = {mention_clock, leave_hiding_in_crowd}},
}};

// Building this object is the one step that passes the rows on. Because rows is constexpr it is
// initialized at compile time, so the table is complete before this constructor runs, whatever
// order other source files initialize their own globals in. The rows also have static storage
// duration, so a pointer or reference to them stays valid until the program ends.
const RoomRegion region{rows};

}  // namespace
