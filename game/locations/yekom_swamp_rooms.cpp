// The Yekom swamp below Alysi: a winding net of paths through bog and fen, down to the spider den.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"
#include "world/listing.h"

namespace {

// Designated initialisers let a row leave fields out, and a field left out takes its default: the
// first room gives no arrivals but sets the describe hook, while the others do the reverse. Fields
// that are given must stay in RoomRow's declaration order or the table won't compile. Arrivals
// entries are positional, and a room may hold several: Crocodile Run lists a crocodile with 4,
// another with 5, then a serpent with 5. An entry with SpawnFamily::none, 0 and a null spawn
// function, as in Mire Crossing, still carries the troll's arrival and ready hooks. Only the bog
// sets registered, with its exits' directions in another order.
constexpr std::array<RoomRow, 24> rows{{
    {.key = "yekom swamp - swamp rising",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Swamp Rising",
     .flags = "ynyy-",
     .exits = "northeast, south, west",
     .description = "The land sinks here into the edge of the swamp: thick mud, stagnant water and dense growth\n"
                    "as far as you can see. The air smells of decay and buzzes with insects, and the ground is\n"
                    "uneven and slippery. Venomous snakes, huge spiders, giant frogs and pits of quicksand are\n"
                    "said to lurk within. An old signpost at the edge warns travellers away.\n",
     .describe = swamp_warning},
    {.key = "yekom swamp - murky depths",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Murky Depths",
     .flags = "ynyy-",
     .exits = "southwest, east",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_ael_crocodile, ael_crocodile_arrives, 0, nullptr}}},
     .description = "The dark water here is waist deep, and you can barely see a hand's width below its\n"
                    "surface. Tree roots catch at your legs among algae, lily pads, reeds and cattails, and\n"
                    "ripples spread from creatures you cannot see. The water grows deeper to the southwest and\n"
                    "shallower to the east.\n"},
    {.key = "yekom swamp - rotting grove",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Rotting Grove",
     .flags = "ynyy-",
     .exits = "north, southeast",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_ael_crocodile, ael_crocodile_arrives, 0, nullptr}}},
     .description = "Gnarled trees stand half sunk in the water, hung with moss, fungi and vines. Rotting logs\n"
                    "lie in the pools of the waterlogged ground, and gnats dance in the filtered light. Croaks\n"
                    "and splashes sound all around. The growth thins to the north and thickens to the\n"
                    "southeast.\n"},
    {.key = "yekom swamp - stagnant pool",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Stagnant Pool",
     .flags = "ynyy-",
     .exits = "northwest, south",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_ael_crocodile, ael_crocodile_arrives, 0, nullptr}}},
     .description = "A large pool covered in green scum spreads out here, dead branches reaching out of it like\n"
                    "fingers. Bubbles of gas rise through the slick mud at its edge, where the bones of small\n"
                    "animals lie among croaking frogs and whining mosquitoes. Firmer ground lies to the\n"
                    "northwest, and the pool runs on to the south.\n"},
    {.key = "yekom swamp - tangled marsh",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Tangled Marsh",
     .flags = "ynyy-",
     .exits = "west, north",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_ael_crocodile, ael_crocodile_arrives, 0, nullptr}}},
     .description = "Thorny brambles and vines tangle among spiky plants, and sinkholes hide between the\n"
                    "tussocks. Webs heavy with dew hang everywhere, biting flies swarm about you, and the mud\n"
                    "is marked with the tracks of predators.\n"},
    {.key = "yekom swamp - bog of eternal smells",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Bog of Eternal Smells",
     .flags = "ynyy-",
     .exits = "northwest, east, west",
     .registered = "northwest, west, east",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_ael_crocodile, ael_crocodile_arrives, 0, nullptr}}},
     .description = "An overpowering stench of rot, mud and stagnant water rises from beneath a skin of slimy\n"
                    "algae. Giant leeches move in the shallows, and mosquitoes and flies swarm thickly. The\n"
                    "smell thins to the northwest and grows fouler to the west.\n"},
    {.key = "yekom swamp - boggy lowland",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Boggy Lowland",
     .flags = "ynyy-",
     .exits = "north, east, west",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_ael_crocodile, ael_crocodile_arrives, 0, nullptr}}},
     .description = "A sunken lowland of spongy peat moss that sighs out swamp gas with every step. Pitcher\n"
                    "plants and sundews grow among the moss, water lies just under the surface, and mist drifts\n"
                    "between glowing fungi while bullfrogs boom. The land rises to the north, and more bog lies\n"
                    "to the east.\n"},
    {.key = "yekom swamp - reed thicket",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Reed Thicket",
     .flags = "ynyy-",
     .exits = "northwest, south, southeast",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_ael_crocodile, ael_crocodile_arrives, 0, nullptr},
                   {SpawnFamily::trolls, 7, spawn_swamp_troll, swamp_troll_arrives, 0, ready_swamp_troll_here}}},
     .description = "Reeds taller than a man rattle in the breeze, cut by channels choked with duckweed. Water\n"
                    "striders skate between them, dragonflies hover and birds nest in the stems. You can hardly\n"
                    "see ahead, and the ground sinks beneath your feet.\n"},
    {.key = "yekom swamp - mire crossing",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Mire Crossing",
     .flags = "ynyy-",
     .exits = "northeast, west, south, southeast",
     .arrivals = {{{SpawnFamily::beasts, 9, spawn_giant_toad, giant_toad_arrives, 0, nullptr},
                   {SpawnFamily::none, 0, nullptr, swamp_troll_arrives, 0, ready_swamp_troll_here}}},
     .description = "Slick, uneven stepping stones cross deep black water, and the bones of those who slipped\n"
                    "lie among them. Arching roots offer handholds, and the air smells of sulphur. At night\n"
                    "small glowing things drift in the water. Several paths meet here.\n"},
    {.key = "yekom swamp - poisonous fen",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Poisonous Fen",
     .flags = "ynyy-",
     .exits = "north, south",
     .arrivals = {{{SpawnFamily::beasts, 7, spawn_venom_serpent, venom_serpent_arrives, 0, nullptr},
                   {SpawnFamily::none, 0, nullptr, swamp_troll_arrives, 0, ready_swamp_troll_here}}},
     .description = "Yellowish pools bubble and give off stinging fumes. The plants around them are sickly and\n"
                    "withered, rings of purple-capped mushrooms grow on the banks, and crusts of minerals cover\n"
                    "the stones. The fen grows worse to the south.\n"},
    {.key = "yekom swamp - cypress hollow",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Cypress Hollow",
     .flags = "ynyy-",
     .exits = "north, east, west",
     .arrivals = {{{SpawnFamily::trolls, 5, spawn_swamp_troll, swamp_troll_arrives, 0, ready_swamp_troll_here}}},
     .description = "Huge buttressed cypresses stand with their knees in the water, hung with curtains of grey\n"
                    "moss. The water is clear and dark as tea, small fish and water snakes dart through it, and\n"
                    "a woodpecker knocks somewhere in the shafts of light.\n"},
    {.key = "yekom swamp - quicksand basin",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Quicksand Basin",
     .flags = "ynyy-",
     .exits = "west, southwest, east",
     .arrivals = {{{SpawnFamily::trolls, 5, spawn_swamp_troll, swamp_troll_arrives, 0, ready_swamp_troll_here}}},
     .description = "The ground here looks solid, but pockets of quicksand lie beneath it, betrayed only by a\n"
                    "faint sheen. Packs and gear of earlier victims lie half swallowed, the trees lean, and\n"
                    "flies hum. A safer ridge runs to the east.\n"},
    {.key = "yekom swamp - leech pool",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Leech Pool",
     .flags = "ynyy-",
     .exits = "northwest, northeast",
     .arrivals = {{{SpawnFamily::trolls, 5, spawn_swamp_troll, swamp_troll_arrives, 0, ready_swamp_troll_here}}},
     .description = "A dark pool writhes with leeches. Shed skins litter the shore, bloated specimens cling to\n"
                    "the logs, and the water has a reddish tinge. No birds sing here. The pool runs into\n"
                    "shadowy depths to the northeast.\n"},
    {.key = "yekom swamp - floating islands",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Floating Islands",
     .flags = "ynyy-",
     .exits = "east, west, southeast, southwest",
     .arrivals = {{{SpawnFamily::trolls, 5, spawn_swamp_troll, swamp_troll_arrives, 0, ready_swamp_troll_here}}},
     .description = "Mats of roots and soil drift on the water, carrying plants and saplings. Some are firm,\n"
                    "others tilt under your weight. Turtles sun themselves on them, herons and egrets wade\n"
                    "between, and no landmark stays in place for long.\n"},
    {.key = "yekom swamp - serpent slide",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Serpent Slide",
     .flags = "ynyy-",
     .exits = "north, east, west",
     .arrivals = {{{SpawnFamily::beasts, 3, spawn_venom_serpent, venom_serpent_arrives, 0, ready_venom_serpent_here},
                   {SpawnFamily::beasts, 4, spawn_venom_serpent, venom_serpent_arrives, 0, ready_venom_serpent_here}}},
     .description = "Smooth, muddy channels wind through the swamp here, full of snakes. Shed skins hang from\n"
                    "the branches, constrictors and vipers guard clusters of eggs, and a musky reptile smell\n"
                    "hangs in the air.\n"},
    {.key = "yekom swamp - willow weep",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Willow Weep",
     .flags = "ynyy-",
     .exits = "southwest, east",
     .arrivals = {{{SpawnFamily::trolls, 5, spawn_swamp_troll, swamp_troll_arrives, 0, ready_swamp_troll_here}}},
     .description = "Weeping willows divide this place into green chambers. Water drips constantly from their\n"
                    "leaves into pools among hummocks of ferns and wildflowers, and birds sing. It is almost\n"
                    "peaceful.\n"},
    {.key = "yekom swamp - dead water",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Dead Water",
     .flags = "ynyy-",
     .exits = "west, northeast, south",
     .arrivals = {{{SpawnFamily::trolls, 5, spawn_swamp_troll, swamp_troll_arrives, 0, ready_swamp_troll_here}}},
     .description = "The black water here is unnaturally still. Nothing lives in it: no insects, no birds, not\n"
                    "even a breath of wind. Pale, leafless trees stand around it, an oily rainbow film covers\n"
                    "the surface, and the plants have lost their colour.\n"},
    {.key = "yekom swamp - moss stones",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Moss Stones",
     .flags = "ynyy-",
     .exits = "west, east, southwest",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_ael_crocodile, ael_crocodile_arrives, 0, nullptr},
                   {SpawnFamily::trolls, 5, spawn_swamp_troll, swamp_troll_arrives, 0, ready_swamp_troll_here}}},
     .description = "A raised bank of deep moss in every shade of green muffles each step. Ancient stones rise\n"
                    "from it, small springs trickle down in cascades among tiny flowers, and the air feels\n"
                    "fresh.\n"},
    {.key = "yekom swamp - heron shallows",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Heron Shallows",
     .flags = "ynyy-",
     .exits = "northeast, east, west, south",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_ael_crocodile, ael_crocodile_arrives, 0, nullptr}}},
     .description = "The water is ankle to knee deep here, and herons and egrets hunt minnows and larger fish\n"
                    "among the reeds. Feathers float on the surface, and nesting platforms of sticks sit in the\n"
                    "branches. Deeper water lies to the south.\n"},
    {.key = "yekom swamp - amber bog",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Amber Bog",
     .flags = "ynyy-",
     .exits = "north, northwest, northeast",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_ael_crocodile, ael_crocodile_arrives, 0, ready_ael_crocodile_here},
                   {SpawnFamily::beasts, 5, spawn_venom_serpent, venom_serpent_arrives, 0, nullptr}}},
     .description = "The water here is clear amber, and it preserves whatever falls into it: leaves, branches,\n"
                    "bones. Stumps centuries old stand in it, the air tastes bitter, and now and then an old\n"
                    "artefact rises to the surface.\n"},
    {.key = "yekom swamp - crocodile run",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Crocodile Run",
     .flags = "ynyy-",
     .exits = "northeast, east, southeast, southwest",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_ael_crocodile, ael_crocodile_arrives, 0, ready_ael_crocodile_here},
                   {SpawnFamily::beasts, 5, spawn_ael_crocodile, ael_crocodile_arrives, 0, ready_ael_crocodile_here},
                   {SpawnFamily::beasts, 5, spawn_venom_serpent, venom_serpent_arrives, 0, nullptr}}},
     .description = "A channel worn by large reptiles runs through the swamp, marked with drag marks and claw\n"
                    "gouges. The water is deeper and sluggish, logs turn out to be crocodiles, bellows echo,\n"
                    "and bones and turtle shells litter the banks.\n"},
    {.key = "yekom swamp - fog hollow",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Fog Hollow",
     .flags = "ynyy-",
     .exits = "east, southwest",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_ael_crocodile, ael_crocodile_arrives, 0, nullptr},
                   {SpawnFamily::beasts, 5, spawn_venom_serpent, venom_serpent_arrives, 0, ready_venom_serpent_here}}},
     .description = "A thick fog never lifts from this hollow. Shapes loom up without warning, moisture drips\n"
                    "everywhere, sounds are muffled and misleading, and the air is cooler. A compass would help\n"
                    "here.\n"},
    {.key = "yekom swamp - webbed grove",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Webbed Grove",
     .flags = "ynyy-",
     .exits = "northeast, southwest",
     .arrivals = {{{SpawnFamily::beasts, 8, spawn_huge_spider, huge_spider_arrives, 0, ready_huge_spider_here}}},
     .description = "Massive cobwebs stretch between gnarled trees, and sticky silk clings to everything.\n"
                    "Spiders skitter in the shadows among empty exoskeletons and trapped animals. The grove is\n"
                    "more open to the northeast, and the webs grow thicker to the southwest.\n"},
    {.key = "yekom swamp - spider den",
     .zone = "yekom swamp",
     .title = "Yekom Swamp - Spider Den",
     .flags = "ynyy-",
     .exits = "northeast",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_huge_spider, huge_spider_arrives, 0, ready_huge_spider_here}}},
     .description = "A dead end of overwhelming webs. Trees stand shrouded in silk, preserved remains hang in\n"
                    "cocoons, and the spiders here are larger and fiercer. Eyes watch you from every side, and\n"
                    "the way back northeast to the webbed grove is guarded.\n"},
}};

// Nothing in this file uses this object by name, and the unnamed namespace hides it from other
// files, so constructing it is the whole point: deleting it as an unused variable would leave the
// table above with no user. The rows are constexpr and therefore complete before any constructor
// runs at start-up, so the region can't see a half-built table. They also have static storage, so
// a reference or pointer to them stays valid for the whole run. If this file is ever linked from a
// static library, the linker may drop it, because no other file can refer to the object.
const RoomRegion region{rows};

}  // namespace
