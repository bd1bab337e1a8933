// The Tenate caravan route around the walls of the town to its east and west gates.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

constexpr std::array<RoomRow, 14> rows{{
    {.key = "tenate caravan route - eastern reach",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Eastern Reach",
     .flags = "y-yy-",
     .exits = "northeast, west",
     .description =
         "You see the walls to the north, a smith's hammer ringing and weathered stone mound. Insects hum in\n"
         "the grass, and now and then a bird rises from it and is gone. The ground is firm underfoot, worn by\n"
         "the wheels and hooves of many caravans. Ways lead northeast and west.\n"},
    {.key = "tenate caravan route - broad expanse",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Broad Expanse",
     .flags = "y-yy-",
     .exits = "northeast, southwest",
     .description =
         "You see the walls to the north, market chatter and wind-scoured hollow in the ground. Insects hum in\n"
         "the grass, and now and then a bird rises from it and is gone. The ground is firm underfoot, worn by\n"
         "the wheels and hooves of many caravans. Ways lead northeast and southwest.\n"},
    {.key = "tenate caravan route - meadow bend",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Meadow Bend",
     .flags = "y-yy-",
     .exits = "northeast, southwest",
     .description =
         "You see the walls to the northwest, creaking carts, cracked clay ridge and wildflowers. The grass\n"
         "moves in long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
         "and then a bird rises from it and is gone. Ways lead northeast and southwest.\n"},
    {.key = "tenate caravan route - rolling sward",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Rolling Sward",
     .flags = "y-yy-",
     .exits = "north, southwest",
     .description =
         "You see the walls to the northwest, a distant bell and large puddle beside the path. A light breeze\n"
         "carries the scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
         "and the sky is wide above it. Ways lead north and southwest.\n"},
    {.key = "tenate caravan route - grassland verge",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Grassland Verge",
     .flags = "y-yy-",
     .exits = "north, south",
     .arrivals = {{night_step}},
     .description =
         "You see the walls to the west, tavern laughter and eroded rock pile at the edge. Insects hum in the\n"
         "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
         "wheels and hooves of many caravans. Ways lead north and south.\n"},
    {.key = "tenate caravan route - tenate east approach",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Tenate East Approach",
     .flags = "y-yy-",
     .exits = "north, south",
     .description =
         "You see the walls to the west, hooves on cobbles and birdsong. Insects hum in the grass, and now and\n"
         "then a bird rises from it and is gone. The ground is firm underfoot, worn by the wheels and hooves\n"
         "of many caravans. Ways lead north and south.\n"},
    {.key = "tenate caravan route - grassy slope",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Grassy Slope",
     .flags = "y-yy-",
     .exits = "northwest, east",
     .description =
         "You see towering walls to the north, a blacksmith's clang and the lake far south. The ground is firm\n"
         "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
         "and the air smells of warm earth. Ways lead northwest and east.\n"},
    {.key = "tenate caravan route - open trail",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Open Trail",
     .flags = "y-yy-",
     .exits = "northwest, southeast",
     .description =
         "The walls fading to the northeast, market hum. You see the lake distant south. A light breeze\n"
         "carries the scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
         "and the sky is wide above it. Ways lead northwest and southeast.\n"},
    {.key = "tenate caravan route - ridge path",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Ridge Path",
     .flags = "y-yy-",
     .exits = "northwest, southeast",
     .description =
         "You see the ridge close under the walls to the east, a cart creaking and the lake southwest. Old\n"
         "ruts in the ground show where the caravans have passed for years. A light breeze carries the scent\n"
         "of grass and the far call of a bird. Ways lead northwest and southeast.\n"},
    {.key = "tenate caravan route - northern slope",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Northern Slope",
     .flags = "y-yy-",
     .exits = "northwest, southeast",
     .description =
         "Gentle rise under the walls to the east, hammer strikes. You see the lake southwest. Old ruts in the\n"
         "ground show where the caravans have passed for years. A light breeze carries the scent of grass and\n"
         "the far call of a bird. Ways lead northwest and southeast.\n"},
    {.key = "tenate caravan route - poppy's route",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Poppy's Route",
     .flags = "y-yy-",
     .exits = "north, southeast, west",
     .arrivals = {{night_step}},
     .description =
         "You see winding way under the walls to the east, a cart creaking and the lake southwest. The ground\n"
         "is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
         "and there, and the air smells of warm earth. Ways lead north, southeast and west.\n"},
    {.key = "tenate caravan route - poppy's walk",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Poppy's Walk",
     .flags = "y-yy-",
     .exits = "north, south",
     .description =
         "Gentle path under the walls to the east, hammer strikes. You see the lake southwest. Old ruts in the\n"
         "ground show where the caravans have passed for years. A light breeze carries the scent of grass and\n"
         "the far call of a bird. Ways lead north and south.\n"},
    {.key = "tenate caravan route - western slope",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Western Slope",
     .flags = "y-yy-",
     .exits = "southwest, east",
     .description =
         "You see the slope descending beside the walls to the east and the lake southwest. Wildflowers dot\n"
         "the grass here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
         "caravans have passed for years. Ways lead southwest and east.\n"},
    {.key = "tenate caravan route - poppy's rise",
     .zone = "tenate caravan route",
     .title = "Tenate Caravan Route - Poppy's Rise",
     .flags = "y-yy-",
     .exits = "northeast, southwest",
     .arrivals = {{initiate_step, follower_step}},
     .description =
         "Gentle rise beside the walls to the east. You see the lake southwest. A light breeze carries the\n"
         "scent of grass and the far call of a bird. The grass moves in long waves under the wind, and the sky\n"
         "is wide above it. Ways lead northeast and southwest.\n"},
}};

const RoomRegion region{rows};

}  // namespace
