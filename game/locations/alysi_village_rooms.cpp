// The village of Alysi by the lake and its outskirts down to the edge of the Yekom swamp.
#include <array>

#include "combat/combat.h"
#include "locations/fixtures.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"

namespace {

// The size 27 is written by hand: a 28th row would not compile until it is raised, while a removed
// row would leave a blank default entry at the end without an error. Designated initialisers must
// follow the order in which RoomRow declares its fields, so .registered goes after .exits and
// .arrivals before .description. A skipped field keeps its default, as .inside does in the four
// outskirts rows. Trailing blanks belong to the layout: a description ending in a space leaves its
// line open, one ending in \n closes it. Exits are words only, so their destinations are not set
// here.
constexpr std::array<RoomRow, 27> rows{{
    {.key = "alysi village - east entrance",
     .zone = "alysi village",
     .title = "Alysi Village - East Entrance",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east",
     .description =
         "A well-trodden dirt path runs through the open eastern gateway of the village, between\n"
         "thatched homes with herb and vegetable gardens. The air carries the smell of the lake from\n"
         "the northwest, and a weathered {b:signpost} with faded carvings stands by the path. ",
     .day = {9, 20},
     .day_text =
         "Villagers\n"
         "pass by carrying baskets of produce to market.\n",
     .night_text =
         "Lantern\n"
         "light glows from the windows of the homes.\n"},
    {.key = "alysi village - tattooist",
     .zone = "alysi village",
     .title = "Alysi Village - Tattooist",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, south, southwest, northwest, north, tattooist",
     .description =
         "A small weathered hut strung with drying herbs and feathers. A carved sign with needle\n"
         "patterns hangs over its creaky door, and through the window you see vials of pigment and\n"
         "sketches pinned to the walls. ",
     .day = {9, 20},
     .day_text =
         "The tattooist sits within, drawing a new design by the\n"
         "window.\n",
     .night_text =
         "The shop is locked, and the feathers stir in the night\n"
         "breeze.\n"},
    {.key = "alysi village - inside tattooist",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Tattooist",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .registered = "out",
     .description =
         "Inside the hut, shelves are lined with vials of pigment, and sketches of designs cover\n"
         "every wall. ",
     .hints_always = "{e:Try the commands }{y:talk to tattooist}{e: or }{y:choose tattoo}{e: or }{y:remove tattoo}{e: to interact with the tattooist.}\n",
     .day = {9, 20},
     .day_text =
         "The tattooist works on a villager's arm while others admire the patterns on\n"
         "the walls.\n",
     .night_text =
         "The shop is locked and dark.\n"},
    {.key = "alysi village - cottage path",
     .zone = "alysi village",
     .title = "Alysi Village - Cottage Path",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, west, north",
     .description =
         "A winding path of earth and crushed shells runs between cottages with smoking chimneys and\n"
         "tidy gardens. A stone wall covered in roses follows one side, and the lake shines to the\n"
         "northwest. ",
     .day = {9, 20},
     .day_text =
         "Villagers chat over their gates while children chase each other along the path.\n",
     .night_text =
         "Lantern light shows behind the shutters, and the village sleeps.\n"},
    {.key = "alysi village - stables",
     .zone = "alysi village",
     .title = "Alysi Village - Stables",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "south, stables",
     .description =
         "A sturdy wooden barn stands beside an open yard, closed off by a heavy gate that creaks on\n"
         "its hinges. ",
     .day = {9, 20},
     .day_text =
         "Stablehands bustle about with buckets and halters.\n",
     .night_text =
         "The yard is dark and quiet.\n"},
    {.key = "alysi village - inside stables",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Stables",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "Stalls line both walls, and the animals rest in them on clean straw. Sacks of feed are\n"
         "stacked in a corner. ",
     .day = {9, 20},
     .day_text =
         "Stablehands brush the horses and check their hooves.\n",
     .night_text =
         "The animals rest, breathing slowly in the dark.\n",
     .fixtures = {mention_stable_map, line_break, mention_stable_notice}},
    {.key = "alysi village - traders post",
     .zone = "alysi village",
     .title = "Alysi Village - Traders Post",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southeast, west, traders",
     .description =
         "A robust wooden hall stands here, with crates of apples and bales of wool stacked outside.\n"
         "Shelves of tools, fabrics and pottery are visible through its broad, creaking door.\n",
     .day = {9, 20},
     .day_text =
         "Traders come and go, haggling loudly over prices.\n",
     .night_text =
         "The post is closed, and its door is locked.\n"},
    {.key = "alysi village - inside traders post",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Traders Post",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description =
         "A modest trading post with sacks of flour, barrels of salted fish and bundles of fishing\n"
         "gear. ",
     .day = {9, 20},
     .day_text =
         "The trader sorts flour and fish while villagers come and go. A {lb:clerk} sit behind a\n"
         "desk writing notes in a ledger.\n",
     .night_text =
         "It is quiet, and the shutters are closed. A {lb:clerk} sit behind a desk writing notes in\n"
         "a ledger.\n",
     .always = {Person::trader_clerk}},
    {.key = "alysi village - village green",
     .zone = "alysi village",
     .title = "Alysi Village - Village Green",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, east, west",
     .description =
         "An open green ringed by homes, with a weathered wooden stage hung with festival ribbons\n"
         "and a stone well covered in moss. ",
     .day = {9, 20},
     .day_text =
         "Villagers gather on the green, some sitting on the edge\n"
         "of the stage.\n",
     .night_text =
         "The green and the stage are empty under the stars.\n"},
    {.key = "alysi village - inn",
     .zone = "alysi village",
     .title = "Alysi Village - Inn",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, west, inn",
     .description =
         "A timber-framed inn stands under a coat of ivy. Its carved wooden door stands ajar, and\n"
         "iron lanterns hang at the entrance. ",
     .day = {9, 20},
     .day_text =
         "The inn bustles with meals and tales, and laughter\n"
         "drifts out of the door.\n",
     .night_text =
         "The door is locked, and the windows are dark.\n",
     .save_allowed = 1},
    {.key = "alysi village - inside inn",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Inn",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside, upstairs",
     .description =
         "The common room has a stone hearth, oak tables and benches, and a long bar counter.\n"
         "Fishing nets and bunches of herbs hang from the beams. ",
     .hints_always = "{e:Try }{y:rent a room}{e:.}\n",
     .day = {9, 20},
     .day_text =
         "The {lb:innkeeper} calls out cheerful\n"
         "greetings to everyone who comes in.\n",
     .night_text =
         "A lone {lb:innkeeper} polishes glasses\n"
         "behind the bar.\n",
     .fixtures = {mention_clock},
     .save_allowed = 2},
    {.key = "alysi village - inside inn upstairs",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Inn Upstairs",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "downstairs, door",
     .description =
         "A creaking staircase opens into a hallway of guest-room doors lit by iron sconces.\n",
     .day = {9, 20},
     .day_text =
         "Travellers come and go, their boots loud on the boards.\n",
     .night_text =
         "The guests are asleep behind their doors.\n",
     .save_allowed = 2},
    {.key = "alysi village - inside inn bedroom",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Inn Bedroom",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "door",
     .description =
         "A guest room with a bed on a straw mattress, a table with a washbasin, pegs on the wall\n"
         "and a window over the village. ",
     .day = {9, 20},
     .day_text =
         "Sunlight fills the room.\n",
     .night_text =
         "Moonlight and the glow of a candle light the room.\n"},
    {.key = "alysi village - southern path",
     .zone = "alysi village",
     .title = "Alysi Village - Southern Path",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, south",
     .description =
         "A trail runs along the southern edge of the village towards the open fields. The homes\n"
         "here have lush gardens, and a splintered {b:signpost} half buried in the grass points south.\n",
     .day = {9, 20},
     .day_text =
         "Villagers walk by with baskets of produce from the fields.\n",
     .night_text =
         "Only a faint lantern glow shows from the homes.\n"},
    {.key = "alysi outskirts - meadow trail",
     .zone = "alysi outskirts",
     .title = "Alysi Outskirts - Meadow Trail",
     .flags = "ynyy-",
     .exits = "north, south",
     .description =
         "The path leaves the village southward into meadows full of wildflowers. Stone boundary\n"
         "markers and split-rail fences run beside it, and the roofs of the village rise to the\n"
         "north. ",
     .day = {9, 20},
     .day_text =
         "Bees hum among the flowers, and birds sing from the fence posts.\n",
     .night_text =
         "Crickets chirp in the grass, and fireflies drift over the meadow.\n"},
    {.key = "alysi outskirts - lowland fields",
     .zone = "alysi outskirts",
     .title = "Alysi Outskirts - Lowland Fields",
     .flags = "ynyy-",
     .exits = "north, southwest",
     .description =
         "The ground grows softer here, with standing water among the sedge and reeds. Frogs croak\n"
         "and dragonflies dart about, and a weathered plank bridges a muddy stretch of the path.\n",
     .day = {9, 20},
     .day_text =
         "Wading birds stalk through the shallow pools.\n",
     .night_text =
         "Mist gathers over the wet ground.\n"},
    {.key = "alysi outskirts - boggy approach",
     .zone = "alysi outskirts",
     .title = "Alysi Outskirts - Boggy Approach",
     .flags = "ynyy-",
     .exits = "northeast, south",
     .arrivals = {{{SpawnFamily::rats, 10, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description =
         "The path narrows over waterlogged ground among willows and alders hung with moss. To the\n"
         "south the dark wetland comes into view. ",
     .day = {9, 20},
     .day_text =
         "Steam rises from the swamp ahead.\n",
     .night_text =
         "Strange lights flicker over the water to the\n"
         "south.\n"},
    {.key = "alysi outskirts - swamp edge",
     .zone = "alysi outskirts",
     .title = "Alysi Outskirts - Swamp Edge",
     .flags = "ynyy-",
     .respawn_index = 9,
     .exits = "north, southwest",
     .arrivals = {{{SpawnFamily::rats, 8, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description =
         "This is the edge of the Yekom swamp. A crude wooden marker post carries faded warnings,\n"
         "and beyond it stagnant water lies among dead trees and reeds. A narrow trail leads on into\n"
         "the swamp. ",
     .day = {9, 20},
     .day_text =
         "In the daylight every rotting stump and film of scum is plain to see.\n",
     .night_text =
         "The swamp is a black void, and eyes reflect the faint light from the water.\n"},
    {.key = "alysi village - mayors home",
     .zone = "alysi village",
     .title = "Alysi Village - Mayor's Home",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, east, south",
     .description =
         "A sturdy timber-framed house with a heavy oak door etched with heraldic symbols. A fenced\n"
         "vegetable yard lies beside it. ",
     .day = {9, 20},
     .day_text =
         "Visitors stand at the door, discussing village matters with\n"
         "the mayor's aide.\n",
     .night_text =
         "The house is dark and locked.\n"},
    {.key = "alysi village - chapel",
     .zone = "alysi village",
     .title = "Alysi Village - Chapel",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, southwest, chapel",
     .description =
         "A humble stone chapel with small stained-glass windows, a wooden door and a tarnished\n"
         "brass bell. ",
     .day = {9, 20},
     .day_text =
         "Villagers gather inside for prayer.\n",
     .night_text =
         "The chapel is locked for the night.\n",
     .holy_place = 1},
    {.key = "alysi village - inside chapel",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Chapel",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "Worn pews stand beneath the coloured light of the windows. A modest altar holds\n"
         "wildflowers and candles, and the walls are carved with fish and sheaves of wheat. ",
     .day = {9, 20},
     .day_text =
         "A few\n"
         "villagers pray quietly.\n",
     .night_text =
         "The\n"
         "chapel is empty.\n",
     .holy_place = 2},
    {.key = "alysi village - cemetery",
     .zone = "alysi village",
     .title = "Alysi Village - Cemetery",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "south",
     .description =
         "A somber corner of leaning, weathered tombstones lies behind a rusted iron gate. ",
     .day = {9, 20},
     .day_text =
         "A few\n"
         "villagers pay their respects at the graves.\n",
     .night_text =
         "The\n"
         "cemetery lies eerily still.\n"},
    {.key = "alysi village - general store",
     .zone = "alysi village",
     .title = "Alysi Village - General Store",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, northwest, southwest, southeast, store",
     .description =
         "A stout timber-framed store packed with goods, with a scarred counter holding a ledger and\n"
         "brass scales, and a creaking door. ",
     .day = {9, 20},
     .day_text =
         "Villagers barter with the storekeeper.\n",
     .night_text =
         "The store is closed and locked, and no storekeeper is\n"
         "about.\n"},
    {.key = "alysi village - inside general store",
     .zone = "alysi village",
     .title = "Alysi Village - Inside General Store",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "Shelves of herbs, oiled leather and wooden goods fill the store, and the counter holds a\n"
         "ledger and a set of scales. ",
     .day = {9, 20},
     .day_text =
         "Villagers barter over the counter.\n",
     .night_text =
         "The store is locked.\n",
     .by_day = {Person::general_store_assistant}},
    {.key = "alysi village - rare items shop",
     .zone = "alysi village",
     .title = "Alysi Village - Rare Items Shop",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, shop",
     .description =
         "A timber-framed nook with glass cases of curios: etched stones, amulets and bone carvings.\n"
         "Its polished oak door is etched with runes. ",
     .day = {9, 20},
     .day_text =
         "Villagers peek through the windows at the\n"
         "strange wares.\n",
     .night_text =
         "The shop is locked.\n"},
    {.key = "alysi village - inside rare items shop",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Rare Items Shop",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "A dimly lit shop crammed with lake pearls, silver-threaded nets, rune-etched windmill\n"
         "gears, shells that hum when held and jars that glow. A hooded shopkeeper stands behind the\n"
         "counter. ",
     .day = {9, 20},
     .day_text =
         "Villagers peer at the artifacts, whispering to each other.\n",
     .night_text =
         "A single lantern burns, and the shopkeeper has retired to the back.\n"},
    {.key = "alysi village - lakeside path",
     .zone = "alysi village",
     .title = "Alysi Village - Lakeside Path",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southeast, northwest",
     .description =
         "A pebbled path heads towards the great lake northwest of the village, through reeds,\n"
         "wildflowers and small gardens. A worn, carved bench stands beside it. A huge fallen tree\n"
         "trunk lies across the path to the northwest. ",
     .day = {9, 20},
     .day_text =
         "Villagers fish from the shore and gather\n"
         "herbs along the path.\n",
     .night_text =
         "The lake's edge is a dim shimmer in the dark.\n"},
}};

// Nothing else here names this object; constructing it is the only step that hands the rows over,
// so deleting it as unused would cut the village off. The rows are constexpr and therefore
// complete before any constructor runs at start-up, which makes the order in which source files
// are initialised harmless to them. They also last as long as the program, so a view of them stays
// valid. If this file is ever put in a static library, the linker may leave it out, because no
// outside symbol refers to it.
const RoomRegion region{rows};

}  // namespace
