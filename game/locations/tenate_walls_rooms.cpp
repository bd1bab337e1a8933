// The Tenate caravan route around the walls of the town to its east and west gates.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

// The exits are stated twice, in .exits and in the "Ways lead" sentence closing each description,
// so a changed way needs both edits. A row holds only directions, not target rooms, and neighbours
// should answer with opposites: Eastern Reach offers northeast and Broad Expanse southwest, while
// its west is met by Grassy Slope's east. The description pieces are adjacent literals that the
// compiler joins, so a comma between two of them would break the row. The outer braces belong to
// std::array and the inner ones to the array it wraps; with one pair, the first row would be taken
// for that inner array.
constexpr std::array<RoomRow, 14> rows{{
    {.key = "tenate caravan route - eastern reach",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Eastern Reach",
     .flags = "y-yy-",
     .exits = "northeast, west",
     .description = "You see the walls to the north, a smith's hammer ringing and a weathered stone mound.\n"
                    "Insects hum in the grass, and now and then a bird rises from it and is gone. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Ways lead northeast and west.\n"},
    {.key = "tenate caravan route - broad expanse",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Broad Expanse",
     .flags = "y-yy-",
     .exits = "northeast, southwest",
     .description = "You see the walls to the north, a market chatter and a wind-scoured hollow in the ground.\n"
                    "Insects hum in the grass, and now and then a bird rises from it and is gone. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Ways lead northeast and southwest.\n"},
    {.key = "tenate caravan route - meadow bend",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Meadow Bend",
     .flags = "y-yy-",
     .exits = "northeast, southwest",
     .description = "You see the walls to the northwest, creaking carts, a cracked clay ridge and wildflowers.\n"
                    "The grass moves in long waves under the wind, and the sky is wide above it. Insects hum in\n"
                    "the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Ways lead northeast and\n"
                    "southwest.\n"},
    {.key = "tenate caravan route - rolling sward",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Rolling Sward",
     .flags = "y-yy-",
     .exits = "north, southwest",
     .description = "You see the walls to the northwest, a distant bell and a large puddle beside the path. A\n"
                    "light breeze carries the scent of grass and the far call of a bird. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. Ways lead north and southwest.\n"},
    {.key = "tenate caravan route - grassland verge",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Grassland Verge",
     .flags = "y-yy-",
     .exits = "north, south",
     .arrivals = {{night_step}},
     .description = "You see the walls to the west, a tavern laughter and an eroded rock pile at the edge.\n"
                    "Insects hum in the grass, and now and then a bird rises from it and is gone. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Ways lead north and south.\n"},
    {.key = "tenate caravan route - tenate east approach",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Tenate East Approach",
     .flags = "y-yy-",
     .exits = "north, south",
     .description = "You see the walls to the west, hooves on cobbles and birdsong. Insects hum in the grass,\n"
                    "and now and then a bird rises from it and is gone. The ground is firm underfoot, worn by\n"
                    "the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the\n"
                    "air smells of warm earth. Ways lead north and south.\n"},
    {.key = "tenate caravan route - grassy slope",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Grassy Slope",
     .flags = "y-yy-",
     .exits = "northwest, east",
     .description = "You see towering walls to the north, a blacksmith's clang and the lake far to the south.\n"
                    "The ground is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers\n"
                    "dot the grass here and there, and the air smells of warm earth. Old ruts in the ground\n"
                    "show where the caravans have passed for years. Ways lead northwest and east.\n"},
    {.key = "tenate caravan route - open trail",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Open Trail",
     .flags = "y-yy-",
     .exits = "northwest, southeast",
     .description = "You see the walls fading to the northeast and the lake distant to the south. You hear a\n"
                    "market hum. A light breeze carries the scent of grass and the far call of a bird. The\n"
                    "grass moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. Ways lead northwest and\n"
                    "southeast.\n"},
    {.key = "tenate caravan route - ridge path",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Ridge Path",
     .flags = "y-yy-",
     .exits = "northwest, southeast",
     .description = "You see the ridge close under the walls to the east, a cart creaking and the lake to the\n"
                    "southwest. Old ruts in the ground show where the caravans have passed for years. A light\n"
                    "breeze carries the scent of grass and the far call of a bird. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Ways lead northwest and southeast.\n"},
    {.key = "tenate caravan route - northern slope",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northern Slope",
     .flags = "y-yy-",
     .exits = "northwest, southeast",
     .description = "Hammer strikes ring out from the town. You see a gentle rise under the walls to the east\n"
                    "and the lake to the southwest. Old ruts in the ground show where the caravans have passed\n"
                    "for years. A light breeze carries the scent of grass and the far call of a bird. The grass\n"
                    "moves in long waves under the wind, and the sky is wide above it. Ways lead northwest and\n"
                    "southeast.\n"},
    {.key = "tenate caravan route - poppy's route",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Poppy's Route",
     .flags = "y-yy-",
     .exits = "north, southeast, west",
     .arrivals = {{night_step}},
     .description = "You see a winding way under the walls to the east, a cart creaking and the lake to the\n"
                    "southwest. The ground is firm underfoot, worn by the wheels and hooves of many caravans.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. Ways lead north, southeast and\n"
                    "west.\n"},
    {.key = "tenate caravan route - poppy's walk",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Poppy's Walk",
     .flags = "y-yy-",
     .exits = "north, south",
     .description = "Hammer strikes ring out from the town. You see a gentle path under the walls to the east\n"
                    "and the lake to the southwest. Old ruts in the ground show where the caravans have passed\n"
                    "for years. A light breeze carries the scent of grass and the far call of a bird. The grass\n"
                    "moves in long waves under the wind, and the sky is wide above it. Ways lead north and\n"
                    "south.\n"},
    {.key = "tenate caravan route - western slope",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Western Slope",
     .flags = "y-yy-",
     .exits = "southwest, east",
     .description = "You see the slope descending beside the walls to the east and the lake to the southwest.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead southwest and east.\n"},
    {.key = "tenate caravan route - poppy's rise",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Poppy's Rise",
     .flags = "y-yy-",
     .exits = "northeast, southwest",
     .arrivals = {{initiate_step, follower_step}},
     .description = "You see a gentle rise beside the walls to the east and the lake to the southwest. A light\n"
                    "breeze carries the scent of grass and the far call of a bird. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. Ways lead northeast and southwest.\n"},
}};

// The arrival steps reach the region through the rows; three of the fourteen have any, and the
// others keep an empty default. Keep the order inside a list such as Poppy's Rise's, because steps
// may share a roll. The Thornwick tests show how: in rat hollow the rolls 0 and 1 bring no forest
// rat, then one feral rat, as each spawner reads the roll made just before it. A roll also
// outlasts its room there, since a leftover 1 makes the rat den chamber spawn at each showing, so
// adding or removing a rolling step can alter what a later room does.
const RoomRegion region{rows};

}  // namespace
