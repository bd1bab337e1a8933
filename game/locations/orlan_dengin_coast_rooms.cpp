// The coast road from Orlan's west gate to the Dengin east entrance.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

// Describes the coast road as a constant table of rooms, one row per stop, running from Orlan's
// walls in the first row to the Dengin east entrance in the last. A row pairs the text a player
// reads with its list of exits, and some rows also name steps to run under arrivals. The table
// holds data only, and the region object at the end of the file is built from it. The exits here
// are bare directions with no destination, so where each one leads is not settled in this table.
constexpr std::array<RoomRow, 32> rows{{
    {.key = "orlan-dengin caravan route - coastal trail",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Coastal Trail",
     .flags = "y-yy-",
     .unread = 'y',
     .exits = "northeast, south",
     .description = "You see a sandy coast road to the southwest and Orlan's stone wall fading to the\n"
                    "northeast. Gulls wheel overhead, and the sound of the waves never quite fades. The salt\n"
                    "wind comes in off the sea and tugs at your clothes. The air tastes of salt, and the sea\n"
                    "glitters to the south. Ways lead northeast and south.\n"},
    {.key = "orlan-dengin caravan route - seaside path",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Seaside Path",
     .flags = "y-yy-",
     .exits = "north, southwest",
     .description = "You see a gravel path along the sea and Orlan's walls barely visible. The salt wind comes\n"
                    "in off the sea and tugs at your clothes. The air tastes of salt, and the sea glitters to\n"
                    "the south. The ground is sandy in places, and tough grass clings to it against the wind.\n"
                    "Gulls wheel overhead, and the sound of the waves never quite fades. Ways lead north and\n"
                    "southwest.\n"},
    {.key = "orlan-dengin caravan route - shore cliffs",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Shore Cliffs",
     .flags = "y-yy-",
     .exits = "northeast, south",
     .arrivals = {{night_step}},
     .description = "You see a rocky path climbing along steep cliffs and the sea roaring below. Gulls wheel\n"
                    "overhead, and the sound of the waves never quite fades. The salt wind comes in off the sea\n"
                    "and tugs at your clothes. The air tastes of salt, and the sea glitters to the south. The\n"
                    "ground is sandy in places, and tough grass clings to it against the wind. Ways lead\n"
                    "northeast and south.\n"},
    {.key = "orlan-dengin caravan route - cliffside fields",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Cliffside Fields",
     .flags = "y-yy-",
     .exits = "north, southwest",
     .arrivals = {{night_step}},
     .description = "Grassy fields slope to a steep drop to the sea. The air smells of fish. Gulls wheel\n"
                    "overhead, and the sound of the waves never quite fades. The salt wind comes in off the sea\n"
                    "and tugs at your clothes. The air tastes of salt, and the sea glitters to the south. The\n"
                    "ground is sandy in places, and tough grass clings to it against the wind. Ways lead north\n"
                    "and southwest.\n"},
    {.key = "orlan-dengin caravan route - coastal grasses",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Coastal Grasses",
     .flags = "y-yy-",
     .exits = "northeast, south",
     .description = "Coastal grasses grow above a sheer drop. You see shells on the path. Gulls wheel overhead,\n"
                    "and the sound of the waves never quite fades. The salt wind comes in off the sea and tugs\n"
                    "at your clothes. The air tastes of salt, and the sea glitters to the south. The ground is\n"
                    "sandy in places, and tough grass clings to it against the wind. Ways lead northeast and\n"
                    "south.\n"},
    {.key = "orlan-dengin caravan route - sandy slopes",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Sandy Slopes",
     .flags = "y-yy-",
     .exits = "north, southwest, south",
     .arrivals = {{night_step}},
     .description = "You see shifting sandy slopes, driftwood and the waves humming below. The salt wind comes\n"
                    "in off the sea and tugs at your clothes. The air tastes of salt, and the sea glitters to\n"
                    "the south. The ground is sandy in places, and tough grass clings to it against the wind.\n"
                    "Ways lead north, southwest and south.\n"},
    {.key = "orlan-dengin caravan route - tidal flats",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Tidal Flats",
     .flags = "y-yy-",
     .exits = "north",
     .description = "A side branch leads onto slick tidal flats. The air smells of kelp. Gulls wheel overhead,\n"
                    "and the sound of the waves never quite fades. The salt wind comes in off the sea and tugs\n"
                    "at your clothes. The air tastes of salt, and the sea glitters to the south. The ground is\n"
                    "sandy in places, and tough grass clings to it against the wind. The only way on leads\n"
                    "north.\n"},
    {.key = "orlan-dengin caravan route - shore meadows",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Shore Meadows",
     .flags = "y-yy-",
     .exits = "northeast, south",
     .arrivals = {{night_step}},
     .description = "Windswept shore meadows lie above a stark drop. The air tastes of salt, and the sea\n"
                    "glitters to the south. The ground is sandy in places, and tough grass clings to it against\n"
                    "the wind. Gulls wheel overhead, and the sound of the waves never quite fades. The salt\n"
                    "wind comes in off the sea and tugs at your clothes. Ways lead northeast and south.\n"},
    {.key = "orlan-dengin caravan route - coastal dunes",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Coastal Path",
     .flags = "y-yy-",
     .exits = "north, southwest",
     .description = "You see a firm coastal path above a steep fall and the sea oats. The ground is sandy in\n"
                    "places, and tough grass clings to it against the wind. Gulls wheel overhead, and the sound\n"
                    "of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. Ways lead north and southwest.\n"},
    {.key = "orlan-dengin caravan route - sea ridge",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Sea Ridge",
     .flags = "y-yy-",
     .exits = "northeast, south",
     .description = "You see a rocky ridge path, salt-crusted stones and the hills now to the north. The air\n"
                    "tastes of salt, and the sea glitters to the south. The ground is sandy in places, and\n"
                    "tough grass clings to it against the wind. Gulls wheel overhead, and the sound of the\n"
                    "waves never quite fades. Ways lead northeast and south.\n"},
    {.key = "orlan-dengin caravan route - shore bluffs",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Shore Bluffs",
     .flags = "y-yy-",
     .exits = "north, southwest",
     .arrivals = {{night_step}},
     .description = "You see high shore bluffs, seaweed smell and mountains nearer to the west. Gulls wheel\n"
                    "overhead, and the sound of the waves never quite fades. The salt wind comes in off the sea\n"
                    "and tugs at your clothes. The air tastes of salt, and the sea glitters to the south. The\n"
                    "ground is sandy in places, and tough grass clings to it against the wind. Ways lead north\n"
                    "and southwest.\n"},
    {.key = "orlan-dengin caravan route - coastal ledge",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Coastal Ledge",
     .flags = "y-yy-",
     .exits = "northeast, south",
     .arrivals = {{night_step}},
     .description = "You see a rocky ledge above a plummet and sea-worn driftwood. The salt wind comes in off\n"
                    "the sea and tugs at your clothes. The air tastes of salt, and the sea glitters to the\n"
                    "south. The ground is sandy in places, and tough grass clings to it against the wind. Gulls\n"
                    "wheel overhead, and the sound of the waves never quite fades. Ways lead northeast and\n"
                    "south.\n"},
    {.key = "orlan-dengin caravan route - sea cliffs",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Sea Cliffs",
     .flags = "y-yy-",
     .exits = "north, southwest",
     .description = "You see towering sea cliffs above an abyss and salt-crusted rocks. The air tastes of salt,\n"
                    "and the sea glitters to the south. The ground is sandy in places, and tough grass clings\n"
                    "to it against the wind. Gulls wheel overhead, and the sound of the waves never quite\n"
                    "fades. Ways lead north and southwest.\n"},
    {.key = "orlan-dengin caravan route - lighthouse view",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Lighthouse View",
     .flags = "y-yy-",
     .exits = "northeast, west",
     .description = "You see a bluff with a stunted tree and the lighthouse offshore to the southeast. Gulls\n"
                    "wheel overhead, and the sound of the waves never quite fades. The salt wind comes in off\n"
                    "the sea and tugs at your clothes. The air tastes of salt, and the sea glitters to the\n"
                    "south. Ways lead northeast and west.\n"},
    {.key = "orlan-dengin caravan route - rocky path",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Rocky Path",
     .flags = "y-yy-",
     .exits = "northwest, east",
     .arrivals = {{night_step}},
     .description = "You see a rocky path above the sea and a cluster of jutting rocks. Gulls wheel overhead,\n"
                    "and the sound of the waves never quite fades. The salt wind comes in off the sea and tugs\n"
                    "at your clothes. The air tastes of salt, and the sea glitters to the south. The ground is\n"
                    "sandy in places, and tough grass clings to it against the wind. Ways lead northwest and\n"
                    "east.\n"},
    {.key = "orlan-dengin caravan route - shore ledge",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Shore Ledge",
     .flags = "y-yy-",
     .exits = "west, north, southeast",
     .description = "You see a ledge over the sea, a twisted tree and the sea foam. The air tastes of salt, and\n"
                    "the sea glitters to the south. The ground is sandy in places, and tough grass clings to it\n"
                    "against the wind. Gulls wheel overhead, and the sound of the waves never quite fades. Ways\n"
                    "lead west, north and southeast.\n"},
    {.key = "orlan-dengin caravan route - cliffside trail",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Cliffside Trail",
     .flags = "y-yy-",
     .exits = "northeast, south",
     .description = "You see a cliffside trail, driftwood scraps and swaying wildflowers. The ground is sandy\n"
                    "in places, and tough grass clings to it against the wind. Gulls wheel overhead, and the\n"
                    "sound of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. Ways lead northeast and south.\n"},
    {.key = "orlan-dengin caravan route - coastal fields",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Coastal Fields",
     .flags = "y-yy-",
     .exits = "southwest, north",
     .description = "You see barren inland fields, a large lone tree and the path fading away. The salt wind\n"
                    "comes in off the sea and tugs at your clothes. The air tastes of salt, and the sea\n"
                    "glitters to the south. The ground is sandy in places, and tough grass clings to it against\n"
                    "the wind. Ways lead southwest and north.\n"},
    {.key = "orlan-dengin caravan route - rocky shelf",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Rocky Shelf",
     .flags = "y-yy-",
     .exits = "southwest, east",
     .description = "You see a rocky shelf beside the sea and a gnarled shrub on the rock. The ground is sandy\n"
                    "in places, and tough grass clings to it against the wind. Gulls wheel overhead, and the\n"
                    "sound of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. Ways lead southwest and east.\n"},
    {.key = "orlan-dengin caravan route - shore grasses",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Shore Grasses",
     .flags = "y-yy-",
     .exits = "northwest, northeast",
     .arrivals = {{bandit_step, brigand_step}},
     .description = "You see the shore grasses inland, a lone tree and mountains getting closer. The ground is\n"
                    "sandy in places, and tough grass clings to it against the wind. Gulls wheel overhead, and\n"
                    "the sound of the waves never quite fades. The salt wind comes in off the sea and tugs at\n"
                    "your clothes. Ways lead northwest and northeast.\n"},
    {.key = "orlan-dengin caravan route - windy ridge",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Windy Ridge",
     .flags = "y-yy-",
     .exits = "west, southeast",
     .arrivals = {{night_step}},
     .description = "You see a windy inland ridge and a gnarled tree on the slope. The ground is sandy in\n"
                    "places, and tough grass clings to it against the wind. Gulls wheel overhead, and the sound\n"
                    "of the waves never quite fades. The salt wind comes in off the sea and tugs at your\n"
                    "clothes. Ways lead west and southeast.\n"},
    {.key = "orlan-dengin caravan route - coastal slopes",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Coastal Slopes",
     .flags = "y-yy-",
     .exits = "west, east",
     .arrivals = {{bandit_step, brigand_step}},
     .description = "You see inland slopes and a mountains like jagged teeth to the west. Gulls wheel overhead,\n"
                    "and the sound of the waves never quite fades. The salt wind comes in off the sea and tugs\n"
                    "at your clothes. The air tastes of salt, and the sea glitters to the south. The ground is\n"
                    "sandy in places, and tough grass clings to it against the wind. Ways lead west and east.\n"},
    {.key = "orlan-dengin caravan route - shore plains",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Shore Plains",
     .flags = "y-yy-",
     .exits = "northwest, east",
     .arrivals = {{night_step, bandit_step}},
     .description = "You see the shore plains and a large oak with a single hanging rope. Gulls wheel overhead,\n"
                    "and the sound of the waves never quite fades. The salt wind comes in off the sea and tugs\n"
                    "at your clothes. The air tastes of salt, and the sea glitters to the south. The ground is\n"
                    "sandy in places, and tough grass clings to it against the wind. Ways lead northwest and\n"
                    "east.\n"},
    {.key = "orlan-dengin caravan route - cliffside meadows",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Cliffside Meadows",
     .flags = "y-yy-",
     .exits = "west, southeast",
     .description = "You see meadows with groups of trees and the hills north and to the northeast. The ground\n"
                    "is sandy in places, and tough grass clings to it against the wind. Gulls wheel overhead,\n"
                    "and the sound of the waves never quite fades. The salt wind comes in off the sea and tugs\n"
                    "at your clothes. Ways lead west and southeast.\n"},
    {.key = "orlan-dengin caravan route - high promontory",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - High Promontory",
     .flags = "y-yy-",
     .exits = "west, east",
     .description = "You see a high inland promontory, green-topped hills and scattered trees. The air tastes\n"
                    "of salt, and the sea glitters to the south. The ground is sandy in places, and tough grass\n"
                    "clings to it against the wind. Gulls wheel overhead, and the sound of the waves never\n"
                    "quite fades. Ways lead west and east.\n"},
    {.key = "orlan-dengin caravan route - coastal ridge",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Coastal Ridge",
     .flags = "y-yy-",
     .exits = "west, east",
     .description = "You see the ridge under a wide sky, a jagged rock spire and a mountains close. The air\n"
                    "tastes of salt, and the sea glitters to the south. The ground is sandy in places, and\n"
                    "tough grass clings to it against the wind. Gulls wheel overhead, and the sound of the\n"
                    "waves never quite fades. Ways lead west and east.\n"},
    {.key = "orlan-dengin caravan route - brine fields",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Brine Fields",
     .flags = "y-yy-",
     .exits = "west, east",
     .description = "You see brine fields under a turbulent sky and a gleaming tidal pool. The air tastes of\n"
                    "salt, and the sea glitters to the south. The ground is sandy in places, and tough grass\n"
                    "clings to it against the wind. Gulls wheel overhead, and the sound of the waves never\n"
                    "quite fades. Ways lead west and east.\n"},
    {.key = "orlan-dengin caravan route - salt meadows",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Salt Meadows",
     .flags = "y-yy-",
     .exits = "northwest, east",
     .arrivals = {{night_step}},
     .description = "You see salt meadows, a weathered stone cairn and sharp western ridges. The salt wind\n"
                    "comes in off the sea and tugs at your clothes. The air tastes of salt, and the sea\n"
                    "glitters to the south. The ground is sandy in places, and tough grass clings to it against\n"
                    "the wind. Ways lead northwest and east.\n"},
    {.key = "orlan-dengin caravan route - high meadow",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - High Meadow",
     .flags = "y-yy-",
     .exits = "northwest, southeast",
     .arrivals = {{night_step}},
     .description = "You see a high meadow and a mossy hollow of still water. The air tastes of salt, and the\n"
                    "sea glitters to the south. The ground is sandy in places, and tough grass clings to it\n"
                    "against the wind. Gulls wheel overhead, and the sound of the waves never quite fades. Ways\n"
                    "lead northwest and southeast.\n"},
    {.key = "orlan-dengin caravan route - ridge ascent",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Ridge Ascent",
     .flags = "y-yy-",
     .exits = "west, southeast",
     .description = "You see a steep ridge ascent and Dengin's wooden walls come into view to the west. Gulls\n"
                    "wheel overhead, and the sound of the waves never quite fades. The salt wind comes in off\n"
                    "the sea and tugs at your clothes. The air tastes of salt, and the sea glitters to the\n"
                    "south. Ways lead west and southeast.\n"},
    {.key = "orlan-dengin caravan route - upland path",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Upland Path",
     .flags = "y-yy-",
     .respawn_index = 7,
     .exits = "northwest, east",
     .arrivals = {{night_step}},
     .description = "You see an upland path, cracked earth and Dengin's walls before the mountains. The ground\n"
                    "is sandy in places, and tough grass clings to it against the wind. Gulls wheel overhead,\n"
                    "and the sound of the waves never quite fades. The salt wind comes in off the sea and tugs\n"
                    "at your clothes. Ways lead northwest and east.\n"},
    {.key = "orlan-dengin caravan route - dengin east entrance",
     .zone = "orlan-dengin caravan route",
     .title = "Orlan-Dengin Caravan Route - Dengin East Entrance",
     .flags = "y-yy-",
     .respawn_index = 7,
     .exits = "west, southeast, southwest, northwest",
     .description = "You see a steep path outside Dengin and a worn gatepost at the village edge. The ground is\n"
                    "sandy in places, and tough grass clings to it against the wind. Gulls wheel overhead, and\n"
                    "the sound of the waves never quite fades. The salt wind comes in off the sea and tugs at\n"
                    "your clothes. Ways lead west, southeast, southwest and northwest.\n"},
}};

// Building this object is the file's only run-time work, and nothing else here refers to it, so
// whatever effect the table has comes through the RoomRegion constructor. The rows are constexpr
// with static storage, so they are complete before any constructor runs and stay valid until the
// program ends, even if the region only keeps a view of them. Both names are local to this file
// through the unnamed namespace, so other files can reuse them. The order in which objects like
// this are built across different source files is not fixed by the language, so no other file's
// static setup should count on this one having run.
const RoomRegion region{rows};

}  // namespace
