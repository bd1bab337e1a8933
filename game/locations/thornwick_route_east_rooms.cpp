// The Thornwick caravan route from the rolling meadow to the Esu west gate.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

// Holds the rooms of the caravan route as plain data, one row for each, which the region object at
// the end takes up. Most rows are fixed text with exits; some add arrival steps, and these may be
// combined or repeated, as in the southeastern curve with two bandit steps. The vast meadow has no
// fixed description and builds its title and text by functions. The west gate prints "gate" but
// registers "east", and has both a description and a function. The array size must match: a
// surplus row does not compile, while a missing one leaves an empty row at the end.
constexpr std::array<RoomRow, 46> rows{{
    {.key = "thornwick caravan route - rolling meadow",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Rolling Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "You see the paved road east through a flowery meadow and old wagon ruts in the flagstones.\n"
                    "The grass moves in long waves under the wind, and the sky is wide above it. Insects hum in\n"
                    "the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Ways lead west and southeast.\n"},
    {.key = "thornwick caravan route - lush clearing",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Lush Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south",
     .description = "You see a clearing north of the road behind tall grass and old caravan fire scars. A light\n"
                    "breeze carries the scent of grass and the far call of a bird. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. The only way on leads south.\n"},
    {.key = "thornwick caravan route - vast meadow",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Vast Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast",
     .arrivals = {{meadow_night_step}},
     .state = vast_meadow_roll,
     .describe = vast_meadow_text,
     .title_for = vast_meadow_title},
    {.key = "thornwick caravan route - northeastern turn",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Northeastern Turn",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, northeast",
     .description = "The road curves northeast between empty horizons. The grass moves in long waves under the\n"
                    "wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. The ground is firm underfoot, worn by the wheels and hooves of\n"
                    "many caravans. Ways lead northwest and northeast.\n"},
    {.key = "thornwick caravan route - golden clearing",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Golden Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, east, south",
     .description = "The road resumes east through a golden clearing. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. Old ruts in the ground show where the caravans have\n"
                    "passed for years. A light breeze carries the scent of grass and the far call of a bird.\n"
                    "Ways lead southwest, east and south.\n"},
    {.key = "thornwick caravan route - southern field",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Southern Field",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description = "A side path leads south into a wide field. You see a main road to the north. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead north and south.\n"},
    {.key = "thornwick caravan route - open patch",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Open Patch",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north",
     .arrivals = {{night_step}},
     .description = "This is the end of the southern path among flowers and butterflies. Wildflowers dot the\n"
                    "grass here and there, and the air smells of warm earth. Old ruts in the ground show where\n"
                    "the caravans have passed for years. A light breeze carries the scent of grass and the far\n"
                    "call of a bird. The only way on leads north.\n"},
    {.key = "thornwick caravan route - boundless clearing",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Boundless Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .arrivals = {{night_step}},
     .description = "The road presses east through endless grassland. You see hoofprints. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Ways lead west and southeast.\n"},
    {.key = "thornwick caravan route - southeastern turn",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Southeastern Turn",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east",
     .description = "The road curves southeast between empty horizons. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels\n"
                    "and hooves of many caravans. Wildflowers dot the grass here and there, and the air smells\n"
                    "of warm earth. Ways lead northwest and east.\n"},
    {.key = "thornwick caravan route - verdant patch",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Verdant Patch",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "The road resumes east through lush grass and flowers. The ground is firm underfoot, worn\n"
                    "by the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and\n"
                    "the air smells of warm earth. Old ruts in the ground show where the caravans have passed\n"
                    "for years. Ways lead west and east.\n"},
    {.key = "thornwick caravan route - northern patch",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Northern Patch",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south",
     .description = "A side path leads north into a lush patch. You see animal tracks. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels\n"
                    "and hooves of many caravans. The only way on leads south.\n"},
    {.key = "thornwick caravan route - grassy field",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Grassy Field",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{night_step}},
     .description = "The road presses east through a grassy field. You see hoofprints. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead west and east.\n"},
    {.key = "thornwick caravan route - northeastern curve",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Northeastern Curve",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, northeast",
     .arrivals = {{night_step, bandit_step}},
     .description = "The road curves northeast. You see clover and animal tracks. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. A light breeze carries the scent of grass and the far call\n"
                    "of a bird. Ways lead west and northeast.\n"},
    {.key = "thornwick caravan route - open meadow",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Open Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, east",
     .arrivals = {{night_step}},
     .description = "The road resumes east through an open meadow. Old ruts in the ground show where the\n"
                    "caravans have passed for years. A light breeze carries the scent of grass and the far call\n"
                    "of a bird. The grass moves in long waves under the wind, and the sky is wide above it.\n"
                    "Insects hum in the grass, and now and then a bird rises from it and is gone. Ways lead\n"
                    "southwest and east.\n"},
    {.key = "thornwick caravan route - verdant field",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Verdant Field",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east, south",
     .description = "The road presses east. A worn path leads south. A light breeze carries the scent of grass\n"
                    "and the far call of a bird. The grass moves in long waves under the wind, and the sky is\n"
                    "wide above it. Insects hum in the grass, and now and then a bird rises from it and is\n"
                    "gone. Ways lead west, east and south.\n"},
    {.key = "thornwick caravan route - southern patch",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Southern Patch",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description = "A side path leads south into a lush patch. You see a main road to the north. Wildflowers\n"
                    "dot the grass here and there, and the air smells of warm earth. Old ruts in the ground\n"
                    "show where the caravans have passed for years. A light breeze carries the scent of grass\n"
                    "and the far call of a bird. Ways lead north and south.\n"},
    {.key = "thornwick caravan route - grassy clearing",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Grassy Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southeast",
     .description = "The southern path goes on through a grassy clearing. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Insects hum in the grass, and now and then a bird rises from it and\n"
                    "is gone. Ways lead north and southeast.\n"},
    {.key = "thornwick caravan route - southeastern bend",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Southeastern Bend",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "The road curves southeast between empty horizons. Wildflowers dot the grass here and\n"
                    "there, and the air smells of warm earth. Old ruts in the ground show where the caravans\n"
                    "have passed for years. A light breeze carries the scent of grass and the far call of a\n"
                    "bird. The grass moves in long waves under the wind, and the sky is wide above it. Ways\n"
                    "lead west and southeast.\n"},
    {.key = "thornwick caravan route - boundless field",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Boundless Field",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, north, east",
     .description = "The road resumes east through a boundless field. A light breeze carries the scent of grass\n"
                    "and the far call of a bird. The grass moves in long waves under the wind, and the sky is\n"
                    "wide above it. Insects hum in the grass, and now and then a bird rises from it and is\n"
                    "gone. Ways lead northwest, north and east.\n"},
    {.key = "thornwick caravan route - northern field",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Northern Field",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south",
     .description = "A side path leads north into a lush field. You see animal tracks. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. The only way on leads south.\n"},
    {.key = "thornwick caravan route - grassy patch",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Grassy Patch",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "The road presses east through grass and flowers. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels\n"
                    "and hooves of many caravans. Wildflowers dot the grass here and there, and the air smells\n"
                    "of warm earth. Ways lead west and east.\n"},
    {.key = "thornwick caravan route - northeastern path",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Northeastern Path",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, northeast",
     .description = "The road curves northeast between empty horizons. Wildflowers dot the grass here and\n"
                    "there, and the air smells of warm earth. Old ruts in the ground show where the caravans\n"
                    "have passed for years. A light breeze carries the scent of grass and the far call of a\n"
                    "bird. The grass moves in long waves under the wind, and the sky is wide above it. Ways\n"
                    "lead west and northeast.\n"},
    {.key = "thornwick caravan route - boundless patch",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Boundless Patch",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, southwest, east",
     .description = "The road resumes east through endless grassland. The grass moves in long waves under the\n"
                    "wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. The ground is firm underfoot, worn by the wheels and hooves of\n"
                    "many caravans. Ways lead south, southwest and east.\n"},
    {.key = "thornwick caravan route - southern clearing",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Southern Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north",
     .description = "A side path leads south into a lush clearing. You see animal tracks. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. The only way on leads north.\n"},
    {.key = "thornwick caravan route - verdant meadow",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Verdant Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{bandit_step}},
     .description = "The road presses east through a lush meadow. Insects hum in the grass, and now and then a\n"
                    "bird rises from it and is gone. The ground is firm underfoot, worn by the wheels and\n"
                    "hooves of many caravans. Wildflowers dot the grass here and there, and the air smells of\n"
                    "warm earth. Old ruts in the ground show where the caravans have passed for years. Ways\n"
                    "lead west and east.\n"},
    {.key = "thornwick caravan route - southeastern curve",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Southeastern Curve",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .arrivals = {{bandit_step, bandit_step}},
     .description = "The road curves southeast between empty horizons. The ground is firm underfoot, worn by\n"
                    "the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the\n"
                    "air smells of warm earth. Old ruts in the ground show where the caravans have passed for\n"
                    "years. Ways lead west and southeast.\n"},
    {.key = "thornwick caravan route - boundless meadow",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Boundless Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, northwest, east",
     .arrivals = {{brigand_step}},
     .description = "The road resumes east through an endless meadow. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. Old ruts in the ground show where the caravans have\n"
                    "passed for years. A light breeze carries the scent of grass and the far call of a bird.\n"
                    "Ways lead north, northwest and east.\n"},
    {.key = "thornwick caravan route - northern clearing",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Northern Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south",
     .arrivals = {{clearing_rat_step}},
     .description = "A side path leads north into a lush clearing. You see animal tracks. Wildflowers dot the\n"
                    "grass here and there, and the air smells of warm earth. Old ruts in the ground show where\n"
                    "the caravans have passed for years. A light breeze carries the scent of grass and the far\n"
                    "call of a bird. The only way on leads south.\n"},
    {.key = "thornwick caravan route - verdant clearing",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Verdant Clearing",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{brigand_step}},
     .description = "The road presses east through a lush clearing. Old ruts in the ground show where the\n"
                    "caravans have passed for years. A light breeze carries the scent of grass and the far call\n"
                    "of a bird. The grass moves in long waves under the wind, and the sky is wide above it.\n"
                    "Insects hum in the grass, and now and then a bird rises from it and is gone. Ways lead\n"
                    "west and east.\n"},
    {.key = "thornwick caravan route - radiant fields",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Radiant Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, northeast, north",
     .description = "You see the road east through blooming herb fields and pebbles on the path. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead west, northeast and north.\n"},
    {.key = "thornwick caravan route - peaceful glade",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Peaceful Glade",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south",
     .description = "A side path leads north into a calm mossy glade. A light breeze carries the scent of grass\n"
                    "and the far call of a bird. The grass moves in long waves under the wind, and the sky is\n"
                    "wide above it. Insects hum in the grass, and now and then a bird rises from it and is\n"
                    "gone. The only way on leads south.\n"},
    {.key = "thornwick caravan route - northeastern tilt",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Northeastern Tilt",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, east",
     .arrivals = {{night_step, bandit_step, brigand_step}},
     .description = "The road bends northeast. Pebbles line old routes. The grass moves in long waves under the\n"
                    "wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. The ground is firm underfoot, worn by the wheels and hooves of\n"
                    "many caravans. Ways lead southwest and east.\n"},
    {.key = "thornwick caravan route - verdant sweep",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Verdant Sweep",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "The road resumes east over moss. You see faint ruts. The ground is firm underfoot, worn by\n"
                    "the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the\n"
                    "air smells of warm earth. Old ruts in the ground show where the caravans have passed for\n"
                    "years. Ways lead west and southeast.\n"},
    {.key = "thornwick caravan route - southeastern tilt",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Southeastern Tilt",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east",
     .arrivals = {{night_step}},
     .description = "The road bends southeast. Pebbles line old routes. Old ruts in the ground show where the\n"
                    "caravans have passed for years. A light breeze carries the scent of grass and the far call\n"
                    "of a bird. The grass moves in long waves under the wind, and the sky is wide above it.\n"
                    "Ways lead northwest and east.\n"},
    {.key = "thornwick caravan route - golden sweep",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Golden Sweep",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east, south",
     .arrivals = {{bandit_step}},
     .description = "You see the road east through sun-warmed golden grass. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. The ground is firm underfoot, worn by the wheels and hooves of\n"
                    "many caravans. Ways lead west, east and south.\n"},
    {.key = "thornwick caravan route - serene glade",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Serene Glade",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, south",
     .description = "A side path leads south into a quiet mossy glade. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels\n"
                    "and hooves of many caravans. Wildflowers dot the grass here and there, and the air smells\n"
                    "of warm earth. Ways lead north and south.\n"},
    {.key = "thornwick caravan route - open glade",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Open Glade",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north",
     .arrivals = {{night_step}},
     .description = "This is the end of the southern path in an open glade. Old ruts in the ground show where\n"
                    "the caravans have passed for years. A light breeze carries the scent of grass and the far\n"
                    "call of a bird. The grass moves in long waves under the wind, and the sky is wide above\n"
                    "it. The only way on leads north.\n"},
    {.key = "thornwick caravan route - northeastern slope",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Northeastern Slope",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{bandit_step}},
     .description = "The road bends northeast. Pebbles line old routes. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels\n"
                    "and hooves of many caravans. Wildflowers dot the grass here and there, and the air smells\n"
                    "of warm earth. Ways lead west and east.\n"},
    {.key = "thornwick caravan route - radiant sweep",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Radiant Sweep",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "The route heads southeast through warm golden grass. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. The ground is firm underfoot, worn by the wheels and hooves of\n"
                    "many caravans. Ways lead west and southeast.\n"},
    {.key = "thornwick caravan route - southeastern slope",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Southeastern Slope",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east",
     .description = "The road bends southeast. Pebbles line old routes. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Insects hum in the grass, and now and then a bird rises from it and\n"
                    "is gone. Ways lead northwest and east.\n"},
    {.key = "thornwick caravan route - distant tower",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Distant Tower",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see a faint stone tower on the eastern horizon. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. The ground is firm underfoot, worn by the wheels and hooves of\n"
                    "many caravans. Ways lead west and east.\n"},
    {.key = "thornwick caravan route - tower approach",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Tower Approach",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east, north",
     .description = "You see a four-storey tower ahead and high walls faint at its base. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead west, east and north.\n"},
    {.key = "thornwick caravan route - grassy haven",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Grassy Haven",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south",
     .description = "A side path lies to the north. You see the tower and its walls clearer to the south.\n"
                    "Insects hum in the grass, and now and then a bird rises from it and is gone. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. The only way on leads south.\n"},
    {.key = "thornwick caravan route - walled tower",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Walled Tower",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "The tower stands inside high walls that enclose a few buildings. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead west and east.\n"},
    {.key = "thornwick caravan route - esu approach",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Esu Approach",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see a cracked road, the tower, the walls and the rooftops and a gate with a guardhouse\n"
                    "ahead. A light breeze carries the scent of grass and the far call of a bird. The grass\n"
                    "moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. Ways lead west and east.\n"},
    {.key = "thornwick caravan route - esu west gate",
     .zone = "thornwick caravan route",
     .title = "Thornwick Caravan Route - Esu West Gate",
     .flags = "ynny-",
     .unread = 'y',
     .respawn_index = 3,
     .exits = "west, northeast, southeast, gate",
     .registered = "west, northeast, southeast, east",
     .arrivals = {{forced_out_step}},
     .description = "The caravan route ends here at a closed wooden gate, banded with iron, set into high stone\n"
                    "walls that hide the buildings within. Above the walls rises the stone tower of the trading\n"
                    "post of Esu. The road runs back west, and paths follow the walls northeast and southeast.\n",
     .describe = gate_room_passage},
}};

// No other file can name this object and nothing here calls it, so the rows take effect through
// its construction alone; without this line the table would be unused. The rows are constexpr and
// therefore complete before any constructor runs at program start, so the region can read them
// whatever the order in which other files are initialised.
const RoomRegion region{rows};

}  // namespace
