// The Orlan caravan route from the open sweep down to the Orlan outskirts.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

constexpr std::array<RoomRow, 39> rows{{
    {.key = "orlan caravan route - open sweep",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Open Sweep",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south, southeast",
     .description =
         "You see prairie road south, eagle overhead, old cloth scraps and the hills far southwest. Old ruts\n"
         "in the ground show where the caravans have passed for years. A light breeze carries the scent of\n"
         "grass and the far call of a bird. Ways lead north, south and southeast.\n"},
    {.key = "orlan caravan route - southeastern trail",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Trail",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, west, east",
     .description =
         "You see the narrow stony trail between meadows, rabbit and cart-wheel ruts. The grass moves in long\n"
         "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and then a\n"
         "bird rises from it and is gone. Ways lead northwest, west and east.\n"},
    {.key = "orlan caravan route - eastern clearing",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Eastern Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .description =
         "You see quiet clover clearing off the road, fox and hoof prints. Insects hum in the grass, and now\n"
         "and then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels and\n"
         "hooves of many caravans. The only way on leads west.\n"},
    {.key = "orlan caravan route - grassy fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Grassy Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southwest",
     .description =
         "The road resumes south. You see starlings, half-buried lantern and the hills southwest. Insects hum\n"
         "in the grass, and now and then a bird rises from it and is gone. The ground is firm underfoot, worn\n"
         "by the wheels and hooves of many caravans. Ways lead north and southwest.\n"},
    {.key = "orlan caravan route - southwestern ridge",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southwestern Ridge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, south, west",
     .description =
         "You see low ridge, distant wolf howl, broken yoke and wide grassland view. The ground is firm\n"
         "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
         "and the air smells of warm earth. Ways lead northeast, south and west.\n"},
    {.key = "orlan caravan route - western meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Western Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east",
     .description =
         "The side meadow west. You see grazing deer and old campfire ring. The grass moves in long waves\n"
         "under the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
         "rises from it and is gone. The only way on leads east.\n"},
    {.key = "orlan caravan route - boundless sweep",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Boundless Sweep",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southeast",
     .description =
         "You see the road south through meadows, hawk cry and abandoned satchel. Wildflowers dot the grass\n"
         "here and there, and the air smells of warm earth. Old ruts in the ground show where the caravans\n"
         "have passed for years. Ways lead north and southeast.\n"},
    {.key = "orlan caravan route - southeastern fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, south",
     .description =
         "The road bends southeast. You see antelope herd and crooked weathered signpost. Wildflowers dot the\n"
         "grass here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
         "caravans have passed for years. Ways lead northwest and south.\n"},
    {.key = "orlan caravan route - verdant sweep",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Verdant Sweep",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description =
         "You see mossy road south, crickets and half-buried broken cart axle. Old ruts in the ground show\n"
         "where the caravans have passed for years. A light breeze carries the scent of grass and the far call\n"
         "of a bird. Ways lead north and south.\n"},
    {.key = "orlan caravan route - southern fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southern Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .arrivals = {{bandit_step, brigand_step}},
     .description =
         "Owl hoots. You see the road south, discarded caravan rope and low hills southwest. Wildflowers dot\n"
         "the grass here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
         "caravans have passed for years. Ways lead north and south.\n"},
    {.key = "orlan caravan route - wide sweep",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Wide Sweep",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .arrivals = {{night_step}},
     .description =
         "You see wide prairie, sparrows, discarded iron horseshoe and unbroken horizon. The ground is firm\n"
         "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
         "and the air smells of warm earth. Ways lead north and south.\n"},
    {.key = "orlan caravan route - southeastern meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south, east",
     .arrivals = {{night_step}},
     .description =
         "The road bends southeast. You see fox in the grass and pottery shards. Wildflowers dot the grass\n"
         "here and there, and the air smells of warm earth. Old ruts in the ground show where the caravans\n"
         "have passed for years. Ways lead north, south and east.\n"},
    {.key = "orlan caravan route - eastern fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Eastern Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .description =
         "The side fields east. You see grazing deer and crisscrossing hoof prints. Wildflowers dot the grass\n"
         "here and there, and the air smells of warm earth. Old ruts in the ground show where the caravans\n"
         "have passed for years. The only way on leads west.\n"},
    {.key = "orlan caravan route - open plains",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Open Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southwest",
     .description =
         "You see the road south over plains, wolf howl and crooked signpost. Old ruts in the ground show\n"
         "where the caravans have passed for years. A light breeze carries the scent of grass and the far call\n"
         "of a bird. Ways lead north and southwest.\n"},
    {.key = "orlan caravan route - southwestern meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southwestern Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, south, west",
     .description =
         "The road bends southwest. You see larks and canvas scrap caught on thorns. Old ruts in the ground\n"
         "show where the caravans have passed for years. A light breeze carries the scent of grass and the far\n"
         "call of a bird. Ways lead northeast, south and west.\n"},
    {.key = "orlan caravan route - western plains",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Western Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east",
     .description =
         "The side plains west. You see antelope and faded campfire ring. Insects hum in the grass, and now\n"
         "and then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels and\n"
         "hooves of many caravans. The only way on leads east.\n"},
    {.key = "orlan caravan route - rolling fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Rolling Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southeast",
     .description =
         "You see the road south, owl, half-buried cart axle and soft hills west. Old ruts in the ground show\n"
         "where the caravans have passed for years. A light breeze carries the scent of grass and the far call\n"
         "of a bird. Ways lead north and southeast.\n"},
    {.key = "orlan caravan route - southeastern plains",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, south",
     .description =
         "The road bends southeast. You see horses galloping far off and discarded rope. Old ruts in the\n"
         "ground show where the caravans have passed for years. A light breeze carries the scent of grass and\n"
         "the far call of a bird. Ways lead northwest and south.\n"},
    {.key = "orlan caravan route - verdant fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Verdant Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description =
         "You see mossy road south, crickets and half-sunken weathered milestone. Wildflowers dot the grass\n"
         "here and there, and the air smells of warm earth. Old ruts in the ground show where the caravans\n"
         "have passed for years. Ways lead north and south.\n"},
    {.key = "orlan caravan route - boundless meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Boundless Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .arrivals = {{bandit_step}},
     .description =
         "You see the road south through meadow, hawk cry and abandoned satchel. The ground is firm underfoot,\n"
         "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the\n"
         "air smells of warm earth. Ways lead north and south.\n"},
    {.key = "orlan caravan route - southern meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southern Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .arrivals = {{bandit_step}},
     .description =
         "You see the road south, sparrows and discarded leather pouch. The grass moves in long waves under\n"
         "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird rises from\n"
         "it and is gone. Ways lead north and south.\n"},
    {.key = "orlan caravan route - grassy meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Grassy Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southeast, east",
     .arrivals = {{bandit_step, brigand_step}},
     .description =
         "Fox crosses the path. You see the road south and pottery shards. Insects hum in the grass, and now\n"
         "and then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels and\n"
         "hooves of many caravans. Ways lead north, southeast and east.\n"},
    {.key = "orlan caravan route - eastern prairie",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Eastern Prairie",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .description =
         "The side prairie east. You see grazing deer and crisscrossing hoof prints. The grass moves in long\n"
         "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and then a\n"
         "bird rises from it and is gone. The only way on leads west.\n"},
    {.key = "orlan caravan route - southeastern path",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Path",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, south",
     .description =
         "The road bends southeast. You see faint wolf howl and crooked signpost. Insects hum in the grass,\n"
         "and now and then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels\n"
         "and hooves of many caravans. Ways lead northwest and south.\n"},
    {.key = "orlan caravan route - open meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Open Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southwest",
     .description =
         "You see the road south, larks, canvas scrap on thorns and the hills west. Wildflowers dot the grass\n"
         "here and there, and the air smells of warm earth. Old ruts in the ground show where the caravans\n"
         "have passed for years. Ways lead north and southwest.\n"},
    {.key = "orlan caravan route - southwestern prairie",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southwestern Prairie",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, south, west",
     .description =
         "The road bends southwest. You see antelope and old campfire ring. The ground is firm underfoot, worn\n"
         "by the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the air\n"
         "smells of warm earth. Ways lead northeast, south and west.\n"},
    {.key = "orlan caravan route - soft turf",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Soft Turf",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east",
     .description =
         "The side clearing west. You see rope in the grass. Horses grazing far off. Old ruts in the ground\n"
         "show where the caravans have passed for years. A light breeze carries the scent of grass and the far\n"
         "call of a bird. The only way on leads east.\n"},
    {.key = "orlan caravan route - rolling meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Rolling Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southeast",
     .description =
         "You see mossy road south, crickets and half-buried cart axle. Insects hum in the grass, and now and\n"
         "then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels and hooves\n"
         "of many caravans. Ways lead north and southeast.\n"},
    {.key = "orlan caravan route - southeastern clearing",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, south",
     .description =
         "The road bends southeast. You see owl, abandoned satchel and the hills west. The ground is firm\n"
         "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
         "and the air smells of warm earth. Ways lead northwest and south.\n"},
    {.key = "orlan caravan route - boundless fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Boundless Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description =
         "You see the road south, hawk cry and half-sunken milestone. Wildflowers dot the grass here and\n"
         "there, and the air smells of warm earth. Old ruts in the ground show where the caravans have passed\n"
         "for years. Ways lead north and south.\n"},
    {.key = "orlan caravan route - sweeping plains",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Sweeping Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description =
         "You see the road south, sparrows, iron horseshoe and the hills and mountains west. Wildflowers dot\n"
         "the grass here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
         "caravans have passed for years. Ways lead north and south.\n"},
    {.key = "orlan caravan route - southeastern expanses",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south, east",
     .description =
         "The road bends southeast. You see fox, pottery shards and low mountains southwest. A light breeze\n"
         "carries the scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
         "and the sky is wide above it. Ways lead north, south and east.\n"},
    {.key = "orlan caravan route - eastern expanses",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Eastern Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .description =
         "The side meadows east. You see grazing deer and open horizon. Old ruts in the ground show where the\n"
         "caravans have passed for years. A light breeze carries the scent of grass and the far call of a\n"
         "bird. The only way on leads west.\n"},
    {.key = "orlan caravan route - rolling plains",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Rolling Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description =
         "You see the road south, faint wolf howl and crooked signpost. Wildflowers dot the grass here and\n"
         "there, and the air smells of warm earth. Old ruts in the ground show where the caravans have passed\n"
         "for years. Ways lead north and south.\n"},
    {.key = "orlan caravan route - coastal approach",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Coastal Approach",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description =
         "First sound of waves from the south. You see salt in the air. The air tastes of salt, and the sea\n"
         "glitters to the south. The ground is sandy in places, and tough grass clings to it against the wind.\n"
         "Ways lead north and south.\n"},
    {.key = "orlan caravan route - nearing coast",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Nearing Coast",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description =
         "You see the waves louder, sea nearer to the south and broken shells. Gulls wheel overhead, and the\n"
         "sound of the waves never quite fades. The salt wind comes in off the sea and tugs at your clothes.\n"
         "Ways lead north and south.\n"},
    {.key = "orlan caravan route - coastal fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Coastal Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southeast",
     .arrivals = {{night_step}},
     .description =
         "You see the sea now clear to the south, salt air and discarded anchor. The salt wind comes in off\n"
         "the sea and tugs at your clothes. The air tastes of salt, and the sea glitters to the south. Ways\n"
         "lead north and southeast.\n"},
    {.key = "orlan caravan route - southeastern coast",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Southeastern Coast",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, south",
     .description =
         "The road bends southeast. You see driftwood. The sea roars close. The ground is sandy in places, and\n"
         "tough grass clings to it against the wind. Gulls wheel overhead, and the sound of the waves never\n"
         "quite fades. Ways lead northwest and south.\n"},
    {.key = "orlan caravan route - orlan outskirts",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Orlan Outskirts",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description =
         "The sea fills the south. You see Orlan's outskirts and old trade crate. Wildflowers dot the grass\n"
         "here and there, and the air smells of warm earth. Old ruts in the ground show where the caravans\n"
         "have passed for years. Ways lead north and south.\n"},
}};

const RoomRegion region{rows};

}  // namespace
