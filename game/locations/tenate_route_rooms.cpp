// The Tenate caravan route from the Esu north gate to the room outside the Tenate south gate.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

// The size must follow the number of rows: one row too many fails to compile, while one too few
// leaves a blank room at the end. Designated initialisers must keep the field order of RoomRow,
// and fields left out take their defaults. Only the two gate rooms set registered, which matches
// exits slot by slot except that "gate" becomes a compass direction: at Esu "north, southwest,
// gate" pairs with "north, southwest, south", at Tenate the last slot is north. In the other rooms
// the closing sentence of the description repeats exits in words, so change both together. An
// arrivals list may hold several hooks, as in rolling expanses.
constexpr std::array<RoomRow, 53> rows{{
    {.key = "tenate caravan route - esu north gate",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Esu North Gate",
     .flags = "ynyy-",
     .unread = 'y',
     .respawn_index = 3,
     .jurisdiction = "town of tenate",
     .exits = "north, southwest, gate",
     .registered = "north, southwest, south",
     .description = "The road leaves the north gate of the trading post of Esu and runs north over low, open\n"
                    "plains. Far to the west a lake shows as a faint shimmer, and small hills rise to the east.\n"
                    "The high walls of Esu stand behind you to the south, and a path follows them southwest.\n"
                    "Caravans come and go here all day, and the ground is churned by their wheels.\n",
     .describe = gate_room_passage},
    {.key = "tenate caravan route - grassy plains",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Grassy Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast, east",
     .description = "You see low grassy plains, the lake hidden, faint hills to the east and animal tracks. Old\n"
                    "ruts in the ground show where the caravans have passed for years. A light breeze carries\n"
                    "the scent of grass and the far call of a bird. The grass moves in long waves under the\n"
                    "wind, and the sky is wide above it. Ways lead south, northeast and east.\n"},
    {.key = "tenate caravan route - eastern grasslands",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Eastern Grasslands",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "A side path leads east into grassland. You see the hills nearer and a main road to the\n"
                    "west. A light breeze carries the scent of grass and the far call of a bird. The grass\n"
                    "moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. Ways lead west and east.\n"},
    {.key = "tenate caravan route - hill base",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Hill Base",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .arrivals = {{night_step}},
     .description = "You see a path's end at the foot of small hills, travellers' ruts and a main road to the\n"
                    "west. The ground is firm underfoot, worn by the wheels and hooves of many caravans.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. The only way on leads west.\n"},
    {.key = "tenate caravan route - northeastern rise",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northeastern Rise",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, north",
     .description = "The road curves northeast uphill. You see the hills clearer to the east. The lake shimmers\n"
                    "to the west. Old ruts in the ground show where the caravans have passed for years. A light\n"
                    "breeze carries the scent of grass and the far call of a bird. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Ways lead southwest and north.\n"},
    {.key = "tenate caravan route - elevated plains",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Elevated Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, north",
     .arrivals = {{night_step}},
     .description = "You see raised plains, the lake in view to the west and sharp hill outlines to the east.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead south and north.\n"},
    {.key = "tenate caravan route - rolling grasslands",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Rolling Grasslands",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northwest",
     .description = "You see a low rolling grassland, the lake hidden and clover on the road. The grass moves\n"
                    "in long waves under the wind, and the sky is wide above it. Insects hum in the grass, and\n"
                    "now and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Ways lead south and northwest.\n"},
    {.key = "tenate caravan route - northwestern turn",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northwestern Turn",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southeast, north",
     .arrivals = {{night_step}},
     .description = "The road bends northwest on higher ground. You see the lake clear to the west. Wildflowers\n"
                    "dot the grass here and there, and the air smells of warm earth. Old ruts in the ground\n"
                    "show where the caravans have passed for years. A light breeze carries the scent of grass\n"
                    "and the far call of a bird. Ways lead southeast and north.\n"},
    {.key = "tenate caravan route - open plains",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Open Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, north, west",
     .arrivals = {{night_step}},
     .description = "You see low open plains, the lake hidden and clover on the road. Old ruts in the ground\n"
                    "show where the caravans have passed for years. A light breeze carries the scent of grass\n"
                    "and the far call of a bird. The grass moves in long waves under the wind, and the sky is\n"
                    "wide above it. Ways lead south, north and west.\n"},
    {.key = "tenate caravan route - western grasslands",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Western Grasslands",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east, west",
     .description = "A side path leads west toward the lake. You see a main road to the east. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead east and west.\n"},
    {.key = "tenate caravan route - lake view",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Lake View",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east",
     .description = "You see a path's end with a clear view of the lake. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels\n"
                    "and hooves of many caravans. Wildflowers dot the grass here and there, and the air smells\n"
                    "of warm earth. The only way on leads east.\n"},
    {.key = "tenate caravan route - northern plains",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northern Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast",
     .arrivals = {{night_step}},
     .description = "You see low northern plains, the lake hidden and ruts in the road. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels\n"
                    "and hooves of many caravans. Ways lead south and northeast.\n"},
    {.key = "tenate caravan route - northeastern slope",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northeastern Slope",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, north",
     .description = "The road curves northeast up a gentle slope. You see the lake faint to the west. Old ruts\n"
                    "in the ground show where the caravans have passed for years. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Ways lead southwest and north.\n"},
    {.key = "tenate caravan route - vast plains",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Vast Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, north",
     .description = "You see wide low plains, the lake hidden and ruts in the road. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead south and north.\n"},
    {.key = "tenate caravan route - northwestern bend",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northwestern Bend",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, north",
     .arrivals = {{night_step}},
     .description = "The road bends northwest on higher ground. You see the lake clear to the west. Wildflowers\n"
                    "dot the grass here and there, and the air smells of warm earth. Old ruts in the ground\n"
                    "show where the caravans have passed for years. A light breeze carries the scent of grass\n"
                    "and the far call of a bird. Ways lead south and north.\n"},
    {.key = "tenate caravan route - boundless plains",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Boundless Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast",
     .description = "You see low plains, the lake hidden and clover on the road. The grass moves in long waves\n"
                    "under the wind, and the sky is wide above it. Insects hum in the grass, and now and then a\n"
                    "bird rises from it and is gone. The ground is firm underfoot, worn by the wheels and\n"
                    "hooves of many caravans. Ways lead south and northeast.\n"},
    {.key = "tenate caravan route - northeastern plains",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northeastern Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, northeast",
     .arrivals = {{night_step}},
     .description = "The road turns northeast on slightly raised ground. You see the hills clear to the east.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead southwest and northeast.\n"},
    {.key = "tenate caravan route - sweeping grasslands",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Sweeping Grasslands",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, northeast, east",
     .description = "You see a low grassland heading to the northeast, the lake hidden and clover on the road.\n"
                    "Insects hum in the grass, and now and then a bird rises from it and is gone. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Ways lead southwest, northeast and east.\n"},
    {.key = "tenate caravan route - eastern meadow",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Eastern Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .description = "A side meadow lies to the east. You see the hills near and a main road to the west.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. The only way on leads west.\n"},
    {.key = "tenate caravan route - open ridge",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Open Ridge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, northeast",
     .arrivals = {{night_step}},
     .description = "You see an open ridge heading to the northeast and the lake clear to the west. A light\n"
                    "breeze carries the scent of grass and the far call of a bird. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. Ways lead southwest and northeast.\n"},
    {.key = "tenate caravan route - gentle slope",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Gentle Slope",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, northeast, west",
     .description = "You see a gentle slope heading to the northeast, the lake faint to the west and clover.\n"
                    "The grass moves in long waves under the wind, and the sky is wide above it. Insects hum in\n"
                    "the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Ways lead southwest, northeast\n"
                    "and west.\n"},
    {.key = "tenate caravan route - western meadow",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Western Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east, west",
     .description = "A side meadow leads west toward the lake. You see a main road to the east. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead east and west.\n"},
    {.key = "tenate caravan route - lake glimpse",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Lake Glimpse",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east",
     .description = "You see a path's end with a clear view of the lake. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. The ground is firm underfoot, worn by the wheels and hooves of\n"
                    "many caravans. The only way on leads east.\n"},
    {.key = "tenate caravan route - boundless ridge",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Boundless Ridge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, northeast",
     .description = "You see the ridge heading to the northeast, the lake faint to the west and sharp hill\n"
                    "outlines. Insects hum in the grass, and now and then a bird rises from it and is gone. The\n"
                    "ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Ways lead southwest and\n"
                    "northeast.\n"},
    {.key = "tenate caravan route - verdant rise",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Verdant Rise",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, northeast",
     .description = "You see a green rise heading to the northeast and the lake hidden. Wildflowers dot the\n"
                    "grass here and there, and the air smells of warm earth. Old ruts in the ground show where\n"
                    "the caravans have passed for years. A light breeze carries the scent of grass and the far\n"
                    "call of a bird. Ways lead southwest and northeast.\n"},
    {.key = "tenate caravan route - rolling ridge",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Rolling Ridge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, northeast",
     .description = "You see a rolling ridge heading to the northeast and the lake faint to the west. The\n"
                    "ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. Ways lead southwest and northeast.\n"},
    {.key = "tenate caravan route - lush plains",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Lush Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, northeast",
     .arrivals = {{night_step}},
     .description = "You see lush low plains, wildflowers and caravan ruts. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Insects hum in the grass, and now and then a bird rises from it and\n"
                    "is gone. Ways lead southwest and northeast.\n"},
    {.key = "tenate caravan route - northeastern creek",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northeastern Creek",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, north, east",
     .description = "You see the road beside a burbling shallow creek, damp earth and the lake faint to the\n"
                    "west. Insects hum in the grass, and now and then a bird rises from it and is gone. The\n"
                    "ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Ways lead southwest, north and\n"
                    "east.\n"},
    {.key = "tenate caravan route - eastern clearing",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Eastern Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west",
     .arrivals = {{night_step}},
     .description = "A side clearing lies to the east. You see the hills near and a main road to the west.\n"
                    "Insects hum in the grass, and now and then a bird rises from it and is gone. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. The only way on leads west.\n"},
    {.key = "tenate caravan route - grassy ridge",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Grassy Ridge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast",
     .description = "You see a grassy ridge heading to the north and the lake faint to the west. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead south and northeast.\n"},
    {.key = "tenate caravan route - northeastern meadow",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northeastern Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, north",
     .arrivals = {{night_step}},
     .description = "Here the road curves northeast across the meadow. You see the lake hidden. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. A light breeze carries the scent of grass and\n"
                    "the far call of a bird. Ways lead southwest and north.\n"},
    {.key = "tenate caravan route - open meadow",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Open Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, north, west",
     .description = "You see an open low meadow, the lake hidden and wildflowers. Old ruts in the ground show\n"
                    "where the caravans have passed for years. A light breeze carries the scent of grass and\n"
                    "the far call of a bird. The grass moves in long waves under the wind, and the sky is wide\n"
                    "above it. Ways lead south, north and west.\n"},
    {.key = "tenate caravan route - western clearing",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Western Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east, west",
     .description = "A side clearing leads west toward the lake. You see a main road to the east. A light\n"
                    "breeze carries the scent of grass and the far call of a bird. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. Ways lead east and west.\n"},
    {.key = "tenate caravan route - lake edge",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Lake Edge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east",
     .arrivals = {{bandit_step}},
     .description = "You see a path's end with a clear view of the lake. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Insects hum in the grass, and now and then a bird rises from it and\n"
                    "is gone. The only way on leads east.\n"},
    {.key = "tenate caravan route - verdant plains",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Verdant Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast",
     .description = "You see green low plains, wildflowers and ruts in the road. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Insects hum in the grass, and now and then a bird rises from\n"
                    "it and is gone. Ways lead south and northeast.\n"},
    {.key = "tenate caravan route - northeastern ridge",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northeastern Ridge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, north",
     .description = "Here the road curves northeast across the ridge. You see the lake faint to the west. The\n"
                    "ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. Ways lead southwest and north.\n"},
    {.key = "tenate caravan route - open expanses",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Open Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast",
     .description = "You see an open low ground and caravan ruts. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Insects hum in the grass, and now and then a bird rises from\n"
                    "it and is gone. The ground is firm underfoot, worn by the wheels and hooves of many\n"
                    "caravans. Ways lead south and northeast.\n"},
    {.key = "tenate caravan route - northeastern expanses",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northeastern Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, north",
     .description = "Here the road curves northeast across the higher ground. You see the lake faint to the\n"
                    "west. Old ruts in the ground show where the caravans have passed for years. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Ways lead southwest and north.\n"},
    {.key = "tenate caravan route - sweeping plains",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Sweeping Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast",
     .description = "You see low plains, wildflowers and ruts in the road. The ground is firm underfoot, worn\n"
                    "by the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and\n"
                    "the air smells of warm earth. Old ruts in the ground show where the caravans have passed\n"
                    "for years. Ways lead south and northeast.\n"},
    {.key = "tenate caravan route - northeastern clearing",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northeastern Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, north",
     .description = "Here the road curves northeast across the clearing. You see the lake faint to the west.\n"
                    "Insects hum in the grass, and now and then a bird rises from it and is gone. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Ways lead southwest and north.\n"},
    {.key = "tenate caravan route - boundless expanses",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Boundless Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast",
     .description = "You see low expanses, the lake hidden and ruts in the road. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. A light breeze carries the scent of grass and the far call\n"
                    "of a bird. Ways lead south and northeast.\n"},
    {.key = "tenate caravan route - verdant expanses",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Verdant Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, southwest",
     .description = "The road crosses lush higher ground where the road curves northeast. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Ways lead northeast and southwest.\n"},
    {.key = "tenate caravan route - grassy expanses",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Grassy Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, northeast",
     .description = "You see a low grassland and caravan ruts. The ground is firm underfoot, worn by the wheels\n"
                    "and hooves of many caravans. Wildflowers dot the grass here and there, and the air smells\n"
                    "of warm earth. Old ruts in the ground show where the caravans have passed for years. Ways\n"
                    "lead southwest and northeast.\n"},
    {.key = "tenate caravan route - northeastern path",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northeastern Path",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, north",
     .arrivals = {{bandit_step}},
     .description = "You see a winding stretch curving to the northeast and the lake faint to the west. The\n"
                    "grass moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Ways lead southwest and north.\n"},
    {.key = "tenate caravan route - wide plains",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Wide Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast",
     .description = "You see wide low plains and ruts in the road. The grass moves in long waves under the\n"
                    "wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. The ground is firm underfoot, worn by the wheels and hooves of\n"
                    "many caravans. Ways lead south and northeast.\n"},
    {.key = "tenate caravan route - northeastern fields",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northeastern Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, north",
     .arrivals = {{night_step}},
     .description = "Here the road curves northeast across the fields. You see the lake faint to the west. A\n"
                    "light breeze carries the scent of grass and the far call of a bird. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. Ways lead southwest and north.\n"},
    {.key = "tenate caravan route - rolling expanses",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Rolling Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast",
     .arrivals = {{night_step, brigand_step}},
     .description = "You see low rolling expanses, wildflowers and ruts in the road. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Insects hum in the grass, and now and then a bird rises from\n"
                    "it and is gone. Ways lead south and northeast.\n"},
    {.key = "tenate caravan route - sweeping expanses",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Sweeping Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, north",
     .arrivals = {{night_step}},
     .description = "Here the road curves northeast across the higher ground. You see wildflowers. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead southwest and north.\n"},
    {.key = "tenate caravan route - distant tenate",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Distant Tenate",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast",
     .arrivals = {{night_step, bandit_step}},
     .description = "You see a faint outline of Tenate's walls far to the north. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Insects hum in the grass, and now and then a bird rises from\n"
                    "it and is gone. Ways lead south and northeast.\n"},
    {.key = "tenate caravan route - tenate approach",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Tenate Approach",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, north",
     .description = "You see Tenate's stone walls clearer to the north. The ground is firm underfoot, worn by\n"
                    "the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the\n"
                    "air smells of warm earth. Old ruts in the ground show where the caravans have passed for\n"
                    "years. Ways lead southwest and north.\n"},
    {.key = "tenate caravan route - nearing tenate",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Nearing Tenate",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast",
     .description = "You see Tenate's walls prominent with their gates in view and frequent ruts. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead south and northeast.\n"},
    {.key = "tenate caravan route - tenate outskirts",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Tenate Outskirts",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, north",
     .description = "Tenate's walls loom close. You see deep ruts of heavy caravan traffic. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead southwest and north.\n"},
    {.key = "tenate caravan route - outside tenate south gate",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Outside Tenate South Gate",
     .flags = "ynny-",
     .unread = 'n',
     .respawn_index = 3,
     .jurisdiction = "town of tenate",
     .exits = "south, east, west, gate",
     .registered = "south, east, west, north",
     .arrivals = {{forced_out_step}},
     .description = "A great gate arch of grey stone stands before you between two guard towers, the walls of\n"
                    "Tenate running away from it on either side. The portcullis is raised, and beyond it heavy\n"
                    "oak doors stand half open. The smells of the town drift out to you: bread, smoke, horses\n"
                    "and leather. Guards in chainmail and tabards of the town watch the road from the towers\n"
                    "and the arch. Through the gate you can see the cobbled main street, busy with people and\n"
                    "carts. The road runs back south toward Esu, and paths follow the walls east and west.\n"
                    "Wagons wait here in a line, their drivers talking while they wait their turn. Banners hang\n"
                    "from the towers and stir in the breeze above the arch. Beggars and hawkers wait by the\n"
                    "road, calling out to every traveller who passes.\n",
     .describe = gate_room_passage},
}};

// Nothing else here names this object, so its effect comes from being constructed with the table
// at program start-up. Because rows is constexpr, it is filled in before any constructor runs at
// start-up, so the region can read it whatever order the source files are initialised in. The
// table also has static storage, so a view of it stays valid for the whole run. The order relative
// to namespace-scope objects in other source files is not fixed, so they should not count on this
// region being built first. Internal linkage keeps both names private to this file.
const RoomRegion region{rows};

}  // namespace
