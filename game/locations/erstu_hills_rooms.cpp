// The Erstu hills: the passage off the Thornwick road, the pond, the copses, Ogan's hill and Erich's peak.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"
#include "world/listing.h"

namespace {

// Lays out thirty rooms as a table fixed at compile time and passes it to one RoomRegion object,
// so changing a room here means editing data and not logic. A row ties a key and its display text
// to the ways out of the room and, where the room needs them, to creature hooks and a pond state.
// The table is complete before any code runs, and region is then constructed from it during
// program start-up. Behaviour enters only through the names that rows point at, such as the spawn
// and arrival hooks, which many rows share.
constexpr std::array<RoomRow, 30> rows{{
    {.key = "erstu hills - erich passage",
     .zone = "erstu hills",
     .title = "Erstu Caravan Route - Erich Passage",
     .flags = "ynyy-",
     .exits = "northwest, southeast, southwest",
     .description =
         "A narrow corridor runs between towering rock formations, with gravel and moss underfoot.\n"
         "To the north you can glimpse the main road. Two paths part here and lead south: one\n"
         "southeast to a slope into the hills, the other southwest towards a copse.\n"},
    {.key = "erstu hills - erich passage southeast",
     .zone = "erstu hills",
     .title = "Erstu Hills - Erich Passage Southeast",
     .flags = "ynyy-",
     .exits = "northwest, climb trees",
     .registered = "northwest, southeast",
     .description =
         "A gentle slope leads up into the hills, but the way south is blocked by fallen tree trunks\n"
         "lying across the path, one piled on another.\n"},
    {.key = "erstu hills - erich passage southwest",
     .zone = "erstu hills",
     .title = "Erstu Hills - Erich Passage Southwest",
     .flags = "ynyy-",
     .exits = "northeast, climb trees",
     .registered = "northeast, southwest",
     .description =
         "The copse grows denser here, and leaves and twigs crackle underfoot. Fallen tree trunks\n"
         "lie across the path and block the way south.\n"},
    {.key = "erstu hills - slope up",
     .zone = "erstu hills",
     .title = "Erstu Hills - Slope Up",
     .flags = "ynyy-",
     .exits = "south, climb trees",
     .registered = "south, northwest",
     .description =
         "A steep slope of loose soil and rocks climbs into the hills. Fallen trees block the way\n"
         "back down to the passage, and the ground rises to the south.\n"},
    {.key = "erstu hills - valley",
     .zone = "erstu hills",
     .title = "Erstu Hills - Valley",
     .flags = "ynyy-",
     .exits = "north, southeast",
     .description =
         "A serene valley of soft grass and wildflowers. The slope lies to the north, and the hills\n"
         "rise again to the south.\n"},
    {.key = "erstu hills - hilltop",
     .zone = "erstu hills",
     .title = "Erstu Hills - Hilltop",
     .flags = "ynyy-",
     .exits = "northwest, southwest, swim pond, climb hillside",
     .registered = "northwest, southwest, east, climb hillside",
     .description =
         "A hilltop of rocky outcrops and wind-bent grass. Below in the valley lies a serene pond,\n"
         "and beyond it a path climbs on uphill and out of sight.\n",
     .state = out_of_pond},
    {.key = "erstu hills - wildflower patch",
     .zone = "erstu hills",
     .title = "Erstu Hills - Wildflower Patch",
     .flags = "ynyy-",
     .exits = "northeast",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_angry_boar, angry_boar_arrives, 0, nullptr}}},
     .description =
         "A small grove of trees and wildflowers on the southwestern edge of the hilltop. The ground\n"
         "falls away steeply on every side but the way back northeast. It is a quiet place, good for\n"
         "a rest.\n"},
    {.key = "erstu hills - pond",
     .zone = "erstu hills",
     .title = "Erstu Hills - Pond",
     .flags = "nnny-",
     .exits = "swim west, swim southeast",
     .registered = "west, southeast",
     .arrivals = {{{SpawnFamily::none, 0, nullptr, angry_boar_arrives, 0, nullptr}}},
     .description =
         "You swim in the cool water of the pond. Its western edge leads back to the hilltop, and on\n"
         "the far side a path winds away to the southeast.\n",
     .state = into_pond},
    {.key = "erstu hills - pond southeast",
     .zone = "erstu hills",
     .title = "Erstu Hills - Pond Southeast",
     .flags = "nnny-",
     .exits = "swim northwest, swim east",
     .registered = "northwest, east",
     .description =
         "You swim in the southeastern part of the pond. The edge back towards the hilltop lies to\n"
         "the northwest, and a path leads away to the east.\n",
     .state = into_pond},
    {.key = "erstu hills - pond east",
     .zone = "erstu hills",
     .title = "Erstu Hills - Pond East",
     .flags = "nnny-",
     .exits = "swim west, swim east",
     .registered = "west, east",
     .description =
         "You swim in the eastern part of the pond. Reeds brush against you. The edge back towards\n"
         "the hilltop lies to the west, and a path leads on to the east.\n",
     .state = into_pond},
    {.key = "erstu hills - serene pond",
     .zone = "erstu hills",
     .title = "Erstu Hills - Serene Pond",
     .flags = "nnny-",
     .exits = "swim pond, east",
     .registered = "west, east",
     .description =
         "The eastern bank of the pond, seldom visited by travellers. A path leads east towards a\n"
         "copse, and all about the ground is churned by boar tracks and trampled plants.\n",
     .state = out_of_pond},
    {.key = "erstu hills - copse of trees",
     .zone = "erstu hills",
     .title = "Erstu Hills - Copse of Trees",
     .flags = "ynyy-",
     .exits = "northeast, west, southeast",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_angry_boar, angry_boar_arrives, 0, nullptr}}},
     .description =
         "A dense copse of oak and birch. A path leads west to the pond, and two more climb\n"
         "northeast and southeast through the trees.\n",
     .state = out_of_pond},
    {.key = "erstu hills - copse of trees southeast",
     .zone = "erstu hills",
     .title = "Erstu Hills - Copse of Trees Southeast",
     .flags = "ynyy-",
     .exits = "northwest, southeast",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_angry_boar, angry_boar_arrives, 0, nullptr}, {SpawnFamily::beasts, 6, spawn_raging_bear, raging_bear_arrives, 0, ready_raging_bear_here}, {SpawnFamily::none, 0, nullptr, drop_bear_arrives, 0, ready_drop_bear_here}}},
     .description =
         "The southeastern part of the copse. The path leads back northwest to the heart of the\n"
         "copse and climbs on uphill to the southeast.\n"},
    {.key = "erstu hills - copse of trees southeast end",
     .zone = "erstu hills",
     .title = "Erstu Hills - Copse of Trees Southeast End",
     .flags = "ynyy-",
     .exits = "northwest, climb hillside",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_angry_boar, angry_boar_arrives, 0, nullptr}, {SpawnFamily::beasts, 6, spawn_raging_bear, raging_bear_arrives, 0, ready_raging_bear_here}, {SpawnFamily::beasts, 7, spawn_drop_bear, drop_bear_arrives, 0, ready_drop_bear_here}}},
     .description =
         "The trees thin out at the end of the copse, revealing a steep hillside of loose earth\n"
         "ahead. The path leads back to the northwest.\n"},
    {.key = "erstu hills - copse of trees northeast",
     .zone = "erstu hills",
     .title = "Erstu Hills - Copse of Trees Northeast",
     .flags = "ynyy-",
     .exits = "southwest, northeast",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_angry_boar, angry_boar_arrives, 0, nullptr}, {SpawnFamily::beasts, 6, spawn_raging_bear, raging_bear_arrives, 0, ready_raging_bear_here}, {SpawnFamily::beasts, 7, spawn_drop_bear, drop_bear_arrives, 0, ready_drop_bear_here}}},
     .description =
         "The northeastern part of the copse, where the trunks stand close and moss covers the\n"
         "roots. The path runs back southwest and climbs on to the northeast.\n"},
    {.key = "erstu hills - copse of trees northeast end",
     .zone = "erstu hills",
     .title = "Erstu Hills - Copse of Trees Northeast End",
     .flags = "ynyy-",
     .exits = "southwest, north, northeast",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_angry_boar, angry_boar_arrives, 0, nullptr}, {SpawnFamily::beasts, 6, spawn_raging_bear, raging_bear_arrives, 0, ready_raging_bear_here}, {SpawnFamily::none, 0, nullptr, drop_bear_arrives, 0, ready_drop_bear_here}}},
     .description =
         "The end of the northeastern copse. A path leads back southwest, another climbs north, and\n"
         "a third heads northeast up a steeper slope.\n"},
    {.key = "erstu hills - copse of trees north",
     .zone = "erstu hills",
     .title = "Erstu Hills - Copse of Trees North",
     .flags = "ynyy-",
     .exits = "south, north",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_angry_boar, angry_boar_arrives, 0, nullptr}, {SpawnFamily::beasts, 6, spawn_raging_bear, raging_bear_arrives, 0, ready_raging_bear_here}, {SpawnFamily::none, 0, nullptr, drop_bear_arrives, 0, ready_drop_bear_here}}},
     .description =
         "The northern part of the copse, where the trees grow on a rising slope. The path leads\n"
         "back south and on uphill to the north.\n"},
    {.key = "erstu hills - copse of trees hilltop",
     .zone = "erstu hills",
     .title = "Erstu Hills - Copse of Trees Hilltop",
     .flags = "ynyy-",
     .exits = "northwest, southeast, south",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_angry_boar, angry_boar_arrives, 0, nullptr}, {SpawnFamily::beasts, 6, spawn_drop_bear, drop_bear_arrives, 0, ready_drop_bear_here}}},
     .description =
         "The wooded crest of a hill. Paths lead back south, down to the southeast and away to the\n"
         "northwest. There are no animal tracks on the ground, but one can never be sure.\n"},
    {.key = "erstu hills - hilltop cave entrance",
     .zone = "erstu hills",
     .title = "Erstu Hills - Hilltop Cave Entrance",
     .flags = "ynyy-",
     .exits = "southeast, cave",
     .registered = "southeast, west",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_angry_boar, angry_boar_arrives, 0, nullptr}}},
     .description =
         "The mouth of a small cave opens at the wooded crest, big enough for a few people. It would\n"
         "be a good place to hide out or to rest.\n"},
    {.key = "erstu hills - hilltop cave",
     .zone = "erstu hills",
     .title = "Erstu Hills - Hilltop Cave",
     .flags = "ynyy-",
     .exits = "exit cave",
     .registered = "east",
     .description =
         "The inside of the small cave is cool and cosy, the floor dry and sandy. The only way out\n"
         "is back to the hilltop.\n"},
    {.key = "erstu hills - steep hill",
     .zone = "erstu hills",
     .title = "Erstu Hills - Steep Hill",
     .flags = "ynyy-",
     .exits = "northwest, east, west, southeast",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_angry_boar, angry_boar_arrives, 0, nullptr}}},
     .description =
         "A rugged ascent of loose soil and rocks. The way back northwest leads to the wooded\n"
         "hilltop, and the ground rises further to the southeast.\n"},
    {.key = "erstu hills - cave entrance",
     .zone = "erstu hills",
     .title = "Erstu Hills - Cave Entrance",
     .flags = "ynyy-",
     .exits = "west, enter cave",
     .registered = "west, east",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_angry_boar, angry_boar_arrives, 0, nullptr}, {SpawnFamily::monsters, 6, spawn_hill_giant, hill_giant_arrives, 0, nullptr}}},
     .description =
         "A dark cave mouth opens in the side of the steep hill, with sheer drops all around it.\n"
         "Giant-sized footprints and crushed bushes show that something large passed this way not\n"
         "long ago.\n"},
    {.key = "erstu hills - cave hill giant lair",
     .zone = "erstu hills",
     .title = "Erstu Hills - Cave Hill Giant Lair",
     .flags = "nnny-",
     .exits = "exit cave",
     .registered = "west",
     .arrivals = {{{SpawnFamily::monsters, 2, spawn_hill_giant, hill_giant_arrives, 0, ready_hill_giant_here}}},
     .description =
         "Deep in the cave lies the lair of a hill giant. Flickering torches light walls streaked\n"
         "with soot, and large bones and the remains of meals are strewn across the floor.\n"},
    {.key = "erstu hills - ogans hill",
     .zone = "erstu hills",
     .title = "Erstu Hills - Ogan's Hill",
     .flags = "ynyy-",
     .exits = "northwest, east",
     .arrivals = {{{SpawnFamily::monsters, 5, spawn_hill_giant, hill_giant_arrives, 0, ready_hill_giant_here}}},
     .description =
         "A steep and rugged ascent. The way back leads to the cave entrance, and the ground rises\n"
         "further to the east.\n"},
    {.key = "erstu hills - ogans hilltop",
     .zone = "erstu hills",
     .title = "Erstu Hills - Ogan's Hilltop",
     .flags = "ynyy-",
     .exits = "west, east, ruins",
     .arrivals = {{{SpawnFamily::monsters, 4, spawn_hill_giant, hill_giant_arrives, 0, ready_hill_giant_here}}},
     .description =
         "The summit of Ogan's hill. To the east rise the crumbling, overgrown walls of an old\n"
         "fortification, and the views reach far across the hills.\n"},
    {.key = "erstu hills - erichs hillside",
     .zone = "erstu hills",
     .title = "Erstu Hills - Erichs Hillside",
     .flags = "ynyy-",
     .exits = "southwest, southeast, climb trees",
     .registered = "southwest, southeast, northeast",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_angry_boar, angry_boar_arrives, 0, nullptr}}},
     .description =
         "A steep and rugged ascent from the passage. The ground rises further to the northeast.\n"},
    {.key = "erstu hills - erichs view",
     .zone = "erstu hills",
     .title = "Erstu Hills - Erichs View",
     .flags = "ynyy-",
     .exits = "northwest, southwest",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_angry_boar, angry_boar_arrives, 0, nullptr}}},
     .description =
         "A vantage point on the hillside with a panoramic view of rolling hills and forests. Deer\n"
         "graze in a clearing far below.\n"},
    {.key = "erstu hills - erichs reach",
     .zone = "erstu hills",
     .title = "Erstu Hills - Erich's Reach",
     .flags = "ynyy-",
     .exits = "northeast, southeast",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_angry_boar, angry_boar_arrives, 0, nullptr}}},
     .description =
         "The southwestern end of the hillside. The peak rises higher to the south.\n"},
    {.key = "erstu hills - erichs camp",
     .zone = "erstu hills",
     .title = "Erstu Hills - Erichs Camp",
     .flags = "ynyy-",
     .exits = "northwest, northeast, climb hill",
     .registered = "northwest, northeast, south",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_angry_boar, angry_boar_arrives, 0, nullptr}}},
     .description =
         "A makeshift camp with a well-trodden campfire and shelters of branches and leaves. The\n"
         "ashes are still warm; someone was here recently. It is a good place to rest, and the peak\n"
         "rises beyond.\n"},
    {.key = "erstu hills - erichs peak",
     .zone = "erstu hills",
     .title = "Erstu Hills - Erich's Peak",
     .flags = "ynyy-",
     .exits = "climb hill",
     .registered = "north",
     .description =
         "The highest point of the hills. To the west stand snow-capped mountains, and to the east\n"
         "the hills roll away into the distance.\n"},
}};

// Constructing this object is the only way the table leaves this file, because rows and region
// both have internal linkage and nothing else here reads them. Although region looks unused,
// deleting it would leave the thirty rooms unread. For the same reason the file offers no symbol
// for other code to refer to: packed into a static library, its object file can be skipped by the
// linker, and the constructor would then not run.
const RoomRegion region{rows};

}  // namespace
