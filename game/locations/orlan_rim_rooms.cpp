// The roads along the walls of Orlan and the three rooms outside its gates.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

// Lays out nineteen rooms that ring the town walls as constant rows and passes them to a
// RoomRegion object. Three of them are the places just outside the gates, and these differ from
// the rest in having hooks for arrival and for finishing the description, a respawn value and a
// second exit list. The other sixteen are scenery: text, flags and exits only. The ring is held
// together purely by exit names that mirror each other between rows, with the gate rooms as its
// joints.
constexpr std::array<RoomRow, 19> rows{{
    {.key = "orlan caravan route - outside orlan north gate",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Outside Orlan North Gate",
     .flags = "ynny-",
     .unread = 'n',
     .respawn_index = 3,
     .jurisdiction = "town of orlan",
     .exits = "north, east, west, gate",
     .registered = "north, east, west, south",
     .arrivals = {{forced_out_step}},
     .description = "The caravan road ends at the north gate of Orlan, a wooden gate banded with iron set into\n"
                    "the town walls. The road turns to cobbles before it, and fishnets hang drying on poles by\n"
                    "the wall. Roads follow the walls to the east and west, and the road north leads back up\n"
                    "the coast, busy with fishermen and\n"
                    "coastal traders. ",
     .describe = gate_room_passage},
    {.key = "orlan caravan route - orlan town rim",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Orlan Town Rim",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east, west",
     .description = "The road skirts the weathered town wall. You see the sea to the south and a rope coil. A\n"
                    "light breeze carries the scent of grass and the far call of a bird. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. Ways lead east and west.\n"},
    {.key = "orlan caravan route - orlan town fringe",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Orlan Town Fringe",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east, southwest",
     .description = "You see the road west beside the towering wall and a cracked wooden box. You hear a gull\n"
                    "cry. A light breeze carries the scent of grass and the far call of a bird. The grass moves\n"
                    "in long waves under the wind, and the sky is wide above it. Insects hum in the grass, and\n"
                    "now and then a bird rises from it and is gone. Ways lead east and southwest.\n"},
    {.key = "orlan caravan route - orlan coastal border",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Orlan Coastal Border",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, southwest",
     .description = "The road curves southwest along the wall. You see a rusted anchor. A dog barks. The air\n"
                    "tastes of salt, and the sea glitters to the south. The ground is sandy in places, and\n"
                    "tough grass clings to it against the wind. Gulls wheel overhead, and the sound of the\n"
                    "waves never quite fades. Ways lead northeast and southwest.\n"},
    {.key = "orlan caravan route - orlan seaside rim",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Orlan Seaside Rim",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, west",
     .description = "You see the road by the roaring sea, a tattered sailcloth and voices from town. Gulls\n"
                    "wheel overhead, and the sound of the waves never quite fades. The salt wind comes in off\n"
                    "the sea and tugs at your clothes. The air tastes of salt, and the sea glitters to the\n"
                    "south. Ways lead northeast and west.\n"},
    {.key = "orlan caravan route - westwall tower view",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Westwall Tower View",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east, southwest",
     .description = "You see a lookout atop a western wall tower, a panorama of route, the sea and mountains.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. A light breeze carries the scent\n"
                    "of grass and the far call of a bird. Ways lead east and southwest.\n"},
    {.key = "orlan caravan route - orlan apple path",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Orlan Apple Path",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, west, southeast",
     .description = "You see the road along the walls by the western tower and a lane west to an orchard. The\n"
                    "grass moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Ways lead northeast, west and southeast.\n"},
    {.key = "orlan caravan route - orlan apple orchard",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Orlan Apple Orchard",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east",
     .description = "You see a small orchard of laden apple trees and fallen apples. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. The only way on leads east.\n"},
    {.key = "orlan caravan route - orlan western outskirts",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Orlan Western Outskirts",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, south",
     .description = "You see the walls to the north, a grassland to the south, fishhooks and the roofs over the\n"
                    "wall. Old ruts in the ground show where the caravans have passed for years. A light breeze\n"
                    "carries the scent of grass and the far call of a bird. The grass moves in long waves under\n"
                    "the wind, and the sky is wide above it. Ways lead northwest and south.\n"},
    {.key = "orlan-dengin caravan route - outside orlan west gate",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Outside Orlan West Gate",
     .flags = "ynny-",
     .unread = 'n',
     .respawn_index = 3,
     .exits = "north, southwest, gate",
     .registered = "north, southwest, east",
     .arrivals = {{forced_out_step}},
     .description = "A stone-arched gate stands in the west wall of Orlan, its doors of dark wood set deep in\n"
                    "the stone. The walls run north from here, and the sea lies beyond the rooftops to the\n"
                    "south. A wooden signpost leans beside the road where it forks, one arm pointing north\n"
                    "along the walls and one southwest along the coast toward Dengin. Carts have worn deep ruts\n"
                    "into the ground here, and travellers often rest by the signpost before they go on. The\n"
                    "road is busy with people coming and going, and many stop\n"
                    "outside the gate where it branches to the north and west. ",
     .describe = gate_room_passage},
    {.key = "orlan caravan route - orlan eastern outskirts",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Orlan Eastern Outskirts",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see the walls to the south, a grassland to the north, fishhooks and the roofs over the\n"
                    "wall. Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts\n"
                    "in the ground show where the caravans have passed for years. A light breeze carries the\n"
                    "scent of grass and the far call of a bird. Ways lead west and east.\n"},
    {.key = "orlan caravan route - orlan eastern plains",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Orlan Eastern Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "You see the plains beside the walls, chimney smoke and a rope coil. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. Ways lead west and southeast.\n"},
    {.key = "orlan caravan route - orlan eastern fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Orlan Eastern Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast, northeast",
     .description = "You see the fields to the southeast, the gate towers along the walls to the west and\n"
                    "shells. The ground is firm underfoot, worn by the wheels and hooves of many caravans.\n"
                    "Wildflowers dot the grass here and there, and the air smells of warm earth. Old ruts in\n"
                    "the ground show where the caravans have passed for years. Ways lead northwest, southeast\n"
                    "and northeast.\n"},
    {.key = "orlan caravan route - orlan southeastern meadow",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Orlan Southeastern Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, east",
     .description = "You see a lavender and brine and the east gate's iron bars ahead. A light breeze carries\n"
                    "the scent of grass and the far call of a bird. The grass moves in long waves under the\n"
                    "wind, and the sky is wide above it. Insects hum in the grass, and now and then a bird\n"
                    "rises from it and is gone. Ways lead northwest and east.\n"},
    {.key = "orlan caravan route - old meadow view",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route -  Old Meadow View",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, southeast",
     .description = "You see an old meadow along the wall and the rooftops and chimneys. The grass moves in\n"
                    "long waves under the wind, and the sky is wide above it. Insects hum in the grass, and now\n"
                    "and then a bird rises from it and is gone. The ground is firm underfoot, worn by the\n"
                    "wheels and hooves of many caravans. Ways lead west and southeast.\n"},
    {.key = "orlan caravan route - church top view",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Church Top View",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast",
     .description = "You see a church steeple and its bell above the rooftops and seagulls. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. Ways lead northwest and southeast.\n"},
    {.key = "orlan caravan route - fuzzhats fields",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Fuzzhats Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast",
     .description = "You see tall grass and wildflowers, the steeple in view and rabbits. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the grass here\n"
                    "and there, and the air smells of warm earth. Old ruts in the ground show where the\n"
                    "caravans have passed for years. Ways lead northwest and southeast.\n"},
    {.key = "orlan caravan route - fuzzhats orchard",
     .zone = "orlan caravan route",
     .title = "Orlan Caravan Route - Fuzzhat Orchard",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southeast",
     .description = "You see a few laden apple trees, birds and the steeple in view. Insects hum in the grass,\n"
                    "and now and then a bird rises from it and is gone. The ground is firm underfoot, worn by\n"
                    "the wheels and hooves of many caravans. Wildflowers dot the grass here and there, and the\n"
                    "air smells of warm earth. Ways lead northwest and southeast.\n"},
    {.key = "orlan-yarom caravan route - outside orlan east gate",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan Caravan Route - Outside Orlan East Gate",
     .flags = "ynny-",
     .unread = 'n',
     .respawn_index = 3,
     .exits = "northwest, east, gate",
     .registered = "northwest, east, west",
     .arrivals = {{forced_out_step}},
     .description = "A heavy wooden gate stands in the east wall of Orlan, bound with iron and set between\n"
                    "stout stone pillars. To the southeast a lighthouse stands on a rock out in the sea, the\n"
                    "waves breaking white around its base. The road runs east along the coast toward Yarom, and\n"
                    "a path follows the walls to the northwest. The smell of salt and fish hangs in the air,\n"
                    "and beyond the walls the rooftops of the town rise toward the church steeple. Close to the\n"
                    "gate the cobbled street and the houses of the town\n"
                    "are visible through the gate's bars. ",
     .describe = gate_room_passage},
}};

// The unnamed namespace gives rows and region internal linkage, which is why other room tables can
// use the same two names without clashing at link time. It also means no other source file can
// refer to them by name, so this construction is the one point where the table leaves the file. A
// new row needs no further step here, because the whole array is passed.
const RoomRegion region{rows};

}  // namespace
