// The rooms of Thornwick village: the square, its paths and woods edges, the shops, inn, chapel and stables.
#include <array>

#include "locations/room_model.h"
#include "locations/thornwick_hooks.h"

namespace {

// Describes the village rooms as constant data and hands them over as one region when the program
// starts. Each row carries a room's key, title, exit text and usually fixed prose, while whatever
// varies with the game goes through hook functions such as village_square_state or inn_front_text.
// A row names only the hooks it needs, and the fields it leaves out keep their defaults. The
// village square has no fixed description, so its prose has to come from its hook. The inn and its
// guest room share thornwick_inn_state, so a change to that hook affects both rooms.
constexpr std::array<RoomRow, 26> rows{{
    {.key = "village square",
     .zone = "thornwick village",
     .title = "Thornwick Village - Village Square",
     .inside = 1,
     .flags = "ynyyy",
     .exits = "north, east, south, west",
     .state = village_square_state,
     .describe = village_square_text,
     .special = village_square_fixtures},
    {.key = "inn front",
     .zone = "thornwick village",
     .title = "Thornwick Village - Inn Front",
     .inside = 1,
     .flags = "ynyyy",
     .exits = "door, north, south, northeast",
     .description = "You stand before the Thornwick Inn. Its roof sags in the middle and the paint peels from\n"
                    "its boards in long curls, yet a faded sign above the door still welcomes every guest, and\n"
                    "the windows promise warmth and a seat by the fire.\n",
     .state = inn_front_state,
     .describe = inn_front_text},
    {.key = "thornwick inn",
     .zone = "thornwick village",
     .title = "Thornwick Village - Thornwick Inn",
     .inside = 2,
     .flags = "ynnnn",
     .exits = "outside, up",
     .description = "The inn is a warm haven. A fire crackles in the hearth, the scent of fresh bread and ale\n"
                    "fills the air, and villagers sit talking at sturdy wooden tables. Old {a:ernie} sits alone\n"
                    "at a table in the corner, rolling a pair of dice over and over. A narrow staircase leads\n"
                    "up to the guest rooms, and a door behind the counter to the innkeeper's quarters. The\n"
                    "{a:innkeeper}, a stout woman with a grizzled braid, polishes a mug behind the bar. A large\n"
                    "{b:storage box} stands against the wall.\n",
     .hints_always = "{e:Try the command }{y:talk to innkeeper}{e:. You can also }{y:save}{e: your game.\n}",
     .hiding_refused = true,
     .state = thornwick_inn_state,
     .special = thornwick_inn_people},
    {.key = "thornwick inn room",
     .zone = "thornwick village - inn room",
     .title = "Thornwick Village - Thornwick Inn Room",
     .inside = 2,
     .flags = "ynnny",
     .exits = "down",
     .description = "A small, simple guest room. A narrow bed with a straw mattress and a folded woollen\n"
                    "blanket stands against the wall, a candle waits on a small table, and a window looks out\n"
                    "over the village square. A creaky staircase leads back down to the inn.\n",
     .state = thornwick_inn_state},
    {.key = "village outskirts",
     .zone = "thornwick village",
     .title = "Thornwick Village - Village Outskirts",
     .inside = 1,
     .flags = "ynyyy",
     .exits = "southwest, east",
     .description = "Crooked fences lean over overgrown paths here at the edge of the village. Behind you glows\n"
                    "the distant light of the inn, and a chill wind tugs at your clothes. To the east a\n"
                    "shadowed path leads towards an old cemetery, and near its gate stands an old, moss-covered\n"
                    "{b:statue}, the size of a man.\n"},
    {.key = "cemetery",
     .zone = "thornwick village",
     .title = "Thornwick Village - Cemetery",
     .inside = 1,
     .flags = "ynyyy",
     .exits = "west",
     .description = "A tranquil clearing in the woodland, where modest tombstones, their edges softened by\n"
                    "moss, stand among wildflowers and clover. Birch and oak lean over the quiet graves. A\n"
                    "narrow path leads west back to the outskirts of the village.\n"},
    {.key = "village path north",
     .zone = "thornwick village",
     .title = "Thornwick Village - Village Path North",
     .flags = "ynyyy",
     .exits = "north, south",
     .description = "A narrow path runs north of the inn between patches of grass and old fences, towards the\n"
                    "woods that the villagers long used as their hunting grounds. A few chickens scatter at\n"
                    "your approach, wary of the woods. The village lies to the south, and far beyond it rise\n"
                    "the snow-capped Mountains of Gox.\n"},
    {.key = "northern woods edge",
     .zone = "thornwick village",
     .title = "Thonwick Village - Woods Edge",
     .flags = "ynyyy",
     .exits = "north, south",
     .description = "The northern woods begin here among gnarled trees whose canopy swallows the light. Damp\n"
                    "moss covers the ground and birdsong echoes between the trunks. An old, weathered wooden\n"
                    "signpost with faded words points one arm into the woods and the other back towards the\n"
                    "village.\n",
     .describe = northern_woods_edge_text,
     .special = northern_woods_edge_hint},
    {.key = "outside blacksmith thornwick",
     .zone = "thornwick village",
     .title = "Thornwick Village - Blacksmith",
     .inside = 1,
     .flags = "ynyyy",
     .exits = "door, north, west",
     .description = "A stout stone smithy stands here, its oak doors darkened by soot. A row of horseshoes\n"
                    "hangs by the entrance and scraps of iron lie scattered on the ground. A small chalkboard\n"
                    "lists the smith's services and prices, and through a window you can see the forge.\n",
     .describe = outside_blacksmith_text},
    {.key = "blacksmith interior",
     .zone = "thornwick village",
     .title = "Thornwick Village - Blacksmith Interior",
     .inside = 2,
     .flags = "nnnny",
     .exits = "outside",
     .description = "A sweltering den of heat and metal. A forge roars in the corner, an anvil stands among\n"
                    "hammers, tongs and bellows, and a rack of freshly forged weapons lines one wall. The\n"
                    "{a:blacksmith}, a burly woman, hammers away at a glowing blade.\n",
     .hints_always = "{e:Try the command }{y:talk to blacksmith}{e:.\n}",
     .hiding_refused = true,
     .special = blacksmith_interior_people},
    {.key = "outside alchemists thornwick",
     .zone = "thornwick village",
     .title = "Thornwick Village - Outside Alchemists",
     .inside = 1,
     .flags = "ynyyy",
     .exits = "door, south, east",
     .description = "An old alchemist's shop sits in the heart of the village, its weathered planks slowly\n"
                    "losing their battle against the damp. Acrid smoke curls from a cracked chimney, carrying\n"
                    "the tang of boiled herbs; the villagers speak of her brews in hushed tones. A faded sign\n"
                    "above a splintered door promises potions of dubious worth.\n"},
    {.key = "alchemists interior thornwick",
     .zone = "thornwick village",
     .title = "Thornwick Village - Alchemist's Interior",
     .inside = 2,
     .flags = "ynnny",
     .exits = "outside, workshop",
     .description = "A stench of rotting herbs and charred roots hangs in the air. Grimy windows let in little\n"
                    "light, shelves sag under chipped vials and murky jars, and a wobbly table holds half-empty\n"
                    "bottles. Dried leaves and spilled powders cover the floor. The {a:alchemist}, a gaunt\n"
                    "woman, mutters to herself as she sorts wilted plants by the light of a candle.\n",
     .hints_always = "{e:Try the command }{y:talk to alchemist}{e:. Or }{y:buy items}{e:.\n}",
     .hiding_refused = true,
     .state = alchemists_interior_state,
     .special = alchemists_interior_people},
    {.key = "alchemists workshop thornwick",
     .zone = "thornwick village",
     .title = "Thornwick Village - Alchemist's Workshop",
     .inside = 2,
     .flags = "ynn-y",
     .exits = "door",
     .description = "A cramped and cluttered workshop that reeks of burnt herbs and sour potions. A rickety\n"
                    "drying {lb:oven} with crumbling bricks stands against one wall, a chipped {lb:mortar} and\n"
                    "pestle rest on a warped workbench, and a dented {lb:cauldron} hangs over a weak fire.\n"
                    "Dusty coals, a stirring stick and cracked phials lie all around.\n",
     .hints_always =
         "{e:Try the command }{y:use oven}{e:, or }{y:use mortar}{e:, or }{y:use cauldron}{e:.\n}"
         "{e:To see what you have try one of the following }{y:?forage}{e:, }{y:?satchel}{e:, }{y:?dried}{e:, }"
         "{y:?potions}{e:.\n}",
     .hiding_refused = true,
     .state = alchemists_workshop_state},
    {.key = "outside abandoned house thornwick",
     .zone = "thornwick village",
     .title = "Thornwick Village - Outside Abandoned House",
     .inside = 1,
     .flags = "ynyyy",
     .exits = "door, north",
     .description = "The village path ends here at a single-floor cottage of red brick and timber under a\n"
                    "thatched roof, with a large front room and a smaller room at the back. Its glass windows\n"
                    "are dark, trees stand around it, and no light or sound comes from within.\n",
     .state = outside_house_state,
     .describe = outside_house_text,
     .title_for = outside_house_title},
    {.key = "village path east",
     .zone = "thornwick village",
     .title = "Thornwick Village - Village Path East",
     .flags = "ynyyy",
     .exits = "east, west, south, north",
     .description = "A path runs east of the village square, lined by a few trees and old barrels and boxes.\n"
                    "Closed cottages stand to the north and south; sounds come from some of them and chimney\n"
                    "smoke rises from others. The woods grow denser to the east, the square lies to the west,\n"
                    "and a smaller path leads south to the Elder's Cottage.\n"},
    {.key = "outside general store thornwick",
     .zone = "thornwick village",
     .title = "Thornwick Village - Outside General Store",
     .inside = 1,
     .flags = "ynyyy",
     .exits = "south, door",
     .description = "A half-paved path comes to a dead end among old cottages standing in a half circle. The\n"
                    "most prominent of them is a three-storey building with a large main door, under a rickety\n"
                    "sign that names the Thornwick General Store in faded black paint.\n",
     .describe = outside_general_store_text},
    {.key = "inside general store thornwick",
     .zone = "thornwick village",
     .title = "Thornwick Village - Inside General Store",
     .inside = 2,
     .flags = "n-nny",
     .exits = "outside, stairs",
     .description = "A cluttered store. Shelves of dried herbs, coarse cloth and worn tools line the walls, the\n"
                    "air smells of wax, leather and smoke, and a creaky staircase climbs in the corner.\n",
     .hiding_refused = true,
     .describe = general_store_text,
     .special = general_store_people},
    {.key = "general store upstairs thornwick",
     .zone = "thornwick village",
     .title = "Thornwick Village - General Store Upstairs",
     .inside = 2,
     .flags = "n--n-",
     .exits = "stairs",
     .description = "A dusty, quiet room lit by a single window over the village. A weathered {b:bookshelf}\n"
                    "sags under old leather-bound books, and on a sturdy table lies a {b:map} of a village\n"
                    "surrounded by woods, marked with cryptic symbols. A creaky staircase leads back down.\n",
     .hiding_refused = true},
    {.key = "thornwick village - inside stables",
     .zone = "thornwick village",
     .title = "Thornwick Village - Inside Stables",
     .inside = 2,
     .flags = "nn---",
     .exits = "outside",
     .description = "The smell of hay, horses and leather fills this large open building under a high thatched\n"
                    "roof. Stalls hold horses of many breeds, some of them nervous, while traders and villagers\n"
                    "tend to them.\n",
     .hints_always = "{e:Try }{y:read stable notice}{e:.\n}",
     .describe = stables_text},
    {.key = "village path south",
     .zone = "thornwick village",
     .title = "Thornwick Village - Village Path South",
     .inside = 1,
     .flags = "ynyyy",
     .exits = "north, door",
     .description = "A narrow path winds south of the main trail between tall grasses and wildflowers. To the\n"
                    "east stands the Elder's Cottage, with weathered stone walls, a thatched roof, a smoking\n"
                    "chimney and a small herb garden, and a faded sign points to its door.\n"},
    {.key = "elders cottage interior",
     .zone = "thornwick village",
     .title = "Thornwick Village - Elder's Cottage Interior",
     .inside = 2,
     .flags = "nnnnn",
     .exits = "outside",
     .description = "A cosy, cluttered room. A low fire burns in a stone hearth, shelves hold scrolls, maps and\n"
                    "old books, and an oak table is covered in papers under a flickering lantern. Dried herbs\n"
                    "hang from the beams. {a:Elder Thane}, a tall man with a stern face, studies a map. A\n"
                    "{b:poster} full of images and symbols hangs on one wall, and a strange {b:artifact}, a\n"
                    "statue of glass and metal, stands on a pedestal.\n",
     .hints_always = "{e:Try the command }{y:talk to elder thane}{e:.\n}",
     .hiding_refused = true},
    {.key = "village path west",
     .zone = "thornwick village",
     .title = "Thornwick Village - Village Path West",
     .inside = 1,
     .flags = "ynyyy",
     .exits = "east, west, path",
     .registered = "east, west, southwest",
     .description = "A winding path leads west from the village square. A wagon cart with a missing wheel\n"
                    "stands by the side, cottages rise to the north and south, and birdsong mixes with chatter\n"
                    "from behind closed doors. Woods lie to the west and north, snow-capped mountains to the\n"
                    "south and the square to the east, and a path winds south between the cottages towards a\n"
                    "chapel.\n"},
    {.key = "outside thornwick chapel",
     .zone = "thornwick village",
     .title = "Thornwick Village - Outside Chapel",
     .inside = 1,
     .flags = "ynyyy",
     .exits = "path, door",
     .registered = "northeast, door",
     .description = "A solemn chapel stands at the western edge of the village, its stone walls weathered and\n"
                    "its windows arched. Its heavy, iron-hinged door stands ajar beneath a faded sign that\n"
                    "marks a place of worship and refuge.\n",
     .state = outside_chapel_state},
    {.key = "inside thornwick chapel",
     .zone = "thornwick village",
     .title = "Thornwick Village - Inside Chapel",
     .inside = 2,
     .flags = "ynnny",
     .exits = "outside",
     .description = "A quiet sanctuary of faded tapestries and stained glass. A worn altar with a tattered\n"
                    "cloth holds a few weak candles, the smell of old incense lingers over creaking pews, and a\n"
                    "bookshelf of ancient tomes stands against the wall.\n"
                    "The {b:book of gods} seems to beckon you to read it. ",
     .hints_always = "{e:You can }{y:donate}{e: here.}{e: Type }{y:?donate}{e: for info.\n}",
     .hiding_refused = true,
     .state = inside_chapel_state,
     .describe = inside_chapel_text,
     .special = inside_chapel_people},
    {.key = "eastern woods edge",
     .zone = "thornwick village",
     .title = "Thornwick Village - Eastern Woods Edge",
     .inside = 1,
     .flags = "ynyyy",
     .exits = "east, west, stables",
     .description = "The eastern edge of the village fades into thick woods of gnarled, ancient trees. Before\n"
                    "the woods, where the path vanishes among the trunks, stands a stable with horses and\n"
                    "trader caravans inside, and a {b:sign} hangs outside its closed door.\n",
     .describe = eastern_woods_edge_text},
    {.key = "western woods edge",
     .zone = "thornwick village",
     .title = "Thornwick Village - Western Woods Edge",
     .flags = "ynyyy",
     .exits = "east, west",
     .description = "The western edge of the village meets the western woods. The trees stand sparse at first,\n"
                    "and a path that the village's hunters keep clear leads in among them. Beyond a few old\n"
                    "fence posts an ancient oak marks where a gate once stood, a rusted hatchet embedded deep\n"
                    "in its trunk.\n"},
}};

// Nothing else here uses this object, so constructing it is what puts the rows to use, during
// static initialisation and normally before main. The rows are constexpr with static storage, so
// they are complete before any constructor runs and stay valid until the program ends, even if the
// region only refers to them. The order in which objects like this are constructed in different
// source files isn't fixed by the language, so the region shouldn't rely on another one being
// there already. If this goes into a static library, the linker may drop it, as no other code
// names it.
const RoomRegion region{rows};

}  // namespace
