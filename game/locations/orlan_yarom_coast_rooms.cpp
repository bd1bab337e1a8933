// The coast road from Orlan's east gate to Yarom and the approaches around Yarom village.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

// Lays out a road as forty constant rows, ordered roughly as a traveller walks it, and passes them
// to one RoomRegion object. Thirty rows belong to the zone "orlan-yarom caravan route" and the
// last ten to "yarom caravan route". The rows share the same flags and unread value, so rooms
// differ mainly in their exits, their text and the few hooks they name. Those hooks are attached
// per room: night_step and bandit_step through arrivals, and lighthouse_by_the_hour through
// describe.
constexpr std::array<RoomRow, 40> rows{{
    {.key = "orlan-yarom caravan route - orlan coastal edge",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Orlan Coastal Edge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "The walls of Orlan stand behind you to the west, and the road runs east along the edge of\n"
                    "the coast. To the south the sea stretches away, grey and restless, and the waves break on\n"
                    "the rocks below the road. Gulls cry over the water and the wind carries the smell of salt\n"
                    "and seaweed. The road leads back west to the east gate of the town and on east along the\n"
                    "shore. ",
     .describe = lighthouse_by_the_hour},
    {.key = "orlan-yarom caravan route - orlan coastal plains",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Orlan Coastal Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, northeast",
     .arrivals = {{night_step}},
     .description = "You see open plains by the roaring sea and the lighthouse a faint glimmer. The ground is\n"
                    "sandy in places, and tough grass clings to it against the wind. Gulls wheel overhead, and\n"
                    "the sound of the waves never quite fades. The salt wind comes in off the sea and tugs at\n"
                    "your clothes. Ways lead west and northeast.\n"},
    {.key = "orlan-yarom caravan route - orlan coastal meadow",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Orlan Coastal Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, east",
     .arrivals = {{night_step}},
     .description = "The road bends northeast through a meadow. The lighthouse is now out of sight. Gulls wheel\n"
                    "overhead, and the sound of the waves never quite fades. The salt wind comes in off the sea\n"
                    "and tugs at your clothes. The air tastes of salt, and the sea glitters to the south. The\n"
                    "ground is sandy in places, and tough grass clings to it against the wind. Ways lead\n"
                    "southwest and east.\n"},
    {.key = "orlan-yarom caravan route - orlan coastal fields",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Orlan Coastal Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see the fields by the sea, a trader's box and a lone gull. The ground is sandy in\n"
                    "places, and tough grass clings to it against the wind. Gulls wheel overhead, and the sound\n"
                    "of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. The air tastes of salt, and the sea glitters to the south. Ways lead west and\n"
                    "east.\n"},
    {.key = "orlan-yarom caravan route - orlan coastal outskirts",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Orlan Coastal Outskirts",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, northeast",
     .description = "A heron calls over the plain. You see a cobbled road strewn with fishnets. The salt wind\n"
                    "comes in off the sea and tugs at your clothes. The air tastes of salt, and the sea\n"
                    "glitters to the south. The ground is sandy in places, and tough grass clings to it against\n"
                    "the wind. Ways lead west and northeast.\n"},
    {.key = "orlan-yarom caravan route - coastal sweep",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Sweep",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, east",
     .description = "You see the dirt road with fishhooks and a gulls circling above the sea. Gulls wheel\n"
                    "overhead, and the sound of the waves never quite fades. The salt wind comes in off the sea\n"
                    "and tugs at your clothes. The air tastes of salt, and the sea glitters to the south. The\n"
                    "ground is sandy in places, and tough grass clings to it against the wind. Ways lead\n"
                    "southwest and east.\n"},
    {.key = "orlan-yarom caravan route - coastal grasslands",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Grasslands",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{night_step}},
     .description = "A heron skims the grass. You see a mossy road bending to the northeast. The salt wind\n"
                    "comes in off the sea and tugs at your clothes. The air tastes of salt, and the sea\n"
                    "glitters to the south. The ground is sandy in places, and tough grass clings to it against\n"
                    "the wind. Gulls wheel overhead, and the sound of the waves never quite fades. Ways lead\n"
                    "west and east.\n"},
    {.key = "orlan-yarom caravan route - coastal plains",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Plains",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see an earthen road and a weathered box. You hear a distant gull's cry. The salt wind\n"
                    "comes in off the sea and tugs at your clothes. The air tastes of salt, and the sea\n"
                    "glitters to the south. The ground is sandy in places, and tough grass clings to it against\n"
                    "the wind. Gulls wheel overhead, and the sound of the waves never quite fades. Ways lead\n"
                    "west and east.\n"},
    {.key = "orlan-yarom caravan route - coastal meadow",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Meadow",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, northeast",
     .arrivals = {{night_step}},
     .description = "You see a mossy road with driftwood and sandpipers along the water. Gulls wheel overhead,\n"
                    "and the sound of the waves never quite fades. The salt wind comes in off the sea and tugs\n"
                    "at your clothes. The air tastes of salt, and the sea glitters to the south. The ground is\n"
                    "sandy in places, and tough grass clings to it against the wind. Ways lead west and\n"
                    "northeast.\n"},
    {.key = "orlan-yarom caravan route - coastal fields",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, east",
     .description = "The road bends northeast. A pelican glides over the waves. Gulls wheel overhead, and the\n"
                    "sound of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. The air tastes of salt, and the sea glitters to the south. The ground is sandy in\n"
                    "places, and tough grass clings to it against the wind. Ways lead southwest and east.\n"},
    {.key = "orlan-yarom caravan route - coastal outskirts",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Outskirts",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, west",
     .description = "You see a cobbled road with broken shells and a far-off gull. The ground is sandy in\n"
                    "places, and tough grass clings to it against the wind. Gulls wheel overhead, and the sound\n"
                    "of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. Ways lead northeast and west.\n"},
    {.key = "orlan-yarom caravan route - coastal shores",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Shores",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, east",
     .description = "The road bends northeast. You see terns diving into the sea. The ground is sandy in\n"
                    "places, and tough grass clings to it against the wind. Gulls wheel overhead, and the sound\n"
                    "of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. Ways lead southwest and east.\n"},
    {.key = "orlan-yarom caravan route - coastal dunes",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Dunes",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, northeast",
     .description = "You see dunes and fishnets and a heron watching the shore. The salt wind comes in off the\n"
                    "sea and tugs at your clothes. The air tastes of salt, and the sea glitters to the south.\n"
                    "The ground is sandy in places, and tough grass clings to it against the wind. Gulls wheel\n"
                    "overhead, and the sound of the waves never quite fades. Ways lead west and northeast.\n"},
    {.key = "orlan-yarom caravan route - coastal expanses",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Expanses",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east, southwest",
     .registered = "southwest, east",
     .description = "The road is mossy here, and driftwood lies scattered along its edges where storms have\n"
                    "thrown it. The wind comes in off the sea and bends the grass flat, and the waves are loud\n"
                    "to the south. The road runs on east along the coast, and back to the southwest.\n"
                    "A faint muddy path leads off the road heading southeast towards the sea.\n"},
    {.key = "orlan-yarom caravan route - coastal plateau",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Plateau",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see a plateau above loud surf and an old rope coil by the road. Gulls wheel overhead,\n"
                    "and the sound of the waves never quite fades. The salt wind comes in off the sea and tugs\n"
                    "at your clothes. The air tastes of salt, and the sea glitters to the south. The ground is\n"
                    "sandy in places, and tough grass clings to it against the wind. Ways lead west and east.\n"},
    {.key = "orlan-yarom caravan route - coastal lowlands",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Lowlands",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see lowlands, fishhooks in the dirt and a gulls circling. The salt wind comes in off\n"
                    "the sea and tugs at your clothes. The air tastes of salt, and the sea glitters to the\n"
                    "south. The ground is sandy in places, and tough grass clings to it against the wind. Gulls\n"
                    "wheel overhead, and the sound of the waves never quite fades. Ways lead west and east.\n"},
    {.key = "orlan-yarom caravan route - coastal marshes",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Marshes",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see a marshy stretch bending to the northeast and a heron low over the water. Gulls\n"
                    "wheel overhead, and the sound of the waves never quite fades. The salt wind comes in off\n"
                    "the sea and tugs at your clothes. The air tastes of salt, and the sea glitters to the\n"
                    "south. The ground is sandy in places, and tough grass clings to it against the wind. Ways\n"
                    "lead west and east.\n"},
    {.key = "orlan-yarom caravan route - coastal ridge",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Ridge",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, northeast",
     .description = "You see the ridge where farm outlines first show to the northeast. The air tastes of salt,\n"
                    "and the sea glitters to the south. The ground is sandy in places, and tough grass clings\n"
                    "to it against the wind. Gulls wheel overhead, and the sound of the waves never quite\n"
                    "fades. Ways lead west and northeast.\n"},
    {.key = "orlan-yarom caravan route - coastal bluffs",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Bluffs",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, east",
     .description = "You see bluffs, farm rooftops to the northeast and a sandpipers below. The ground is sandy\n"
                    "in places, and tough grass clings to it against the wind. Gulls wheel overhead, and the\n"
                    "sound of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. Ways lead southwest and east.\n"},
    {.key = "orlan-yarom caravan route - coastal knolls",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Knolls",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .description = "You see knolls and fenced farm fields to the northeast. The salt wind comes in off the sea\n"
                    "and tugs at your clothes. The air tastes of salt, and the sea glitters to the south. The\n"
                    "ground is sandy in places, and tough grass clings to it against the wind. Gulls wheel\n"
                    "overhead, and the sound of the waves never quite fades. Ways lead west and east.\n"},
    {.key = "orlan-yarom caravan route - coastal flats",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Flats",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, northeast",
     .description = "You see flats and the farms' barns now plain to the northeast. Gulls wheel overhead, and\n"
                    "the sound of the waves never quite fades. The salt wind comes in off the sea and tugs at\n"
                    "your clothes. The air tastes of salt, and the sea glitters to the south. The ground is\n"
                    "sandy in places, and tough grass clings to it against the wind. Ways lead west and\n"
                    "northeast.\n"},
    {.key = "orlan-yarom caravan route - coastal moor",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Moor",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, east",
     .description = "You see a moor and farm fields with crops to the northeast. Gulls wheel overhead, and the\n"
                    "sound of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. The air tastes of salt, and the sea glitters to the south. The ground is sandy in\n"
                    "places, and tough grass clings to it against the wind. Ways lead southwest and east.\n"},
    {.key = "orlan-yarom caravan route - coastal steppes",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Steppes",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, northeast",
     .description = "You see steppes and a farm windmills turning to the northeast. The ground is sandy in\n"
                    "places, and tough grass clings to it against the wind. Gulls wheel overhead, and the sound\n"
                    "of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. Ways lead west and northeast.\n"},
    {.key = "orlan-yarom caravan route - coastal heath",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Heath",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, east",
     .arrivals = {{bandit_step}},
     .description = "You see a heath and tended farm fields clearly seen to the northeast. The ground is sandy\n"
                    "in places, and tough grass clings to it against the wind. Gulls wheel overhead, and the\n"
                    "sound of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. Ways lead southwest and east.\n"},
    {.key = "orlan-yarom caravan route - coastal tract",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Tract",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, east",
     .arrivals = {{bandit_step}},
     .description = "You see a tract and a farm barns and fences outlined to the northeast. The air tastes of\n"
                    "salt, and the sea glitters to the south. The ground is sandy in places, and tough grass\n"
                    "clings to it against the wind. Gulls wheel overhead, and the sound of the waves never\n"
                    "quite fades. Ways lead west and east.\n"},
    {.key = "orlan-yarom caravan route - coastal brine",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Brine",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, northeast",
     .description = "You see the dirt road with fishhooks and a gulls wheel over the sea. The ground is sandy\n"
                    "in places, and tough grass clings to it against the wind. Gulls wheel overhead, and the\n"
                    "sound of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. Ways lead west and northeast.\n"},
    {.key = "orlan-yarom caravan route - coastal breakers",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Breakers",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northwest, southwest, east",
     .description = "You see breakers to the south and faint farms to the northeast. The salt wind comes in off\n"
                    "the sea and tugs at your clothes. The air tastes of salt, and the sea glitters to the\n"
                    "south. The ground is sandy in places, and tough grass clings to it against the wind. Ways\n"
                    "lead northwest, southwest and east.\n"},
    {.key = "orlan-yarom caravan route - coastal foreshore",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Foreshore",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "west, northeast",
     .description = "You see a foreshore and Yarom's buildings first seen to the northeast. The air tastes of\n"
                    "salt, and the sea glitters to the south. The ground is sandy in places, and tough grass\n"
                    "clings to it against the wind. Gulls wheel overhead, and the sound of the waves never\n"
                    "quite fades. Ways lead west and northeast.\n"},
    {.key = "orlan-yarom caravan route - coastal tide",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Coastal Tide",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, east",
     .description = "You see Yarom's thatched roofs to the east and fenced farms to the north. The salt wind\n"
                    "comes in off the sea and tugs at your clothes. The air tastes of salt, and the sea\n"
                    "glitters to the south. The ground is sandy in places, and tough grass clings to it against\n"
                    "the wind. Ways lead southwest and east.\n"},
    {.key = "orlan-yarom caravan route - yarom village edge",
     .zone = "orlan-yarom caravan route",
     .title = "Orlan-Yarom Caravan Route - Yarom Village Edge",
     .flags = "ynyy-",
     .unread = 'y',
     .respawn_index = 6,
     .exits = "west, north, east, south",
     .description = "The road ends at Yarom's edge. You see the farms to the north and a path south to the\n"
                    "seafront. The ground is sandy in places, and tough grass clings to it against the wind.\n"
                    "Gulls wheel overhead, and the sound of the waves never quite fades. The salt wind comes in\n"
                    "off the sea and tugs at your clothes. Ways lead west, north, east and south.\n"},
    {.key = "yarom caravan route - yarom coastal outskirts",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Yarom Coastal Outskirts",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, south",
     .description = "You see the village close to the northeast, a vivid sea to the south and a rusted buckle.\n"
                    "The ground is sandy in places, and tough grass clings to it against the wind. Gulls wheel\n"
                    "overhead, and the sound of the waves never quite fades. The salt wind comes in off the sea\n"
                    "and tugs at your clothes. Ways lead northeast and south.\n"},
    {.key = "yarom caravan route - yarom village ocean breeze",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Yarom Village Ocean Breeze",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest, east",
     .description = "You see a cobbled road along Yarom's edge and the village to the south. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Wildflowers dot the grass here and there,\n"
                    "and the air smells of warm earth. Ways lead southwest and east.\n"},
    {.key = "yarom caravan route - yarom village seaview",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Yarom Village Seaview",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, west, southeast",
     .registered = "west, southeast, north",
     .description = "The road curves south along Yarom's edge above the sea. Gulls wheel overhead, and the\n"
                    "sound of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. The air tastes of salt, and the sea glitters to the south. The ground is sandy in\n"
                    "places, and tough grass clings to it against the wind. Ways lead north, west and\n"
                    "southeast.\n"},
    {.key = "yarom caravan route - yarom village outskirts",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Yarom Village Outskirts",
     .flags = "ynyy-",
     .unread = 'y',
     .respawn_index = 6,
     .exits = "east, northwest",
     .description = "The road curves along Yarom's edge. You see the village buildings to the south. The ground\n"
                    "is firm underfoot, worn by the wheels and hooves of many caravans. Wildflowers dot the\n"
                    "grass here and there, and the air smells of warm earth. Old ruts in the ground show where\n"
                    "the caravans have passed for years. Ways lead east and northwest.\n"},
    {.key = "yarom caravan route - yarom village border",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Yarom Village Border",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "east, west",
     .description = "The road skirts Yarom with the village's open buildings to the east. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead east and west.\n"},
    {.key = "yarom caravan route - grassy outskirts",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Grassy Outskirts",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, northeast",
     .description = "You see a grassy road curving to the north and the village behind to the south. The grass\n"
                    "moves in long waves under the wind, and the sky is wide above it. Insects hum in the\n"
                    "grass, and now and then a bird rises from it and is gone. The ground is firm underfoot,\n"
                    "worn by the wheels and hooves of many caravans. Ways lead south and northeast.\n"},
    {.key = "yarom caravan route - grassy view",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Yarom Village Grassy View",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "north, southwest",
     .description = "You see a grassy road along Yarom's edge and the village to the south. Old ruts in the\n"
                    "ground show where the caravans have passed for years. A light breeze carries the scent of\n"
                    "grass and the far call of a bird. The grass moves in long waves under the wind, and the\n"
                    "sky is wide above it. Ways lead north and southwest.\n"},
    {.key = "yarom caravan route - buttercup fields",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Buttercup Fields",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "south, north",
     .description = "You see buttercup fields to the north and an insects drown out the sea. Wildflowers dot\n"
                    "the grass here and there, and the air smells of warm earth. Old ruts in the ground show\n"
                    "where the caravans have passed for years. A light breeze carries the scent of grass and\n"
                    "the far call of a bird. Ways lead south and north.\n"},
    {.key = "yarom caravan route - hill rise",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Hill Rise",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "northeast, south",
     .description = "The road climbs a gentle hill. You see buttercups to the north and the village far to the\n"
                    "south. The grass moves in long waves under the wind, and the sky is wide above it. Insects\n"
                    "hum in the grass, and now and then a bird rises from it and is gone. The ground is firm\n"
                    "underfoot, worn by the wheels and hooves of many caravans. Ways lead northeast and south.\n"},
    {.key = "yarom caravan route - hill slope",
     .zone = "yarom caravan route",
     .title = "Yarom Caravan Route - Hill Slope",
     .flags = "ynyy-",
     .unread = 'y',
     .exits = "southwest",
     .description = "The road runs down a gentle slope through fields of flowers, yellow and white and blue,\n"
                    "that sway in the wind. Bees move from bloom to bloom, and the air is sweet with their\n"
                    "scent. Below the slope the sea glitters to the south, and the roofs of Yarom show in the\n"
                    "distance. Further on a great fallen tree lies across the road, its trunk too wide to climb\n"
                    "and its branches tangled thick on either side. There is no way past it. The road leads\n"
                    "back to the southwest, toward the hill rise. The fields are quiet here, and few travellers\n"
                    "come this far.\n"},
}};

// Takes the finished table once, at namespace scope, so no function in this file has to be called
// to hand the rooms over. It must stay below rows, since a name has to be declared before it is
// used. A row added to the table reaches the region through this same line, with no second list to
// update here.
const RoomRegion region{rows};

}  // namespace
