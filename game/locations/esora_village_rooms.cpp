// The village of Esora: its paths and market, the stables, guild, shops, inn, mayor's house, church and cemetery.
#include <array>

#include "locations/fixtures.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"

namespace {

// Defines the twenty-four rooms of a village as constant data and gives them to a RoomRegion at
// start-up. Streets and the buildings beside them are separate rows, joined only by the exit
// words, so facts that concern both sides of a door are written twice and must be kept in step.
// Hours choose between a day and a night ending for nearly every room. A few rows add people,
// fixtures, hints, or values for saving and holy ground. No row spawns creatures or pairs its
// exits with a registered list.
constexpr std::array<RoomRow, 24> rows{{
    {.key = "esora village - west entrance",
     .zone = "esora village",
     .title = "Esora Village - West Entrance",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, east, southeast, west",
     .description = "A dirt path leaves the village to the west, running out between thatched homes and their\n"
                    "vegetable gardens. A wooden signpost leans at the roadside and sways when the wind catches\n"
                    "it. ",
     .day = {7, 99},
     .day_text = "Villagers pass along the paths with baskets and tools, nodding to travellers as they\n"
                 "go.\n",
     .night_text = "Lantern glow spills from the small windows of the homes, and the paths lie empty.\n"},
    {.key = "esora village - central path west",
     .zone = "esora village",
     .title = "Esora Village - Central Path West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, west",
     .description = "The wide main path of Esora, packed hard by feet and cart wheels, runs between clustered\n"
                    "homes and gardens. A signpost creaks on its post where the ways part. ",
     .day = {7, 99},
     .day_text = "Villagers bustle\n"
                 "along the path, calling to one another over the garden fences.\n",
     .night_text = "The path lies\n"
                   "silent, lit only by the dim light of lanterns behind shutters.\n"},
    {.key = "esora village - market place",
     .zone = "esora village",
     .title = "Esora Village - Market Place",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south, east, west",
     .description = "A dusty square opens in the middle of the village, lined with rows of wooden stalls piled\n"
                    "with vegetables and bundles of herbs. A stone well stands in the centre, its bucket\n"
                    "hanging from a worn rope. ",
     .day = {9, 18},
     .day_text = "Villagers haggle over turnips and onions, and a farmer weighs\n"
                 "sacks for a buyer. A trader {lb:clerk} stands behind one of the market stalls.\n",
     .night_text = "The stalls stand empty under their canvas covers, and only a\n"
                   "stray cat crosses the square.\n",
     .by_day = {Person::trader_clerk, Person::farmer_trader}},
    {.key = "esora village - stables",
     .zone = "esora village",
     .title = "Esora Village - Stables",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, east, southwest, south, stables",
     .description = "A weathered stable yard lies behind a heavy wooden gate. Straw is heaped against the\n"
                    "stalls, and sacks of feed are piled beside the water trough. ",
     .day = {7, 22},
     .day_text = "Stablehands lead horses in\n"
                 "and out, and the clatter of hooves fills the yard.\n",
     .night_text = "The gate is barred, and the\n"
                   "animals rest quietly in their stalls.\n"},
    {.key = "esora village - inside stables",
     .zone = "esora village",
     .title = "Esora Village - Inside Stables",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description = "The inside of the barn is dim and smells of hay. Horses and a pair of cows stand in the\n"
                    "stalls, flicking their tails. ",
     .day = {7, 22},
     .day_text = "Light streams in through the open door, and a stablehand\n"
                 "works a brush along a mare's flank.\n",
     .night_text = "Stars show through the gaps in the roof, and the animals\n"
                   "doze.\n",
     .fixtures = {mention_stable_map, mention_stable_notice}},
    {.key = "esora village - farmers guild",
     .zone = "esora village",
     .title = "Esora Village - Farmers Guild",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south, west, guild",
     .description = "A modest timber guild house stands here. Through its windows you can see tools, sacks of\n"
                    "seed and shelves of records, and a wooden door edged with brass faces the path. ",
     .day = {7, 19},
     .day_text = "Farmers\n"
                 "gather by the door, trading news of the weather and the harvest.\n",
     .night_text = "The door\n"
                   "is locked, and the windows are dark.\n"},
    {.key = "esora village - inside farmers guild",
     .zone = "esora village",
     .title = "Esora Village - Inside Farmers Guild",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside, door, large door",
     .description = "A large open hall full of barrels, sacks and containers of every size. Two doors lead\n"
                    "further in from the far wall, one of polished wood and one a large, worn double door. At\n"
                    "the long desks a well-dressed {lb:farmer} talks with the farmers who come to see him; he\n"
                    "is the guild's clerk.\n",
     .hints_always = "{e:Try }{y:talk to farmer}{e:.}\n"},
    {.key = "esora village - hairdressers",
     .zone = "esora village",
     .title = "Esora Village - Hairdressers",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, south, hairdressers",
     .description = "A small timber shop that smells of herbal oils and lavender. Through the window you can\n"
                    "see chairs set before tall mirrors, and a creaky door opens onto the path. ",
     .day = {9, 17},
     .day_text = "Inside, the\n"
                 "hairdresser snips away at a villager's hair.\n",
     .night_text = "The shop is\n"
                   "locked, and the chairs sit empty in the dark.\n"},
    {.key = "esora village - inside hairdressers",
     .zone = "esora village",
     .title = "Esora Village - Inside Hairdressers",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description = "Chairs stand before the mirrors, and small tables hold scissors, combs and jars of salves\n"
                    "and tonics. A papyrus {b:notice} is pinned to the wall with instructions on hairdressing. ",
     .day = {9, 17},
     .day_text = "The\n"
                 "hairdresser works at a customer's hair, humming as she cuts.\n",
     .night_text = "The\n"
                   "shop is closed and dark, and the jars glint faintly in the gloom.\n"},
    {.key = "esora village - old oak tree",
     .zone = "esora village",
     .title = "Esora Village - Old Oak Tree",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east",
     .description = "A massive old oak spreads its branches over the path, its trunk wider than three men could\n"
                    "reach around. A worn {b:bench} stands beneath it. ",
     .day = {7, 21},
     .day_text = "A few villagers sit on the bench in the\n"
                 "shade, talking about nothing in particular.\n",
     .night_text = "The bench is empty, and the leaves rustle\n"
                   "overhead in the dark.\n"},
    {.key = "esora village - general store",
     .zone = "esora village",
     .title = "Esora Village - General Store",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east, store",
     .description = "A stout timber store with a sagging roof stands by the path. Through its doorway you see\n"
                    "shelves of goods and a counter with a ledger and a set of scales. ",
     .day = {9, 18},
     .day_text = "Villagers go in and out\n"
                 "with sacks and parcels.\n",
     .night_text = "The store is locked, and\n"
                   "its shutters are closed.\n"},
    {.key = "esora village - inside general store",
     .zone = "esora village",
     .title = "Esora Village - Inside General Store",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside",
     .description = "The shop is warm and cluttered. Shelves hold jars and tools, sacks of grain lean against\n"
                    "the counter, and bolts of cloth are stacked beside the ledger and the scales. ",
     .day = {9, 18},
     .day_text = "Villagers\n"
                 "browse the shelves, and the shopkeeper measures out a length of rope.\n",
     .night_text = "The store is\n"
                   "closed, and the shelves stand in darkness.\n",
     .by_day = {Person::general_store_assistant}},
    {.key = "esora village - ruined cottages",
     .zone = "esora village",
     .title = "Esora Village - Ruined Cottages",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, west",
     .description = "A few cottages have fallen to ruin here. Their walls have crumbled, their roofs have caved\n"
                    "in, and weeds grow through broken pottery and splintered wood. ",
     .day = {7, 21},
     .day_text = "In the daylight the ruins\n"
                 "are quiet, and birds nest in the broken beams.\n",
     .night_text = "At night the ruins feel\n"
                   "eerie, and the wind moans through the empty doorways.\n"},
    {.key = "esora village - central path east",
     .zone = "esora village",
     .title = "Esora Village - Central Path East",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, west, east",
     .description = "The eastern half of the main path runs past homes and small gardens to a signpost at the\n"
                    "crossing. ",
     .day = {9, 20},
     .day_text = "Villagers bustle about, carrying water and driving a goat along the path.\n",
     .night_text = "Only a faint glow of lanterns shows from the houses.\n"},
    {.key = "esora village - inn",
     .zone = "esora village",
     .title = "Esora Village - Inn",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, south, inn",
     .description = "A timber inn with a steep thatched roof stands here, with lanterns hung beside its sturdy\n"
                    "door. ",
     .day = {9, 20},
     .day_text = "Chatter spills from inside, and people come and go through the door.\n",
     .night_text = "The door is closed, and the windows are dark.\n",
     .save_allowed = 1},
    {.key = "esora village - inside inn",
     .zone = "esora village",
     .title = "Esora Village - Inside Inn",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside, upstairs",
     .description = "The common room of the inn is warm, with a stone hearth, tables and benches, and a long\n"
                    "bar counter. Tapestries and a set of antlers hang on the walls. ",
     .hints_always = "{e:Try }{y:talk to innkeeper}{e: or }{y:rent a room}{e:.}\n",
     .day = {9, 20},
     .day_text = "The {lb:innkeeper} bustles\n"
                 "among the guests, carrying bowls of stew and mugs of ale.\n",
     .night_text = "A lone {lb:innkeeper} wipes\n"
                   "down the bar while the fire burns low.\n",
     .save_allowed = 2},
    {.key = "esora village - inside inn upstairs",
     .zone = "esora village",
     .title = "Esora Village - Inside Inn Upstairs",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "downstairs, door",
     .description = "A narrow staircase opens into a hallway of guest-room doors under warm lamplight.\n",
     .day = {9, 20},
     .day_text = "Travellers come and go with their packs, and a maid carries fresh linen.\n",
     .night_text = "The guests are asleep, and the hallway is hushed. ",
     .fixtures = {mention_clock}},
    {.key = "esora village - inn room",
     .zone = "esora village",
     .title = "Esora Village - Inn Room",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "door",
     .description = "A small guest room with a bed on a straw mattress, a table with a washbasin, a window and\n"
                    "a row of pegs on the wall. ",
     .day = {9, 20},
     .day_text = "Sunlight falls through the window onto the floorboards.\n",
     .night_text = "Moonlight comes through the window, and a candle stub stands on\n"
                   "the table.\n"},
    {.key = "esora village - floral path",
     .zone = "esora village",
     .title = "Esora Village - Floral Path",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, southwest",
     .description = "A winding trail lined with wildflowers and herbs climbs gently towards the mayor's house.\n",
     .day = {9, 20},
     .day_text = "Villagers stroll along the path, stopping now and then to pick a sprig of thyme.\n",
     .night_text = "The flowers fade into the darkness, though their scent still hangs in the air.\n"},
    {.key = "esora village - outside mayors house",
     .zone = "esora village",
     .title = "Esora Village - Outside Mayor's House",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "south, house",
     .description = "A larger timber house stands at the end of the path, with a heavy oak door carved with\n"
                    "vines and a fenced vegetable yard beside it. ",
     .day = {9, 20},
     .day_text = "The mayor or one of his aides can be found\n"
                 "inside.\n",
     .night_text = "The house is dark, and the door is locked.\n"},
    {.key = "esora village - inside mayors house",
     .zone = "esora village",
     .title = "Esora Village - Inside Mayor's House",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside, door",
     .description = "The main room of the mayor's house has heavy beams, a stone hearth, a long table and\n"
                    "shelves of ledgers. A polished door leads further into the house. ",
     .day = {9, 20},
     .day_text = "The {lb:mayor}, an old dwarf,\n"
                 "sits at his desk reading a large and ancient tome.\n",
     .night_text = "The room is empty; the\n"
                   "mayor is asleep upstairs.\n"},
    {.key = "esora village - church",
     .zone = "esora village",
     .title = "Esora Village - Church",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, south, church",
     .description = "A modest stone church with small stained-glass windows stands here, a bell hanging in its\n"
                    "little tower. ",
     .day = {9, 20},
     .day_text = "Voices of villagers can be heard from inside.\n",
     .night_text = "The church is closed, and its windows are dark.\n",
     .holy_place = 2},
    {.key = "esora village - inside church",
     .zone = "esora village",
     .title = "Esora Village - Inside Church",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside",
     .description = "Rows of pews face a modest altar lit by candles, and coloured light falls from the windows\n"
                    "across the stone floor. ",
     .day = {9, 20},
     .day_text = "A few villagers kneel in prayer, and two others talk in low voices\n"
                 "by the door.\n",
     .night_text = "The church is empty and silent, and the candles have burned down.\n",
     .holy_place = 2},
    {.key = "esora village - cemetery",
     .zone = "esora village",
     .title = "Esora Village - Cemetery",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north",
     .description = "A quiet corner of crumbling grave markers lies behind a low iron gate, shaded by a yew\n"
                    "tree. ",
     .day = {7, 21},
     .day_text = "An old woman tends one of the graves, pulling weeds from around its stone.\n",
     .night_text = "The cemetery is eerily silent, and mist gathers between the stones.\n"},
}};

// The constructor accepts the array as it is, without a separate count, so the size in the
// declaration of rows is the one number to maintain. Because this object is built outside any
// function, an exception leaving its constructor cannot be caught by main and ends the program
// through std::terminate. A mistake in the table that the constructor reports in that way would
// therefore stop the whole game at start-up, and not just this village.
const RoomRegion region{rows};

}  // namespace
