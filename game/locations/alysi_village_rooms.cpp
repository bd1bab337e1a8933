// The village of Alysi by the lake and its outskirts down to the edge of the Yekom swamp.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"
#include "text/fixtures.h"

namespace {

constexpr std::array<RoomRow, 27> rows{{
    {.key = "alysi village - east entrance",
     .zone = "alysi village",
     .title = "Alysi Village - East Entrance",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east",
     .description =
         "A well-trodden dirt path runs through the open eastern gateway of the village, between thatched\n"
         "homes with herb and vegetable gardens. The air carries the smell of the lake from the northwest, and\n"
         "a weathered {b:signpost} with faded carvings stands by the path. ",
     .day = {9, 20},
     .day_text =
         "Villagers pass by carrying baskets of\n"
         "produce to market.\n",
     .night_text =
         "Lantern light glows from the windows of\n"
         "the homes.\n"},
    {.key = "alysi village - tattooist",
     .zone = "alysi village",
     .title = "Alysi Village - Tattooist",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, south, southwest, northwest, north, tattooist",
     .description =
         "A small weathered hut strung with drying herbs and feathers. A carved sign with needle patterns\n"
         "hangs over its creaky door, and through the window you see vials of pigment and sketches pinned to\n"
         "the walls. ",
     .day = {9, 20},
     .day_text =
         "The tattooist sits within, drawing a new design by the window.\n",
     .night_text =
         "The shop is locked, and the feathers stir in the night breeze.\n"},
    {.key = "alysi village - inside tattooist",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Tattooist",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .registered = "out",
     .description =
         "Inside the hut, shelves are lined with vials of pigment, and sketches of designs cover every wall. ",
     .hints_always = "{e:Try the commands }{y:talk to tattooist}{e: or }{y:choose tattoo}{e: or }{y:remove tattoo}{e: to interact with the tattooist.}\n",
     .day = {9, 20},
     .day_text =
         "The\n"
         "tattooist works on a villager's arm while others admire the patterns on the walls.\n",
     .night_text =
         "The\n"
         "shop is locked and dark.\n"},
    {.key = "alysi village - cottage path",
     .zone = "alysi village",
     .title = "Alysi Village - Cottage Path",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, west, north",
     .description =
         "A winding path of earth and crushed shells runs between cottages with smoking chimneys and tidy\n"
         "gardens. A stone wall covered in roses follows one side, and the lake shines to the northwest. ",
     .day = {9, 20},
     .day_text =
         "Villagers\n"
         "chat over their gates while children chase each other along the path.\n",
     .night_text =
         "Lantern\n"
         "light shows behind the shutters, and the village sleeps.\n"},
    {.key = "alysi village - stables",
     .zone = "alysi village",
     .title = "Alysi Village - Stables",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "south, stables",
     .description =
         "A sturdy wooden barn stands beside an open yard, closed off by a heavy gate that creaks on its\n"
         "hinges. ",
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
         "Stalls line both walls, and the animals rest in them on clean straw. Sacks of feed are stacked in a\n"
         "corner. ",
     .day = {9, 20},
     .day_text =
         "Stablehands brush the horses and check their hooves. ",
     .night_text =
         "The animals rest, breathing slowly in the dark. ",
     .fixtures = {mention_stable_map, line_break, mention_stable_notice}},
    {.key = "alysi village - traders post",
     .zone = "alysi village",
     .title = "Alysi Village - Traders Post",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southeast, west, traders",
     .description =
         "A robust wooden hall stands here, with crates of apples and bales of wool stacked outside. Shelves\n"
         "of tools, fabrics and pottery are visible through its broad, creaking door. ",
     .day = {9, 20},
     .day_text =
         "Traders come and go,\n"
         "haggling loudly over prices.\n",
     .night_text =
         "The post is closed, and\n"
         "its door is locked.\n"},
    {.key = "alysi village - inside traders post",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Traders Post",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description =
         "A modest trading post with sacks of flour, barrels of salted fish and bundles of fishing gear. ",
     .day = {9, 20},
     .day_text =
         "The\n"
         "trader sorts flour and fish while villagers come and go. A {lb:clerk} sit behind a desk writing notes in\n"
         "a ledger.\n",
     .night_text =
         "It is\n"
         "quiet, and the shutters are closed. A {lb:clerk} sit behind a desk writing notes in a ledger.\n",
     .always = {Person::trader_clerk}},
    {.key = "alysi village - village green",
     .zone = "alysi village",
     .title = "Alysi Village - Village Green",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, east, west",
     .description =
         "An open green ringed by homes, with a weathered wooden stage hung with festival ribbons and a stone\n"
         "well covered in moss. ",
     .day = {9, 20},
     .day_text =
         "Villagers gather on the green, some sitting on the edge of the stage.\n",
     .night_text =
         "The green and the stage are empty under the stars.\n"},
    {.key = "alysi village - inn",
     .zone = "alysi village",
     .title = "Alysi Village - Inn",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, west, inn",
     .description =
         "A timber-framed inn stands under a coat of ivy. Its carved wooden door stands ajar, and iron\n"
         "lanterns hang at the entrance. ",
     .day = {9, 20},
     .day_text =
         "The inn bustles with meals and tales, and laughter drifts out of the\n"
         "door.\n",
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
         "The common room has a stone hearth, oak tables and benches, and a long bar counter. Fishing nets and\n"
         "bunches of herbs hang from the beams. ",
     .hints_always = "{e:Try }{y:rent a room}{e:.}\n",
     .day = {9, 20},
     .day_text =
         "The {lb:innkeeper} calls out cheerful greetings to everyone who\n"
         "comes in.\n",
     .night_text =
         "A lone {lb:innkeeper} polishes glasses behind the bar.\n",
     .fixtures = {mention_clock},
     .save_allowed = 2},
    {.key = "alysi village - inside inn upstairs",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Inn Upstairs",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "downstairs, door",
     .description =
         "A creaking staircase opens into a hallway of guest-room doors lit by iron sconces. ",
     .day = {9, 20},
     .day_text =
         "Travellers come\n"
         "and go, their boots loud on the boards.\n",
     .night_text =
         "The guests are\n"
         "asleep behind their doors.\n",
     .save_allowed = 2},
    {.key = "alysi village - inside inn bedroom",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Inn Bedroom",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "door",
     .description =
         "A guest room with a bed on a straw mattress, a table with a washbasin, pegs on the wall and a window\n"
         "over the village. ",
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
         "A trail runs along the southern edge of the village towards the open fields. The homes here have\n"
         "lush gardens, and a splintered {b:signpost} half buried in the grass points south. ",
     .day = {9, 20},
     .day_text =
         "Villagers walk by\n"
         "with baskets of produce from the fields.\n",
     .night_text =
         "Only a faint lantern\n"
         "glow shows from the homes.\n"},
    {.key = "alysi outskirts - meadow trail",
     .zone = "alysi outskirts",
     .title = "Alysi Outskirts - Meadow Trail",
     .flags = "ynyy-",
     .exits = "north, south",
     .description =
         "The path leaves the village southward into meadows full of wildflowers. Stone boundary markers and\n"
         "split-rail fences run beside it, and the roofs of the village rise to the north. ",
     .day = {9, 20},
     .day_text =
         "Bees hum among the\n"
         "flowers, and birds sing from the fence posts.\n",
     .night_text =
         "Crickets chirp in\n"
         "the grass, and fireflies drift over the meadow.\n"},
    {.key = "alysi outskirts - lowland fields",
     .zone = "alysi outskirts",
     .title = "Alysi Outskirts - Lowland Fields",
     .flags = "ynyy-",
     .exits = "north, southwest",
     .description =
         "The ground grows softer here, with standing water among the sedge and reeds. Frogs croak and\n"
         "dragonflies dart about, and a weathered plank bridges a muddy stretch of the path. ",
     .day = {9, 20},
     .day_text =
         "Wading birds\n"
         "stalk through the shallow pools.\n",
     .night_text =
         "Mist gathers over\n"
         "the wet ground.\n"},
    {.key = "alysi outskirts - boggy approach",
     .zone = "alysi outskirts",
     .title = "Alysi Outskirts - Boggy Approach",
     .flags = "ynyy-",
     .exits = "northeast, south",
     .arrivals = {{{SpawnFamily::rats, 10, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description =
         "The path narrows over waterlogged ground among willows and alders hung with moss. To the south the\n"
         "dark wetland comes into view. ",
     .day = {9, 20},
     .day_text =
         "Steam rises from the swamp ahead.\n",
     .night_text =
         "Strange lights flicker over the water to the south.\n"},
    {.key = "alysi outskirts - swamp edge",
     .zone = "alysi outskirts",
     .title = "Alysi Outskirts - Swamp Edge",
     .flags = "ynyy-",
     .respawn_index = 9,
     .exits = "north, southwest",
     .arrivals = {{{SpawnFamily::rats, 8, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description =
         "This is the edge of the Yekom swamp. A crude wooden marker post carries faded warnings, and beyond\n"
         "it stagnant water lies among dead trees and reeds. A narrow trail leads on into the swamp. ",
     .day = {9, 20},
     .day_text =
         "In the\n"
         "daylight every rotting stump and film of scum is plain to see.\n",
     .night_text =
         "The swamp\n"
         "is a black void, and eyes reflect the faint light from the water.\n"},
    {.key = "alysi village - mayors home",
     .zone = "alysi village",
     .title = "Alysi Village - Mayor's Home",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, east, south",
     .description =
         "A sturdy timber-framed house with a heavy oak door etched with heraldic symbols. A fenced vegetable\n"
         "yard lies beside it. ",
     .day = {9, 20},
     .day_text =
         "Visitors stand at the door, discussing village matters with the mayor's aide.\n",
     .night_text =
         "The house is dark and locked.\n"},
    {.key = "alysi village - chapel",
     .zone = "alysi village",
     .title = "Alysi Village - Chapel",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, southwest, chapel",
     .description =
         "A humble stone chapel with small stained-glass windows, a wooden door and a tarnished brass bell. ",
     .day = {9, 20},
     .day_text =
         "Villagers\n"
         "gather inside for prayer.\n",
     .night_text =
         "The\n"
         "chapel is locked for the night.\n",
     .holy_place = 1},
    {.key = "alysi village - inside chapel",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Chapel",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "Worn pews stand beneath the coloured light of the windows. A modest altar holds wildflowers and\n"
         "candles, and the walls are carved with fish and sheaves of wheat. ",
     .day = {9, 20},
     .day_text =
         "A few villagers pray quietly.\n",
     .night_text =
         "The chapel is empty.\n",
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
         "A few villagers pay\n"
         "their respects at the graves.\n",
     .night_text =
         "The cemetery lies\n"
         "eerily still.\n"},
    {.key = "alysi village - general store",
     .zone = "alysi village",
     .title = "Alysi Village - General Store",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, northwest, southwest, southeast, store",
     .description =
         "A stout timber-framed store packed with goods, with a scarred counter holding a ledger and brass\n"
         "scales, and a creaking door. ",
     .day = {9, 20},
     .day_text =
         "Villagers barter with the storekeeper.\n",
     .night_text =
         "The store is closed and locked, and no storekeeper is about.\n"},
    {.key = "alysi village - inside general store",
     .zone = "alysi village",
     .title = "Alysi Village - Inside General Store",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "Shelves of herbs, oiled leather and wooden goods fill the store, and the counter holds a ledger and\n"
         "a set of scales. ",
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
         "A timber-framed nook with glass cases of curios: etched stones, amulets and bone carvings. Its\n"
         "polished oak door is etched with runes. ",
     .day = {9, 20},
     .day_text =
         "Villagers peek through the windows at the strange wares.\n",
     .night_text =
         "The shop is locked.\n"},
    {.key = "alysi village - inside rare items shop",
     .zone = "alysi village",
     .title = "Alysi Village - Inside Rare Items Shop",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "A dimly lit shop crammed with lake pearls, silver-threaded nets, rune-etched windmill gears, shells\n"
         "that hum when held and jars that glow. A hooded shopkeeper stands behind the counter. ",
     .day = {9, 20},
     .day_text =
         "Villagers peer\n"
         "at the artifacts, whispering to each other.\n",
     .night_text =
         "A single\n"
         "lantern burns, and the shopkeeper has retired to the back.\n"},
    {.key = "alysi village - lakeside path",
     .zone = "alysi village",
     .title = "Alysi Village - Lakeside Path",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southeast, northwest",
     .description =
         "A pebbled path heads towards the great lake northwest of the village, through reeds, wildflowers and\n"
         "small gardens. A worn, carved bench stands beside it. A huge fallen tree trunk lies across the path\n"
         "to the northwest. ",
     .day = {9, 20},
     .day_text =
         "Villagers fish from the shore and gather herbs along the path.\n",
     .night_text =
         "The lake's edge is a dim shimmer in the dark.\n"},
}};

const RoomRegion region{rows};

}  // namespace
