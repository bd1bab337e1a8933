// The Yarom caravan route from the ruined outpost to the eastern vales, its loop and its muddy trail.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

// Holds the 42 rooms of a caravan road with its side branches as constant rows, which a RoomRegion
// takes in at the end. Most rows have no arrivals; seven use the shared night_step entry and
// southeastern vales uses bandit_step, so a change to either constant reaches each room that names
// it. Here an entry is a ready-made object, which is why the braces are one level shallower than
// where its fields are spelled out. The closing sentence of a description repeats the exits in
// words, so exits and prose must be edited together: "west, southeast" reads "Ways lead west and
// southeast."
constexpr std::array<RoomRow, 42> rows{{
    {.key = "yarom caravan route - ruined outpost",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Ruined Outpost",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast",
     .arrivals = {{night_step}},
     .description = "You see the road past a crumbling ruined outpost, ruins to the south and a hawk.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead northwest and southeast.\n"},
    {.key = "yarom caravan route - southeastern vista",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Southeastern Vista",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east",
     .description = "You see an open vista, wildflower hills to the east and a tattered leather strap. The\n"
                    "ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. Ways lead northwest and east.\n"},
    {.key = "yarom caravan route - eastern lowlands",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Lowlands",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "An owl hoots. You see mossy lowlands, heather and a rusted horseshoe. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead west and southeast.\n"},
    {.key = "yarom caravan route - southeastern flats",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Southeastern Flats",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east",
     .arrivals = {{night_step}},
     .description = "You see flats with clover, a broken wagon wheel and a starlings overhead. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead northwest and east.\n"},
    {.key = "yarom caravan route - eastern plains",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast, east",
     .description = "A lark sings. You see the plains with wild mint and a canvas scrap. A light breeze carries\n"
                    "the scent of grass and the far call of a bird. The grass moves in long waves under the\n"
                    "wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead west, southeast and east.\n"},
    {.key = "yarom caravan route - grassy hill",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - grassy hill",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .description = "A side path leads onto a low grassy hill. You see a rusted buckle. A wolf howls. The\n"
                    "ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. The only way on leads west.\n"},
    {.key = "yarom caravan route - southeastern marshes",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Southeastern Marshes",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east",
     .arrivals = {{night_step}},
     .description = "You see marshes smelling of thyme, a weathered rope coil and finches. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Ways lead northwest and east.\n"},
    {.key = "yarom caravan route - eastern knolls",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Knolls",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "An eagle cries. You see knolls with clover and a broken lantern. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. A light breeze carries the scent of grass and the far call\n"
                    "of a bird. Ways lead west and southeast.\n"},
    {.key = "yarom caravan route - eastern moor",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Moor",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east, southeast",
     .arrivals = {{night_step}},
     .description = "Here the road bends southeast across the moor. You see a cloth scrap and a lark. Insects\n"
                    "hum in the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Ways lead northwest, east and southeast.\n"},
    {.key = "yarom caravan route - southeastern ridge",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Southeastern Ridge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest",
     .description = "A side ridge leaves the road here. You see sage, a rusted horseshoe and sparrows. A light\n"
                    "breeze carries the scent of grass and the far call of a bird. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. The only way on leads northwest.\n"},
    {.key = "yarom caravan route - eastern fields",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see the fields with lavender, a pottery shard and a hawk overhead. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead west and east.\n"},
    {.key = "yarom caravan route - eastern steppe",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Steppe",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "You see a steppe, wildflower hills to the east, a worn leather strap and a hawk. Old ruts\n"
                    "in the ground show where the caravans have passed for years. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Ways lead west and southeast.\n"},
    {.key = "yarom caravan route - southeastern vales",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Southeastern Vales",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east",
     .arrivals = {{bandit_step}},
     .description = "An owl hoots. You see vales, heather and a rusted horseshoe. The grass moves in long waves\n"
                    "under the wind, and the sky is wide above it. Insects hum in the grass, and now and then a\n"
                    "bird rises from it and is gone. The ground is firm underfoot, worn by the wheels and\n"
                    "hooves of many caravans. Ways lead northwest and east.\n"},
    {.key = "yarom caravan route - southeastern meadows",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Southeastern Meadows",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast, east",
     .description = "You see meadows with clover, a broken wagon wheel and starlings. A light breeze carries\n"
                    "the scent of grass and the far call of a bird. The grass moves in long waves under the\n"
                    "wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead west, southeast and east.\n"},
    {.key = "yarom caravan route - southeastern slopes",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Southeastern Slopes",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest",
     .description = "Side slopes leave the road here. You see wild mint and a canvas scrap. A lark sings. The\n"
                    "grass moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. The only way on leads northwest.\n"},
    {.key = "yarom caravan route - baelogs trap",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Baelogs Trap",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northwest",
     .description = "This stretch of the road is scarred by an old battle. The grass is trampled flat and torn,\n"
                    "and the air still carries the faint scent of blood. Broken weapons lie half sunk in the\n"
                    "earth, a notched blade here and a splintered spear there, left where they fell. A raven\n"
                    "watches from a broken shaft and croaks once as you pass. Locals call this place Baelogs\n"
                    "Trap, and few linger here. The road goes on to the south, and a way leads back northwest.\n"},
    {.key = "yarom caravan route - arkadians hunt",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Arkadian's Hunt",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, north",
     .description = "This stretch of the road is scarred by an old battle. The grass is trampled flat and torn,\n"
                    "and the air still carries the faint scent of blood. Broken weapons lie half sunk in the\n"
                    "earth, a notched blade here and a splintered spear there, left where they fell. A raven\n"
                    "watches from a broken shaft and croaks once as you pass. Locals call this place Arkadian's\n"
                    "Hunt, and few linger here. The road goes on to the south, and a way leads back north.\n"},
    {.key = "yarom caravan route - fields of the fallen",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Fields of the Fallen",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, north",
     .description = "You see a somber crimson-tinged field strewn with broken weapons and armour. The grass\n"
                    "moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Ways lead southwest and north.\n"},
    {.key = "yarom caravan route - dragons old shrine",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Dragon's Old Shrine",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast",
     .description = "You see a weathered old shrine to a dragon and a waterfall heard to the east. The ground\n"
                    "is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the\n"
                    "grass here and there, and the air smells of warm earth. Old ruts in the ground show where\n"
                    "the caravans have passed for years. Ways lead south and northeast.\n"},
    {.key = "yarom caravan route - dragons ancient statue",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Dragon's Ancient Statue",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, north",
     .description = "You see an ancient weathered statue of a dragon and a distant waterfall. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. A light breeze carries the scent of grass and\n"
                    "the far call of a bird. Ways lead south and north.\n"},
    {.key = "yarom caravan route - fates view",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Fates View",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southeast, north",
     .description = "You see a vantage point over the land and a distant waterfall. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead southeast and north.\n"},
    {.key = "yarom caravan route - eastern tract",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Tract",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, west, east",
     .description = "Here the road bends southeast across the tract. You see lavender and a rusted buckle. The\n"
                    "ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. Ways lead northwest, west and east.\n"},
    {.key = "yarom caravan route - eastern flats",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Flats",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .arrivals = {{night_step}},
     .description = "You see flats, wild thyme, a weathered rope coil and finches. Insects hum in the grass,\n"
                    "and now and then a bird rises from it and is gone. The ground is firm underfoot, worn by\n"
                    "the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the\n"
                    "air smells of warm earth. Ways lead west and southeast.\n"},
    {.key = "yarom caravan route - eastern ridge",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Ridge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east, southeast",
     .arrivals = {{night_step}},
     .description = "Here the road bends southeast across the ridge. You see clover and a broken lantern.\n"
                    "Insects hum in the grass, and now and then a bird rises from it and is gone. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Ways lead northwest, east and southeast.\n"},
    {.key = "yarom caravan route - southeastern knolls",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Southeastern Knolls",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest",
     .description = "Side knolls leave the road here. You see sage, a rusted horseshoe and sparrows. The ground\n"
                    "is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the\n"
                    "grass here and there, and the air smells of warm earth. Old ruts in the ground show where\n"
                    "the caravans have passed for years. The only way on leads northwest.\n"},
    {.key = "yarom caravan route - eastern plateau",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Plateau",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "You see a plateau, lavender, a pottery shard and a hawk. The grass moves in long waves\n"
                    "under the wind, and the sky is wide above it. Insects hum in the grass, and now and then a\n"
                    "bird rises from it and is gone. The ground is firm underfoot, worn by the wheels and\n"
                    "hooves of many caravans. Ways lead west and southeast.\n"},
    {.key = "yarom caravan route - southeastern drift",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Southeastern Drift",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east",
     .arrivals = {{night_step}},
     .description = "Here the road bends southeast across the drift. You see a cloth scrap and a lark. The\n"
                    "grass moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Ways lead northwest and east.\n"},
    {.key = "yarom caravan route - eastern meadow",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "You see the meadow, faint woods beyond the eastern hills and a leather strap. The ground\n"
                    "is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the\n"
                    "grass here and there, and the air smells of warm earth. Old ruts in the ground show where\n"
                    "the caravans have passed for years. Ways lead west and southeast.\n"},
    {.key = "yarom caravan route - southeastern ravine",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Southeastern Ravine",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east",
     .description = "You see a ravine, the woods beyond the hills, a rusted horseshoe and an owl. Insects hum\n"
                    "in the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Ways lead northwest and east.\n"},
    {.key = "yarom caravan route - eastern clearing",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east, southeast",
     .description = "You see a clearing, the woods emerging beyond the hills and a broken wagon wheel. Insects\n"
                    "hum in the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Ways lead west, east and southeast.\n"},
    {.key = "yarom caravan route - eastern glade",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Glade",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .description = "A side glade leaves the road here. You see the woods faint in the distance and a canvas\n"
                    "scrap. Insects hum in the grass, and now and then a bird rises from it and is gone. The\n"
                    "ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. The only way on leads west.\n"},
    {.key = "yarom caravan route - distant farms",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Distant Farms",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east",
     .description = "You see farm outlines faint to the southeast and to the south and a rusted buckle. The\n"
                    "ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. Ways lead northwest and east.\n"},
    {.key = "yarom caravan route - eastern expanses",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "You see the sea first glimpsed to the south and salt in the air. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead west and southeast.\n"},
    {.key = "yarom caravan route - southeastern tract",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Southeastern Tract",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east, southwest",
     .description = "You see a louder sea to the south and Yarom's buildings faint to the southeast. Old ruts\n"
                    "in the ground show where the caravans have passed for years. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Ways lead northwest, east and southwest.\n"},
    {.key = "yarom caravan route - eastern foothills",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Foothills",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "You see the sea shimmering to the south and Yarom's buildings sharper to the southeast. A\n"
                    "light breeze carries the scent of grass and the far call of a bird. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. Ways lead west and southeast.\n"},
    {.key = "yarom caravan route - southeastern lowlands",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Southeastern Lowlands",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east",
     .description = "You see a loud sea to the south and Yarom's thatched roofs to the southeast. The grass\n"
                    "moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Ways lead northwest and east.\n"},
    {.key = "yarom caravan route - eastern vales",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Eastern Vales",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "You see a vivid sea to the south and Yarom's smoking hearths to the southeast. Wildflowers\n"
                    "dot the grass here and there, and the air smells of warm earth. Old ruts in the ground\n"
                    "show where the caravans have passed for years. A light breeze carries the scent of grass\n"
                    "and the far call of a bird. Ways lead west and southeast.\n"},
    {.key = "yarom caravan route - muddy trail",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Muddy Trail",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, southwest",
     .description = "You see a muddy rutted trail to the southwest and a farm faint to the southwest.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead northeast and southwest.\n"},
    {.key = "yarom caravan route - muddy acres",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Muddy Acres",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, southwest",
     .description = "You see a slick trail to the southwest and the farm's barns faintly visible. A light\n"
                    "breeze carries the scent of grass and the far call of a bird. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. Ways lead northeast and southwest.\n"},
    {.key = "yarom caravan route - muddy pasture",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Muddy Pasture",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, southwest",
     .description = "You see deep wagon ruts and the farm's barns and fences clearer. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead northeast and southwest.\n"},
    {.key = "yarom caravan route - muddy farmstead",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Muddy Farmstead",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast",
     .description = "This is the end of the muddy trail. You see barns and crops plain to the southwest.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. The only way on leads northeast.\n"},
    {.key = "yarom caravan route - yarom north entrance",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Yarom North Entrance",
     .flags = "ynyy-",
     .unread = 'y',
     .respawn_index = 6,
     .exits = "south, northeast, west",
     .description = "The cobbled road ends at Yarom's north entrance. You see the sea just to the south. The\n"
                    "ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. Ways lead south, northeast and west.\n"},
}};

// Keys and titles are separate literals, and one cannot be had by lowercasing the other: the key
// "dragons old shrine" drops the apostrophe of "Dragon's Old Shrine", and arkadians hunt does the
// same. Code that looks a room up must therefore use the key exactly as written. The side rooms of
// the road have one exit that leads back, such as southeastern ridge with northwest, which answers
// the southeast of eastern moor. The final row, yarom north entrance, is the only one that sets
// respawn_index, so the other 41 take whatever default RoomRow gives that field.
const RoomRegion region{rows};

}  // namespace
