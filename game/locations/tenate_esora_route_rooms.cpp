// The Tenate-Esora caravan route from the Tenate east gate to Esora.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

// Lays out the caravan road as constant rows from the Tenate gate to Esora, handed whole to the
// region object below. Neighbouring rows mostly follow the road, and their compass exits answer
// each other: Broad Reach leads northeast, Meadow Sweep southwest. Grassland Branch, Northern
// Plains and Meadow Crest are a side path north from Grassy Vista, so Windswept Plains' east pairs
// with Grassy Turn's west, four rows on. After the gate row, each description repeats its exits in
// words, so change both together. Arrivals lists hold one or more hooks, as Eastern Meadow shows.
// The gate text ends without a newline, so following text continues its line.
constexpr std::array<RoomRow, 37> rows{{
    {.key = "tenate-esora caravan route - outside tenate east gate",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Outside Tenate East Gate",
     .flags = "y-ny-",
     .unread = 'n',
     .respawn_index = 3,
     .exits = "south, east, gate",
     .registered = "south, east, west",
     .arrivals = {{forced_out_step}},
     .description = "The stone walls of Tenate rise to the west, framing a sturdy iron gate whose hinges are\n"
                    "red with rust. Faint trade sigils are cut into the stone around it, worn by years of wind\n"
                    "and rain. Open grassland stretches away to the north and northeast, and small copses of\n"
                    "trees dot the land to the southeast. Now and then the shouts of the guards carry from the\n"
                    "gate as carts roll in and out. An earthen path leads east toward Esora, and another runs\n"
                    "south along the walls. The road is well trodden here, and the grass beside it is flattened\n"
                    "where travellers wait. Beside the road a weathered stone pillar\n"
                    "stands sentinel. ",
     .describe = gate_room_passage},
    {.key = "tenate-esora caravan route - eastern plains",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Eastern Plains",
     .flags = "y-yy-",
     .unread = 'y',
     .exits = "east, west",
     .description = "You see Tenate's walls to the west, a blacksmith's hammer and a grassland to the north.\n"
                    "Insects hum in the grass, and now and then a bird rises from it and is gone. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Ways lead east and west.\n"},
    {.key = "tenate-esora caravan route - broad reach",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Broad Reach",
     .flags = "y-yy-",
     .exits = "northeast, west",
     .description = "Market shouts carry from the town. You see Tenate's walls fading to the west and copses to\n"
                    "the southeast. Old ruts in the ground show where the caravans have passed for years. A\n"
                    "light breeze carries the scent of grass and the far call of a bird. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Ways lead northeast and west.\n"},
    {.key = "tenate-esora caravan route - meadow sweep",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Meadow Sweep",
     .flags = "y-yy-",
     .exits = "east, southwest",
     .arrivals = {{night_step}},
     .description = "You see a sweep of meadow, copses in mist and wildflowers. You hear a moaning wind. A\n"
                    "light breeze carries the scent of grass and the far call of a bird. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. Ways lead east and southwest.\n"},
    {.key = "tenate-esora caravan route - grassy vista",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Grassy Vista",
     .flags = "y-yy-",
     .exits = "north, east, west",
     .description = "You see a grassland swaying like an ocean and a mossy path. You hear an insect hum.\n"
                    "Insects hum in the grass, and now and then a bird rises from it and is gone. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Ways lead north, east and west.\n"},
    {.key = "tenate-esora caravan route - open sward",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Open Sward",
     .flags = "y-yy-",
     .exits = "southeast, west",
     .arrivals = {{night_step}},
     .description = "You see an open sward, a breeze laced with dust and a pebbled path. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. Ways lead southeast and west.\n"},
    {.key = "tenate-esora caravan route - eastern verge",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Eastern Verge",
     .flags = "y-yy-",
     .exits = "east, northwest",
     .description = "You see a grassy verge, copses in dusk haze and clover. You hear an insect hum. Insects\n"
                    "hum in the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Ways lead east and northwest.\n"},
    {.key = "tenate-esora caravan route - windswept plains",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Windswept Plains",
     .flags = "y-yy-",
     .exits = "east, west",
     .arrivals = {{night_step}},
     .description = "You see windswept plains, copses in dawn haze, insects and a pebbled path. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead east and west.\n"},
    {.key = "tenate-esora caravan route - grassland branch",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Grassland Branch",
     .flags = "y-yy-",
     .exits = "south, north",
     .arrivals = {{night_step}},
     .description = "You see the path branching off the road and a weathered stone mound. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead south and north.\n"},
    {.key = "tenate-esora caravan route - northern plains",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Northern Plains",
     .flags = "y-yy-",
     .exits = "north, south",
     .description = "You see northern plains and a sun-cracked patch of earth. You hear a moaning wind.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead north and south.\n"},
    {.key = "tenate-esora caravan route - meadow crest",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Meadow Crest",
     .flags = "y-yy-",
     .exits = "northeast, south",
     .description = "You see a climbing meadow crest, copses in mist and a mossy path. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. Ways lead northeast and south.\n"},
    {.key = "tenate-esora caravan route - grassy turn",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Grassy Turn",
     .flags = "y-yy-",
     .exits = "northeast, west",
     .description = "The road makes a grassy turn. You see a moaning wind smelling of clover and dry grass. A\n"
                    "light breeze carries the scent of grass and the far call of a bird. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. Ways lead northeast and west.\n"},
    {.key = "tenate-esora caravan route - open meadow",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Open Meadow",
     .flags = "y-yy-",
     .exits = "east, southwest",
     .arrivals = {{night_step}},
     .description = "You see an open meadow, copses in mist, a breeze and wildflowers. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead east and southwest.\n"},
    {.key = "tenate-esora caravan route - rolling grasslands",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Rolling Grasslands",
     .flags = "y-yy-",
     .exits = "east, west",
     .description = "You see a rolling grassland and a mossy path. You hear an insect buzz. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead east and west.\n"},
    {.key = "tenate-esora caravan route - sward bend",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Sward Bend",
     .flags = "y-yy-",
     .exits = "southeast, west",
     .description = "You see a bend in the sward, a dry breeze with clover and a pebbled path. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead southeast and west.\n"},
    {.key = "tenate-esora caravan route - grassy hollow",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Grassy Hollow",
     .flags = "y-yy-",
     .exits = "east, northwest",
     .arrivals = {{bandit_step}},
     .description = "You see a grassy hollow and copses in dusk haze. You hear a moaning wind. The grass moves\n"
                    "in long waves under the wind, and the sky is wide above it. Insects hum in the grass, and\n"
                    "now and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Ways lead east and northwest.\n"},
    {.key = "tenate-esora caravan route - open verge",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Open Verge",
     .flags = "y-yy-",
     .exits = "southeast, west",
     .description = "You see an open verge and wildflowers on the path. You hear an insect hum. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead southeast and west.\n"},
    {.key = "tenate-esora caravan route - meadow rise",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Meadow Rise",
     .flags = "y-yy-",
     .exits = "east, northwest",
     .arrivals = {{bandit_step}},
     .description = "You see the meadow rise, copses in mist, a breeze and a mossy path. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead east and northwest.\n"},
    {.key = "tenate-esora caravan route - plains trail",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Plains Trail",
     .flags = "y-yy-",
     .exits = "east, west",
     .description = "You see the trail over the plains, clover and a pebbled path. You hear an insect buzz.\n"
                    "Insects hum in the grass, and now and then a bird rises from it and is gone. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Ways lead east and west.\n"},
    {.key = "tenate-esora caravan route - sward path",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Sward Path",
     .flags = "y-yy-",
     .exits = "northeast, west",
     .description = "You see the path through the sward and wildflowers. You hear a moaning wind. The grass\n"
                    "moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Ways lead northeast and west.\n"},
    {.key = "tenate-esora caravan route - grassy expanse",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Grassy Expanse",
     .flags = "y-yy-",
     .exits = "east, southwest",
     .description = "You see a grassy expanse, copses in dusk haze and dry grass on the path. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead east and southwest.\n"},
    {.key = "tenate-esora caravan route - eastern meadow",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Eastern Meadow",
     .flags = "y-yy-",
     .exits = "east, west",
     .arrivals = {{night_step, bandit_step}},
     .description = "You see an eastern meadow, clover and a mossy path. You hear an insect hum. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead east and west.\n"},
    {.key = "tenate-esora caravan route - sward reach",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Sward Reach",
     .flags = "y-yy-",
     .exits = "east, west",
     .description = "You see a reach of sward, copses in dawn haze, insects and a pebbled path. The grass moves\n"
                    "in long waves under the wind, and the sky is wide above it. Insects hum in the grass, and\n"
                    "now and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Ways lead east and west.\n"},
    {.key = "tenate-esora caravan route - open plains",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Open Plains",
     .flags = "y-yy-",
     .exits = "east, west",
     .description = "You see open plains, a moaning wind with clover and wildflowers. Insects hum in the grass,\n"
                    "and now and then a bird rises from it and is gone. The ground is firm underfoot, worn by\n"
                    "the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the\n"
                    "air smells of warm earth. Ways lead east and west.\n"},
    {.key = "tenate-esora caravan route - meadow path",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Meadow Path",
     .flags = "y-yy-",
     .exits = "northeast, west",
     .description = "You see the path through meadow, copses in mist, a breeze and a mossy path. The ground is\n"
                    "firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass\n"
                    "here and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead northeast and west.\n"},
    {.key = "tenate-esora caravan route - grassy sweep",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Grassy Sweep",
     .flags = "y-yy-",
     .exits = "east, southwest",
     .arrivals = {{night_step}},
     .description = "You see a grassy sweep, an insect buzz with dust and a pebbled path. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Ways lead east and southwest.\n"},
    {.key = "tenate-esora caravan route - rolling path",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Rolling Path",
     .flags = "y-yy-",
     .exits = "east, west",
     .description = "You see a rolling path, copses in dusk haze, a dry breeze and wildflowers. The grass moves\n"
                    "in long waves under the wind, and the sky is wide above it. Insects hum in the grass, and\n"
                    "now and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Ways lead east and west.\n"},
    {.key = "tenate-esora caravan route - sward hollow",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Sward Hollow",
     .flags = "y-yy-",
     .exits = "southeast, west",
     .description = "You see a hollow in the sward and a mossy path. You hear a moaning wind. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead southeast and west.\n"},
    {.key = "tenate-esora caravan route - open ridge",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Open Ridge",
     .flags = "y-yy-",
     .exits = "east, northwest",
     .description = "You see an open ridge, copses in mist and a pebbled path. You hear an insect hum. A light\n"
                    "breeze carries the scent of grass and the far call of a bird. The grass moves in long\n"
                    "waves under the wind, and the sky is wide above it. Insects hum in the grass, and now and\n"
                    "then a bird rises from it and is gone. Ways lead east and northwest.\n"},
    {.key = "tenate-esora caravan route - meadow vista",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Meadow Vista",
     .flags = "y-yy-",
     .exits = "east, west",
     .description = "You see scattered farms in neat rows far to the southeast. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. The grass moves in long waves under the wind,\n"
                    "and the sky is wide above it. Insects hum in the grass, and now and then a bird rises from\n"
                    "it and is gone. Ways lead east and west.\n"},
    {.key = "tenate-esora caravan route - plains verge",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Plains Verge",
     .flags = "y-yy-",
     .exits = "east, west",
     .description = "You see the farms with low fences to the southeast and to the south. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead east and west.\n"},
    {.key = "tenate-esora caravan route - eastern sward",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Eastern Sward",
     .flags = "y-yy-",
     .exits = "east, west",
     .description = "You see the farms with crops to the southeast and to the south. Old ruts in the ground\n"
                    "show where the caravans have passed for years. A light breeze carries the scent of grass\n"
                    "and the far call of a bird. The grass moves in long waves under the wind, and the sky is\n"
                    "wide above it. Ways lead east and west.\n"},
    {.key = "tenate-esora caravan route - verge plains",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Verge Plains",
     .flags = "y-yy-",
     .exits = "east, west",
     .description = "You see copses in dawn haze to the southeast, insects and a pebbled path. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead east and west.\n"},
    {.key = "tenate-esora caravan route - distant horizon",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Distant Horizon",
     .flags = "y-yy-",
     .exits = "east, west",
     .arrivals = {{night_step}},
     .description = "You see a wide horizon, a moaning wind with clover and wildflowers. A light breeze carries\n"
                    "the scent of grass and the far call of a bird. The grass moves in long waves under the\n"
                    "wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead east and west.\n"},
    {.key = "tenate-esora caravan route - farm edge",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Farm Edge",
     .flags = "y-yy-",
     .exits = "southeast, west",
     .description = "You see the farms close by to the southeast in neat rows. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. A light breeze carries the scent of grass and the far call\n"
                    "of a bird. Ways lead southeast and west.\n"},
    {.key = "tenate-esora caravan route - verge ridge",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Verge Ridge",
     .flags = "y-yy-",
     .respawn_index = 8,
     .exits = "east, northwest",
     .description = "You see the ridge with fenced farms to the southeast. Wildflowers dot the grass here and\n"
                    "there, and the air smells of warm earth. Old ruts in the ground show where the caravans\n"
                    "have passed for years. A light breeze carries the scent of grass and the far call of a\n"
                    "bird. The grass moves in long waves under the wind, and the sky is wide above it. Ways\n"
                    "lead east and northwest.\n"},
    {.key = "tenate-esora caravan route - esora west",
     .zone = "tenate-esora caravan route",
     .title = "Tenate-Esora Caravan Route - Esora West",
     .flags = "y-yy-",
     .respawn_index = 8,
     .exits = "east, west, south",
     .description = "You see Esora's thatched wooden huts to the east and the farms southeast and to the south.\n"
                    "Old ruts in the ground show where the caravans have passed for years. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Ways lead east, west and south.\n"},
}};

// The unnamed namespace gives this object and its table internal linkage, which is why the Tenate
// town rooms can use the same two names, region and rows, without a clash at link time. Keep both
// inside it when copying this layout for another area. The array size is part of the type passed
// here: 37 rows are written out, and if one is deleted without lowering that number the array
// still compiles, with a last row that has no key, title or exits of its own and is handed over
// with the others.
const RoomRegion region{rows};

}  // namespace
