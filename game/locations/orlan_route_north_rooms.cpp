// The Orlan caravan route from the Esu south gate to its fork and the branch to the Yarom road.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

// Describes the northern stretch of the caravan road as constant data, one row per room, and
// passes the whole table to a RoomRegion when that object is built. Rows run in walking order from
// the Esu gate southward to the fork at southern expanses, then along the branch that starts at
// eastern vales. A dead-end side room sits directly after the room it opens from. Behaviour is
// attached by naming hook functions in a row: arrivals holds steps, and the gate row also sets
// describe. The file has no control flow of its own beyond that construction.
constexpr std::array<RoomRow, 24> rows{{
    {.key = "orlan caravan route - esu south gate",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - esu south gate",
     .flags = "ynyy-",
     .unread = 'y',
     .respawn_index = 3,
     .jurisdiction = "town of orlan",
     .exits = "northwest, south, gate",
     .registered = "northwest, south, north",
     .arrivals = {{forced_out_step}},
     .description = "The high walls of the trading post of Esu rise to the north, and a large oaken gate is set\n"
                    "in them. Above the walls the central tower of four storeys looks out over the land. To the\n"
                    "south open plains stretch away toward the distant coast, with faint hills in the\n"
                    "southwest. A path follows the walls to the northwest, and the caravan road leads south.\n"
                    "The ground before the gate is trampled hard by the wheels of the caravans that come and\n"
                    "go.\n",
     .describe = gate_room_passage},
    {.key = "orlan caravan route - grassy sweep",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Grassy Sweep",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southeast, east",
     .description = "You see the trail south through endless grass and remains of old campfires. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead north, southeast and east.\n"},
    {.key = "orlan caravan route - eastern meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Eastern Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .description = "You see a broad side meadow to the east and traces of grazing herds. Wildflowers dot the\n"
                    "grass here and there, and the air smells of warm earth. Old ruts in the ground show where\n"
                    "the caravans have passed for years. A light breeze carries the scent of grass and the far\n"
                    "call of a bird. The only way on leads west.\n"},
    {.key = "orlan caravan route - southeastern ridge",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Ridge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, south",
     .description = "The path climbs a low ridge southeast. You see shallow caravan trails. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead northwest and south.\n"},
    {.key = "orlan caravan route - open fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Open Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southwest, west",
     .description = "You see the trail south through open fields and old tent stakes. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. A light breeze carries the scent of grass and the far call\n"
                    "of a bird. Ways lead north, southwest and west.\n"},
    {.key = "orlan caravan route - western clearing",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Western Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east",
     .description = "A side clearing lies to the west. You see hoof prints. You hear a hawk cry. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. The only way on leads east.\n"},
    {.key = "orlan caravan route - southwestern path",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southwestern Path",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, south",
     .description = "You see a mossy winding trail to the southwest, lost caravan straps and crickets. The\n"
                    "grass moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Ways lead northeast and south.\n"},
    {.key = "orlan caravan route - verdant plains",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Verdant Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southeast",
     .description = "You see the trail south through green plains and scraps of trade goods. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead north and southeast.\n"},
    {.key = "orlan caravan route - southeastern slope",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Slope",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, south",
     .description = "You see the path down a slope to the southeast and pebbles of many journeys. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead northwest and south.\n"},
    {.key = "orlan caravan route - boundless plains",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Boundless Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description = "You see the trail to the south, a discarded wineskin and the hills far to the southwest. A\n"
                    "light breeze carries the scent of grass and the far call of a bird. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. Ways lead north and south.\n"},
    {.key = "orlan caravan route - southern expanses",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southern Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south, southeast",
     .description = "You see the road north and south amid vast grassland and faint caravan ruts. The grass\n"
                    "moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Ways lead north, south and southeast.\n"},
    {.key = "orlan caravan route - eastern vales",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Eastern Vales",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east",
     .description = "The road curves southeast through vales. You see a rope coil. You hear a hawk cry. The\n"
                    "ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. Ways lead northwest and east.\n"},
    {.key = "orlan caravan route - eastern tract",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Eastern Tract",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see the road to the east, clover, old pottery shards and sparrows. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead west and east.\n"},
    {.key = "orlan caravan route - southeastern lowlands",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Lowlands",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southeast, west",
     .description = "You see the road east through lowlands, the hills gone and a canvas scrap. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead southeast and west.\n"},
    {.key = "orlan caravan route - southeastern vales",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Vales",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast",
     .description = "You see low hills to the east, sage and a worn leather strap. You hear a fox bark. Old\n"
                    "ruts in the ground show where the caravans have passed for years. A light breeze carries\n"
                    "the scent of grass and the far call of a bird. The grass moves in long waves under the\n"
                    "wind, and the sky is wide above it. Ways lead northwest and southeast.\n"},
    {.key = "orlan caravan route - southeastern moor",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Moor",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast",
     .description = "You see a heather moor and a rusted horseshoe. You hear an owl hoot. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Ways lead northwest and southeast.\n"},
    {.key = "orlan caravan route - lavender fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Lavender Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast, east",
     .description = "You see lavender scent, a broken wagon wheel and starlings. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. Old ruts in the ground show where the caravans have\n"
                    "passed for years. Ways lead northwest, southeast and east.\n"},
    {.key = "orlan caravan route - eastern drift",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Eastern Drift",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .description = "A side branch lies to the east. You see wild mint. You hear a lark song. The grass moves\n"
                    "in long waves under the wind, and the sky is wide above it. Insects hum in the grass, and\n"
                    "now and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. The only way on leads west.\n"},
    {.key = "orlan caravan route - southeastern plateau",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Plateau",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast",
     .description = "You see an open plateau and a rope coil. You hear a distant wolf howl. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Ways lead northwest and southeast.\n"},
    {.key = "orlan caravan route - southeastern meadows",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Meadows",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast",
     .arrivals = {{night_step}},
     .description = "You see a mossy road to the southeast, a broken pottery shard and sparrows. Insects hum in\n"
                    "the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Ways lead northwest and southeast.\n"},
    {.key = "orlan caravan route - southeastern knolls",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Knolls",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast, east",
     .description = "You see the road through knolls and a faded cloth scrap. You hear a hawk cry. A light\n"
                    "breeze carries the scent of grass and the far call of a bird. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. Ways lead northwest, southeast and east.\n"},
    {.key = "orlan caravan route - eastern slopes",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Eastern Slopes",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .arrivals = {{night_step}},
     .description = "Side slopes lie to the east. You see a rusted buckle. You hear a lark song. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. The only way on leads west.\n"},
    {.key = "orlan caravan route - southeastern drift",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Drift",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast",
     .description = "You see the road to the southeast, a weathered rope coil and finches. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Ways lead northwest and southeast.\n"},
    {.key = "orlan caravan route - southeastern tract",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Tract",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast",
     .arrivals = {{night_step}},
     .description = "You see a mossy road to the southeast and a broken lantern. You hear an eagle cry. Insects\n"
                    "hum in the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Ways lead northwest and southeast.\n"},
}};

// Building this object is what passes the rows on, so the table has no effect without it. The rows
// are constexpr and therefore initialised before any run-time constructor, and they live until the
// program ends, so a reference to them stays valid throughout. The unnamed namespace gives rows
// and region internal linkage, which lets the southern table use the same two names without a
// clash at link time. It also means no other source file can refer to them by name, so a static
// library holding this object file needs another way to make the linker include it.
const RoomRegion region{rows};

}  // namespace
