// The Orlan caravan route from the open sweep down to the Orlan outskirts.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

// Describes the southern stretch of the caravan road as constant data, from the open sweep below
// the fork down to the edge of Orlan, and passes the table to a RoomRegion when that object is
// built. The rows follow the road southward, with each dead-end side room placed directly after
// the room it opens from. Most rooms are plain text and exits; a few name arrival steps, which is
// the only behaviour attached here. The scenery changes from grassland to sea and sand at coastal
// approach, so row order also carries the sense of nearing the coast.
constexpr std::array<RoomRow, 39> rows{{
    {.key = "orlan caravan route - open sweep",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Open Sweep",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south, southeast",
     .description = "You see a prairie road to the south, an eagle overhead, old cloth scraps and the hills far\n"
                    "to the southwest. Old ruts in the ground show where the caravans have passed for years. A\n"
                    "light breeze carries the scent of grass and the far call of a bird. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Ways lead north, south and\n"
                    "southeast.\n"},
    {.key = "orlan caravan route - southeastern trail",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Trail",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, west, east",
     .description = "You see the narrow stony trail between meadows, a rabbit and cart-wheel ruts. The grass\n"
                    "moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Ways lead northwest, west and east.\n"},
    {.key = "orlan caravan route - eastern clearing",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Eastern Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .description = "You see a quiet clover clearing off the road, a fox and hoof prints. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. The only way on leads west.\n"},
    {.key = "orlan caravan route - grassy fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Grassy Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southwest",
     .description = "The road resumes south. You see starlings, a half-buried lantern and the hills to the\n"
                    "southwest. Insects hum in the grass, and now and then a bird rises from it and is gone.\n"
                    "The ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers\n"
                    "dot the grass here and there, and the air smells of warm earth. Ways lead north and\n"
                    "southwest.\n"},
    {.key = "orlan caravan route - southwestern ridge",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southwestern Ridge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, south, west",
     .description = "You see a low ridge, a broken yoke and a wide grassland view. You hear a distant wolf\n"
                    "howl. The ground is firm underfoot, worn by the wheels and hooves of many caravans.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. Ways lead northeast, south and\n"
                    "west.\n"},
    {.key = "orlan caravan route - western meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Western Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east",
     .description = "A side meadow lies to the west. You see a grazing deer and an old campfire ring. The grass\n"
                    "moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. The only way on leads east.\n"},
    {.key = "orlan caravan route - boundless sweep",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Boundless Sweep",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southeast",
     .description = "You see the road south through meadows and an abandoned satchel. You hear a hawk cry.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead north and southeast.\n"},
    {.key = "orlan caravan route - southeastern fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, south",
     .description = "The road bends southeast. You see an antelope herd and a crooked weathered signpost.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead northwest and south.\n"},
    {.key = "orlan caravan route - verdant sweep",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Verdant Sweep",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description = "You see a mossy road to the south, crickets and a half-buried broken cart axle. Old ruts\n"
                    "in the ground show where the caravans have passed for years. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Ways lead north and south.\n"},
    {.key = "orlan caravan route - southern fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southern Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .arrivals = {{bandit_step, brigand_step}},
     .description = "An owl hoots. You see the road to the south, a discarded caravan rope and low hills to the\n"
                    "southwest. Wildflowers dot the grass here and there, and the air smells of warm earth. Old\n"
                    "ruts in the ground show where the caravans have passed for years. A light breeze carries\n"
                    "the scent of grass and the far call of a bird. Ways lead north and south.\n"},
    {.key = "orlan caravan route - wide sweep",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Wide Sweep",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .arrivals = {{night_step}},
     .description = "You see a wide prairie, sparrows, a discarded iron horseshoe and an unbroken horizon. The\n"
                    "ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. Ways lead north and south.\n"},
    {.key = "orlan caravan route - southeastern meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south, east",
     .arrivals = {{night_step}},
     .description = "The road bends southeast. You see a fox in the grass and pottery shards. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. A light breeze carries the scent of grass and\n"
                    "the far call of a bird. Ways lead north, south and east.\n"},
    {.key = "orlan caravan route - eastern fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Eastern Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .description = "Side fields lie to the east. You see a grazing deer and crisscrossing hoof prints.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. The only way on leads west.\n"},
    {.key = "orlan caravan route - open plains",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Open Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southwest",
     .description = "You see the road south over plains and a crooked signpost. You hear a wolf howl. Old ruts\n"
                    "in the ground show where the caravans have passed for years. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Ways lead north and southwest.\n"},
    {.key = "orlan caravan route - southwestern meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southwestern Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, south, west",
     .description = "The road bends southwest. You see larks and a canvas scrap caught on thorns. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead northeast, south and west.\n"},
    {.key = "orlan caravan route - western plains",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Western Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east",
     .description = "Side plains lie to the west. You see an antelope and a faded campfire ring. Insects hum in\n"
                    "the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. The only way on leads east.\n"},
    {.key = "orlan caravan route - rolling fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Rolling Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southeast",
     .description = "You see the road to the south, an owl, a half-buried cart axle and soft hills to the west.\n"
                    "Old ruts in the ground show where the caravans have passed for years. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Ways lead north and southeast.\n"},
    {.key = "orlan caravan route - southeastern plains",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, south",
     .description = "The road bends southeast. You see horses galloping far off and a discarded rope. Old ruts\n"
                    "in the ground show where the caravans have passed for years. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Ways lead northwest and south.\n"},
    {.key = "orlan caravan route - verdant fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Verdant Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description = "You see a mossy road to the south, crickets and a half-sunken weathered milestone.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead north and south.\n"},
    {.key = "orlan caravan route - boundless meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Boundless Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .arrivals = {{bandit_step}},
     .description = "You see the road south through meadow and an abandoned satchel. You hear a hawk cry. The\n"
                    "ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. Ways lead north and south.\n"},
    {.key = "orlan caravan route - southern meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southern Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .arrivals = {{bandit_step}},
     .description = "You see the road to the south, sparrows and a discarded leather pouch. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Ways lead north and south.\n"},
    {.key = "orlan caravan route - grassy meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Grassy Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southeast, east",
     .arrivals = {{bandit_step, brigand_step}},
     .description = "A fox crosses the path. You see the road to the south and pottery shards. Insects hum in\n"
                    "the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Ways lead north, southeast and east.\n"},
    {.key = "orlan caravan route - eastern prairie",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Eastern Prairie",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .description = "A side prairie lies to the east. You see a grazing deer and crisscrossing hoof prints. The\n"
                    "grass moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. The only way on leads west.\n"},
    {.key = "orlan caravan route - southeastern path",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Path",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, south",
     .description = "The road bends southeast. You see a crooked signpost. You hear a faint wolf howl. Insects\n"
                    "hum in the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Ways lead northwest and south.\n"},
    {.key = "orlan caravan route - open meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Open Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southwest",
     .description = "You see the road to the south, larks, a canvas scrap on thorns and the hills to the west.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead north and southwest.\n"},
    {.key = "orlan caravan route - southwestern prairie",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southwestern Prairie",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, south, west",
     .description = "The road bends southwest. You see an antelope and an old campfire ring. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead northeast, south and west.\n"},
    {.key = "orlan caravan route - soft turf",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Soft Turf",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east",
     .description = "A side clearing lies to the west. You see horses grazing far off and a rope in the grass.\n"
                    "Old ruts in the ground show where the caravans have passed for years. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. The only way on leads east.\n"},
    {.key = "orlan caravan route - rolling meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Rolling Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southeast",
     .description = "You see a mossy road to the south, crickets and a half-buried cart axle. Insects hum in\n"
                    "the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Ways lead north and southeast.\n"},
    {.key = "orlan caravan route - southeastern clearing",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, south",
     .description = "The road bends southeast. You see an owl, an abandoned satchel and the hills to the west.\n"
                    "The ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers\n"
                    "dot the grass here and there, and the air smells of warm earth. Old ruts in the ground\n"
                    "show where the caravans have passed for years. Ways lead northwest and south.\n"},
    {.key = "orlan caravan route - boundless fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Boundless Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description = "You see the road to the south and a half-sunken milestone. You hear a hawk cry.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead north and south.\n"},
    {.key = "orlan caravan route - sweeping plains",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Sweeping Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description = "You see the road to the south, sparrows, an iron horseshoe and the hills and mountains to\n"
                    "the west. Wildflowers dot the grass here and there, and the air smells of warm earth. Old\n"
                    "ruts in the ground show where the caravans have passed for years. A light breeze carries\n"
                    "the scent of grass and the far call of a bird. Ways lead north and south.\n"},
    {.key = "orlan caravan route - southeastern expanses",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south, east",
     .description = "The road bends southeast. You see a fox, pottery shards and low mountains to the\n"
                    "southwest. A light breeze carries the scent of grass and the far call of a bird. The grass\n"
                    "moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. Ways lead north, south and east.\n"},
    {.key = "orlan caravan route - eastern expanses",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Eastern Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .description = "Side meadows lie to the east. You see a grazing deer and an open horizon. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. The only way on leads west.\n"},
    {.key = "orlan caravan route - rolling plains",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Rolling Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description = "You see the road to the south and a crooked signpost. You hear a faint wolf howl.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead north and south.\n"},
    {.key = "orlan caravan route - coastal approach",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Coastal Approach",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description = "You see a first sound of waves from the south and salt in the air. The air tastes of salt,\n"
                    "and the sea glitters to the south. The ground is sandy in places, and tough grass clings\n"
                    "to it against the wind. Gulls wheel overhead, and the sound of the waves never quite\n"
                    "fades. The salt wind comes in off the sea and tugs at your clothes. Ways lead north and\n"
                    "south.\n"},
    {.key = "orlan caravan route - nearing coast",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Nearing Coast",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description = "You see the waves louder, the sea nearer to the south and broken shells. Gulls wheel\n"
                    "overhead, and the sound of the waves never quite fades. The salt wind comes in off the sea\n"
                    "and tugs at your clothes. The air tastes of salt, and the sea glitters to the south. The\n"
                    "ground is sandy in places, and tough grass clings to it against the wind. Ways lead north\n"
                    "and south.\n"},
    {.key = "orlan caravan route - coastal fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Coastal Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southeast",
     .arrivals = {{night_step}},
     .description = "You see the sea now clear to the south, salt air and a discarded anchor. The salt wind\n"
                    "comes in off the sea and tugs at your clothes. The air tastes of salt, and the sea\n"
                    "glitters to the south. The ground is sandy in places, and tough grass clings to it against\n"
                    "the wind. Ways lead north and southeast.\n"},
    {.key = "orlan caravan route - southeastern coast",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Coast",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, south",
     .description = "The road bends southeast. You see driftwood. The sea roars close. The ground is sandy in\n"
                    "places, and tough grass clings to it against the wind. Gulls wheel overhead, and the sound\n"
                    "of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. Ways lead northwest and south.\n"},
    {.key = "orlan caravan route - orlan outskirts",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Orlan Outskirts",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description = "The sea fills the south. You see Orlan's outskirts and an old trade crate. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. A light breeze carries the scent of grass and\n"
                    "the far call of a bird. Ways lead north and south.\n"},
}};

// Hands over all 39 rows in one construction, so a new room needs only a row above and the larger
// array size, with no call to add. This and the northern region are separate objects in separate
// source files, and C++ does not fix the order in which run-time constructors of different files
// run. Code should therefore not count on the northern rooms being handed over before these, even
// though the road reads from north to south.
const RoomRegion region{rows};

}  // namespace
