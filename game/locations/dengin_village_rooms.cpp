// The dwarven village of Dengin at the foot of the mountains, above the sea cliffs.
#include <array>

#include "locations/fixtures.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"

namespace {

// Describes the rooms of one village as constant data, one row per room, and the region built from
// the table below is the only thing here that reads it. Most rows pair a fixed description with a
// day text, a night text and the hours {9, 20}; the outdoor tavern row uses {10, 16}, and the
// general store has no hours, relying on hints_always and always. The initialisers must follow the
// member order of RoomRow, and skipped members take their defaults. The bound of 26 must grow with
// each new row: an extra row fails to compile, while a missing one leaves a default row at the
// end.
constexpr std::array<RoomRow, 26> rows{{
    {.key = "dengin village - east entrance",
     .zone = "dengin village",
     .title = "dengin village - east entrance",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, northwest, east",
     .description =
         "The eastern path descends into a rugged village at the foot of the mountain. A knee-high\n"
         "dwarven wall, crumbling in places, rings the houses, and the sea roars against the cliffs\n"
         "below. ",
     .day = {9, 20},
     .day_text =
         "Dwarves and humans pass beneath a broken stone arch.\n",
     .night_text =
         "Lanterns glow in deep-set windows, and a cold wind blows down from the peaks.\n"},
    {.key = "dengin village - cliff edge path",
     .zone = "dengin village",
     .title = "Dengin Village - Cliff Edge Path",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, southwest",
     .description =
         "A windswept path runs along the southern cliff above the sea, lined with worn dwarven\n"
         "guard stones.\n",
     .day = {9, 20},
     .day_text =
         "A villager stands by a guard stone, watching the gulls ride the wind.\n",
     .night_text =
         "In the dark the path is treacherous, and the sea below is a black void.\n"},
    {.key = "dengin village - inn",
     .zone = "dengin village",
     .title = "Dengin Village - Inn",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, southeast, inn",
     .description =
         "A broad, low inn of stone, with brass lanterns by the door and a lintel carved with the\n"
         "words \"Rest Deep, Drink Deeper.\" ",
     .day = {9, 20},
     .day_text =
         "The doors stand open, and travellers and dwarves pass in\n"
         "and out.\n",
     .night_text =
         "The doors are barred, and the windows are shuttered.\n",
     .save_allowed = 1},
    {.key = "dengin village - inside inn",
     .zone = "dengin village",
     .title = "Dengin Village - Inside Inn",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside, upstairs",
     .description =
         "A vast hall with a low, beamed ceiling, built around a central hearth and filled with\n"
         "trestle tables. ",
     .hints_always = "{e:Try }{y:rent a room}{e:.}\n",
     .day = {9, 20},
     .day_text =
         "The tables are filling, and songs and stories ring out across the hall.\n",
     .night_text =
         "The hall is hushed; a few late drinkers linger while the innkeeper sweeps\n"
         "the floor.\n",
     .fixtures = {mention_clock},
     .save_allowed = 2},
    {.key = "dengin village - inside inn upstairs",
     .zone = "dengin village",
     .title = "Dengin Village - Inside Inn Upstairs",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "downstairs, upstairs, door",
     .description =
         "A low corridor carved from the mountain rock, with iron-banded doors on either side.\n",
     .day = {9, 20},
     .day_text =
         "Miners and travellers move between the rooms.\n",
     .night_text =
         "The corridor is silent, and the doors are barred.\n"},
    {.key = "dengin village - inside inn room",
     .zone = "dengin village",
     .title = "Dengin Village - Inside Inn Room",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "door",
     .description =
         "A stone chamber with a wide oak bed heaped with furs, a small table, a slit of a window\n"
         "and a locked chest. ",
     .day = {9, 20},
     .day_text =
         "Pale daylight comes in through the window.\n",
     .night_text =
         "The room is quiet and full of shadow.\n"},
    {.key = "dengin village - inside inn storage",
     .zone = "dengin village",
     .title = "Dengin Village - Inside Inn Storage",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "downstairs",
     .description =
         "A dusty attic under the slate roof, crowded with boxes, barrels, coils of rope and old\n"
         "mining gear. ",
     .day = {9, 20},
     .day_text =
         "A weak beam of light falls through a gap in the slates.\n",
     .night_text =
         "It is nearly dark up here.\n"},
    {.key = "dengin village - tattooist",
     .zone = "dengin village",
     .title = "Dengin Village - Tattooist",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, northeast, tattooist",
     .description =
         "A squat stone hut hung with clan banners. Through the windows a dwarf can be seen etching\n"
         "runes. ",
     .day = {9, 20},
     .day_text =
         "Miners stand at the window, looking at the drawings on display.\n",
     .night_text =
         "The door is barred for the night.\n"},
    {.key = "dengin village - inside tattooist",
     .zone = "dengin village",
     .title = "Dengin Village - Inside Tattooist",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "A lantern-lit chamber with an oak chair fitted with straps and a workbench of inks and\n"
         "needles. A dwarf {lb:tattooist} works here. ",
     .day = {9, 20},
     .day_text =
         "Villagers wait their turn to have runes etched into\n"
         "their skin.\n",
     .night_text =
         "The lanterns are dimmed, and the room is quiet.\n"},
    {.key = "dengin village - traders post",
     .zone = "dengin village",
     .title = "Dengin Village - Traders Post",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east, traders",
     .description =
         "A fortified stone warehouse marked with guild sigils, with goods stacked high outside its\n"
         "doors. ",
     .day = {9, 20},
     .day_text =
         "Traders and caravans move in and out.\n",
     .night_text =
         "The doors are barred, and guards wait in the shadows.\n"},
    {.key = "dengin village - inside traders post",
     .zone = "dengin village",
     .title = "Dengin Village - Inside Traders Post",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside, door",
     .description =
         "A vast warehouse of shelves, racks and counters. ",
     .day = {9, 20},
     .day_text =
         "Caravans are being unloaded, a human\n"
         "{a:clerk} pores over ledgers at a counter, and a dwarf haggles over a pouch of gems.\n",
     .night_text =
         "The warehouse is dark, and guards patrol\n"
         "between the shelves.\n",
     .by_day = {Person::trader_clerk}},
    {.key = "dengin village - traders contracts office",
     .zone = "dengin village",
     .title = "Dengin Village - Traders Contracts Office",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "door",
     .description =
         "A small office at the back of the warehouse, with ledgers, charters and maps of the\n"
         "mountain passes. ",
     .day = {9, 20},
     .day_text =
         "A {lb:clerk }works at his desk, sorting contracts.\n",
     .night_text =
         "The office is dark and empty.\n"},
    {.key = "dengin village - mining consortium",
     .zone = "dengin village",
     .title = "Dengin Village - Mining Consortium",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east, south, consortium",
     .description =
         "A grand hall of black granite stands here, where foremen and investors argue over the\n"
         "mines. ",
     .day = {9, 20},
     .day_text =
         "The hall buzzes with voices.\n",
     .night_text =
         "The hall is closed and locked.\n"},
    {.key = "dengin village - inside mining consortium",
     .zone = "dengin village",
     .title = "Dengin Village - Inside Mining Consortium",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "A vaulted hall with maps of the ore veins on the walls, a long oak table and a {b:notice}\n"
         "detailing the available monster quests. ",
     .day = {9, 20},
     .day_text =
         "The hall is crowded with dwarves and investors.\n"
         "The dengin {lb:chief} miner is here managing the quests.\n",
     .night_text =
         "The hall is empty.\n"
         "The dengin {lb:chief} miner is here managing the quests.\n"},
    {.key = "dengin village - dwarven smiths",
     .zone = "dengin village",
     .title = "Dengin Village - Dwarven Smiths",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, south, smiths",
     .description =
         "A massive forge carved into the mountainside, with racks of newly made weapons by its\n"
         "doors. ",
     .day = {9, 20},
     .day_text =
         "The smith works at the anvil without pause.\n",
     .night_text =
         "The forge is dark and silent.\n"},
    {.key = "dengin village - inside dwarven smiths",
     .zone = "dengin village",
     .title = "Dengin Village - Inside Dwarven Smiths",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside, workshop",
     .description =
         "A vast forge hall with a white-hot hearth and racks of weapons and shields. A dwarf sits\n"
         "at a desk, perhaps the shop {lb:clerk}. ",
     .day = {9, 20},
     .day_text =
         "Smiths hammer away at their work.\n",
     .night_text =
         "The forge is banked low.\n"},
    {.key = "dengin village - dwarven smiths workshop",
     .zone = "dengin village",
     .title = "Dengin Village - Dwarven Smiths Workshop",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "main forge",
     .description =
         "A side chamber for fine work, where a dwarf master engraves runes into steel. ",
     .day = {9, 20},
     .day_text =
         "The master\n"
         "craftsman bends over his work.\n",
     .night_text =
         "The chamber\n"
         "is dark and still.\n",
     .by_day = {Person::blacksmith},
     .fixtures = {repair_help_by_day}},
    {.key = "dengin village - cemetery",
     .zone = "dengin village",
     .title = "Dengin Village - Cemetery",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west",
     .description =
         "A windswept terrace of granite tombstones carved with runes and human names. Goats wander\n"
         "among the graves.\n",
     .day = {9, 20},
     .day_text =
         "A widow lays flowers on a grave, and a dwarf carves a new name into a stone.\n",
     .night_text =
         "The terrace is solemn under the stars.\n"},
    {.key = "dengin village - old dwarven statues",
     .zone = "dengin village",
     .title = "Dengin Village - Old Dwarven Statues",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "south, north",
     .description =
         "A grassy area with old dwarven statues and carved stone benches.\n",
     .day = {9, 20},
     .day_text =
         "The statues gleam in the sun.\n",
     .night_text =
         "The statues throw long shadows in the moonlight.\n"},
    {.key = "dengin village - stables",
     .zone = "dengin village",
     .title = "Dengin Village - Stables",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, south, stables",
     .description =
         "Stables built into a natural alcove in the rock, holding sturdy ponies and mules. A\n"
         "farrier works at the side. ",
     .day = {9, 20},
     .day_text =
         "Grooms prepare mounts for the next traveller.\n",
     .night_text =
         "The animals doze in their stalls.\n"},
    {.key = "dengin village - inside stables",
     .zone = "dengin village",
     .title = "Dengin Village - Inside Stables",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "A barn of stone and timber with stalls, packsaddles on pegs and a farrier's corner.\n",
     .day = {9, 20},
     .day_text =
         "The beasts are being readied for the road.\n",
     .night_text =
         "It is quiet in the barn.\n",
     .fixtures = {mention_stable_map, mention_stable_notice},
     .fixtures_before_hours = true},
    {.key = "dengin village - tavern",
     .zone = "dengin village",
     .title = "Dengin Village - Tavern",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, west",
     .description =
         "A raucous den carved into the mountainside, with a bard who plays by the fire.\n",
     .day = {10, 16},
     .day_text =
         "During the day the tavern is locked,\n"
         "its songs silenced, the fire low.\n",
     .night_text =
         "The noise of drinkers and rattling dice spills out into the street.\n"},
    {.key = "dengin village - inside tavern",
     .zone = "dengin village",
     .title = "Dengin Village - Inside Tavern",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "A low, smoky hall with a roaring peat hearth, long tables and a bard. A door leads\n"
         "outside.\n",
     .day = {9, 20},
     .day_text =
         "The hall is packed shoulder to shoulder.\n",
     .night_text =
         "The hearth is banked low, and the hall is mostly empty.\n"},
    {.key = "dengin village - old watch tower",
     .zone = "dengin village",
     .title = "Dengin Village - Old Watch Tower",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east",
     .description =
         "An old dwarven tower on a rocky spur, overlooking the Mountains of Gox to the north and\n"
         "the sea to the south. ",
     .day = {9, 20},
     .day_text =
         "A lookout scans the horizon from the top.\n",
     .night_text =
         "The tower is empty.\n"},
    {.key = "dengin village - mountain spring",
     .zone = "dengin village",
     .title = "Dengin Village - Mountain Spring",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, east, store",
     .registered = "northwest, east, west",
     .description =
         "A clear spring feeds a rune-carved trough and a small shrine of pebbles. To the west\n"
         "stands a general store under a sign that reads 'Only Short People'.\n",
     .day = {9, 20},
     .day_text =
         "Miners fill their flasks here on their way northwest.\n",
     .night_text =
         "The spring glitters under the moonlight.\n"},
    {.key = "dengin village - inside general store",
     .zone = "dengin village",
     .title = "Dengin Village - Inside General Store",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .registered = "east",
     .description =
         "A snug shop carved into the rock. A squat dwarf proprietor stands behind an oak counter,\n"
         "surrounded by wares for miners and traders.\n",
     .hints_always = "{e:You can }{y:buy items}{e:\n}",
     .always = {Person::general_store_assistant}},
}};

// Building this object is what hands the table over, so an edit to a row needs no matching change
// here. The rows are constexpr and so exist before any run-time initialisation, and they last for
// the whole program, so a pointer or reference kept to them stays valid. Where registered is set,
// it differs from exits in the final entry: the mountain spring lists store but registers west,
// and the general store lists outside but registers east. Change both strings together when such
// an exit moves. The order in which globals of different source files are constructed is not
// fixed, so do not rely on another region existing yet.
const RoomRegion region{rows};

}  // namespace
