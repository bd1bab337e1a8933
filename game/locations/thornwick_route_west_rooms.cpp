// The Thornwick caravan route from the edge of the woods past the guard tower to the eastern rise.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

// Rows run roughly west to east, with side branches listed beside the room they leave from. The
// size is written out, so adding or removing a room means changing 44 too: an extra row fails to
// compile, while a missing one leaves a value-initialised row with no key at the end. Designated
// initialisers must follow the field order of RoomRow, so a new field cannot go just anywhere in a
// row. Exits are stated twice, in .exits and in the prose of .description, so change both
// together. The first row also sets .registered, where "west, east" stands against "bridge, east"
// in .exits.
constexpr std::array<RoomRow, 44> rows{{
    {.key = "edge of thornwick woods",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Edge of Thornwick Woods",
     .inside = 1,
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "bridge, east",
     .registered = "west, east",
     .description = "The Thornwick woods thin out behind you, and the trees give way to open grass. To the east\n"
                    "a caravan field spreads out, and beyond it a tall stone tower stands against the sky. West\n"
                    "of you the bridge crosses the river back into the woods. The caravan road begins here and\n"
                    "runs east.\n"},
    {.key = "caravan field thornwick side",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Caravan Field",
     .inside = 1,
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "A wide grassy field where the caravans stop before the road east. Hitching poles stand in\n"
                    "a row along its edge, worn smooth by reins, and a caravan is camped here, its wagons drawn\n"
                    "up around a cold fire pit. The woods lie to the west and the stone tower to the east.\n"},
    {.key = "guard tower thornwick side",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Guard Tower",
     .inside = 1,
     .flags = "ynnn-",
     .unread = 'y',
     .respawn_index = 2,
     .exits = "west, east",
     .description = "A stone tower four storeys high rises beside the road, its narrow windows looking out in\n"
                    "every direction. Armoured {a:guards} stand at its foot, and a sturdy farmyard gate bars\n"
                    "the way east. You can {y:talk to guards} about passing, or go on your way. The caravan\n"
                    "field lies back to the west.\n",
     .special = guard_tower_watch},
    {.key = "near guard tower",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Near Guard Tower",
     .flags = "ynnn-",
     .unread = 'y',
     .respawn_index = 3,
     .exits = "west, east",
     .description = "The paved road starts here, its flagstones running east into the open grassland. Behind\n"
                    "you to the west the {a:guards} lean on the gate below the stone tower, watching the road.\n"
                    "You can {y:talk to guards} about passing back through the gate, or follow the road east.\n",
     .special = guard_tower_watch},
    {.key = "distant woods",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Distant Woods",
     .flags = "--yy-",
     .exits = "west, east, northeast",
     .description = "The woods are a faint line to the west. You see the road east through grassland. A light\n"
                    "breeze carries the scent of grass and the far call of a bird. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. Ways lead west, east and northeast.\n"},
    {.key = "thornwick caravan route - lush grasslands",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Lush Grasslands",
     .flags = "--yy-",
     .exits = "southwest",
     .description = "You see the narrow path northeast through lush grass and crickets. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. The only way on leads southwest.\n"},
    {.key = "open fields",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Open Fields",
     .flags = "-----",
     .exits = "west, east, southeast",
     .description = "You see humming fields, grazing animals and the woods nearly gone. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. Ways lead west, east and southeast.\n"},
    {.key = "southeastern path",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Southeastern Path",
     .flags = "-----",
     .exits = "northwest, south",
     .description = "You see the dirt path southeast through dense grass, birdsong and berries. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead northwest and south.\n"},
    {.key = "grassy plains",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Grassy Plains",
     .flags = "-----",
     .exits = "west, east",
     .description = "You see the heart of the plains, an open sky and bees in wildflowers. Wildflowers dot the\n"
                    "grass here and there, and the air smells of warm earth. Old ruts in the ground show where\n"
                    "the caravans have passed for years. A light breeze carries the scent of grass and the far\n"
                    "call of a bird. Ways lead west and east.\n"},
    {.key = "gentle rise",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Gentle Rise",
     .flags = "-----",
     .exits = "west, east",
     .description = "You see a rise with a wide view and faint hills to the south. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead west and east.\n"},
    {.key = "boundless grasslands",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Boundless Grasslands",
     .flags = "-----",
     .exits = "west, east",
     .description = "You see endless grass and southern hills growing distinct. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Insects hum in the grass, and now and then a bird rises from\n"
                    "it and is gone. Ways lead west and east.\n"},
    {.key = "distant hills",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Distant Hills",
     .flags = "-----",
     .exits = "west, east",
     .description = "You see rugged hills clearly visible to the south. The ground is firm underfoot, worn by\n"
                    "the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the\n"
                    "air smells of warm earth. Old ruts in the ground show where the caravans have passed for\n"
                    "years. Ways lead west and east.\n"},
    {.key = "distant plains",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Distant Plains",
     .flags = "-----",
     .exits = "west, east",
     .description = "You see vast plains and southern hills dusted with trees. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. A light breeze carries the scent of grass and the far call\n"
                    "of a bird. Ways lead west and east.\n"},
    {.key = "northeastern bend",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Northeastern Bend",
     .flags = "-----",
     .exits = "west, northeast",
     .description = "The road bends northeast. You see rugged hills to the south. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. Old ruts in the ground show where the caravans have\n"
                    "passed for years. Ways lead west and northeast.\n"},
    {.key = "looming hills",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Looming Hills",
     .flags = "-----",
     .exits = "southwest, southeast",
     .description = "Rocky hills loom close to the south. The ground is firm underfoot, worn by the wheels and\n"
                    "hooves of many caravans. Wildflowers dot the grass here and there, and the air smells of\n"
                    "warm earth. Old ruts in the ground show where the caravans have passed for years. A light\n"
                    "breeze carries the scent of grass and the far call of a bird. Ways lead southwest and\n"
                    "southeast.\n"},
    {.key = "southeastern branch",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Southeastern Branch",
     .flags = "-----",
     .exits = "northwest, east",
     .description = "You see the path to the southeast and shrubby hills close by. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead northwest and east.\n"},
    {.key = "farther east",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Farther East",
     .flags = "-----",
     .exits = "west, east",
     .description = "The road presses east. The hills rise sharply to the south. Insects hum in the grass, and\n"
                    "now and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the air\n"
                    "smells of warm earth. Ways lead west and east.\n"},
    {.key = "rolling plains",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Rolling Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{night_step}},
     .description = "You see rolling plains, the swamp shimmering far to the north and the hills to the south.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead west and east.\n"},
    {.key = "misty hollow route",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Misty Hollow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east, north",
     .description = "You see a misty hollow, frogs and the swamp fading to the north. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead west, east and north.\n"},
    {.key = "northern meadow",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Northern Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south",
     .arrivals = {{night_step}},
     .description = "You see the meadow path to the north and the swamp barely visible. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels\n"
                    "and hooves of many caravans. The only way on leads south.\n"},
    {.key = "open expanses",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Open Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "Glints of the river replace the swamp to the north. You see open grass. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. Ways lead west and east.\n"},
    {.key = "river glint",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - River Glint",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{night_step}},
     .description = "The road veers northeast. You see the river sparkling to the north. A light breeze carries\n"
                    "the scent of grass and the far call of a bird. The grass moves in long waves under the\n"
                    "wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead west and east.\n"},
    {.key = "shimmering fields",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Shimmering Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{night_step}},
     .description = "You see shimmering grass, the river to the north and the hills closer to the south.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead west and east.\n"},
    {.key = "breezy ridge",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Breezy Ridge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east, south",
     .description = "The river is a silver line to the north. You see a windy ridge. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. A light breeze carries the scent of grass and the far call\n"
                    "of a bird. Ways lead west, east and south.\n"},
    {.key = "southern slope",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Southern Slope",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north",
     .description = "You see the path south to a slope below rocky hills. The ground is firm underfoot, worn by\n"
                    "the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the\n"
                    "air smells of warm earth. Old ruts in the ground show where the caravans have passed for\n"
                    "years. The only way on leads north.\n"},
    {.key = "golden grasses",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Golden Grasses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{night_step}},
     .description = "You see golden sunlit grass, the river to the north and the hills to the south. The ground\n"
                    "is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the\n"
                    "grass here and there, and the air smells of warm earth. Old ruts in the ground show where\n"
                    "the caravans have passed for years. Ways lead west and east.\n"},
    {.key = "winding path",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Winding Path",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "The road winds southeast. You see a waterfowl by the river. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Insects hum in the grass, and now and then a bird rises from\n"
                    "it and is gone. Ways lead west and east.\n"},
    {.key = "broad plains",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Broad Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east, northeast",
     .description = "You see broad plains and large hills to the south. The ground is firm underfoot, worn by\n"
                    "the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the\n"
                    "air smells of warm earth. Old ruts in the ground show where the caravans have passed for\n"
                    "years. Ways lead west, east and northeast.\n"},
    {.key = "northern bank",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Northern Bank",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest",
     .arrivals = {{night_step}},
     .description = "You see a grassy bank beside the river and a fish splashing. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Insects hum in the grass, and now and then a bird rises from\n"
                    "it and is gone. The only way on leads southwest.\n"},
    {.key = "verdant stretch",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Verdant Stretch",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{night_step}},
     .description = "You see lush grass, the river to the north and the hills to the south. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead west and east.\n"},
    {.key = "rocky foothills",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Rocky Foothills",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east, south",
     .description = "The grass gives way to rocky foothills. You see hawks. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the air\n"
                    "smells of warm earth. Ways lead west, east and south.\n"},
    {.key = "southern ridge",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Southern Ridge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description = "You see the path south onto a rocky ridge. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the air\n"
                    "smells of warm earth. Old ruts in the ground show where the caravans have passed for\n"
                    "years. A light breeze carries the scent of grass and the far call of a bird. Ways lead\n"
                    "north and south.\n"},
    {.key = "hill base",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Hill Base",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north",
     .arrivals = {{hill_base_boar_step}},
     .description = "You see the foot of the southern hills and snowy mountains far to the southwest. Insects\n"
                    "hum in the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. The only way on leads north.\n"},
    {.key = "sunlit plains",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Sunlit Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{night_step}},
     .description = "You see sunlit grass, the river to the north and the hills to the south. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead west and east.\n"},
    {.key = "gentle slope",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Gentle Slope",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see a gentle slope, the river to the north and the hills to the south. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead west and east.\n"},
    {.key = "open horizon",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Open Horizon",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east, northeast",
     .arrivals = {{night_step}},
     .description = "The road presses east. You see a bright river to the north. The grass moves in long waves\n"
                    "under the wind, and the sky is wide above it. Insects hum in the grass, and now and then a\n"
                    "bird rises from it and is gone. The ground is firm underfoot, worn by the wheels and\n"
                    "hooves of many caravans. Ways lead west, east and northeast.\n"},
    {.key = "river proximity",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - River Proximity",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest",
     .description = "You see the path northeast close to the river. A light breeze carries the scent of grass\n"
                    "and the far call of a bird. The grass moves in long waves under the wind, and the sky is\n"
                    "wide above it. Insects hum in the grass, and now and then a bird rises from it and is\n"
                    "gone. The only way on leads southwest.\n"},
    {.key = "eastern fields",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Eastern Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see eastern fields, the river to the north and the hills to the south. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead west and east.\n"},
    {.key = "southern bend",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Southern Bend",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "The road curves southeast below rocky hills. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Insects hum in the grass, and now and then a bird rises from\n"
                    "it and is gone. The ground is firm underfoot, worn by the wheels and hooves of many\n"
                    "caravans. Ways lead west and east.\n"},
    {.key = "wide expanses",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Wide Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{night_step}},
     .description = "You see a wide grassland, the river to the north and the hills to the south. Insects hum\n"
                    "in the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Ways lead west and east.\n"},
    {.key = "grassy rise",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Grassy Rise",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east, north",
     .description = "You see a grassy rise, the river to the north and the hills to the south. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. A light breeze carries the scent of grass and\n"
                    "the far call of a bird. Ways lead west, east and north.\n"},
    {.key = "riverbank path",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Riverbank Path",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south",
     .description = "You see the path north to the riverbank. The ground is firm underfoot, worn by the wheels\n"
                    "and hooves of many caravans. Wildflowers dot the grass here and there, and the air smells\n"
                    "of warm earth. Old ruts in the ground show where the caravans have passed for years. A\n"
                    "light breeze carries the scent of grass and the far call of a bird. The only way on leads\n"
                    "south.\n"},
    {.key = "boundless fields",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Boundless Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see boundless fields, the river to the north and the hills to the south. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead west and east.\n"},
    {.key = "eastern rise",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Eastern Rise",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{night_step}},
     .description = "You see an eastern rise, the river to the north and the hills to the south. Insects hum in\n"
                    "the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Ways lead west and east.\n"},
}};

// Constructing this object hands the whole table to RoomRegion, so it has to stay below rows. The
// table is constexpr at namespace scope, which gives it static storage: it is ready before any
// dynamic initialisation starts and lasts until the program ends, so a pointer or view into it
// stays valid for the life of region. Both names sit in the unnamed namespace and have internal
// linkage, so other route files can reuse the names rows and region without a clash. If the
// constructor runs dynamically, its order relative to namespace-scope objects in other translation
// units is not fixed.
const RoomRegion region{rows};

}  // namespace
