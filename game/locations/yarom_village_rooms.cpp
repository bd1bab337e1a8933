// The fishing village of Yarom, its farmland to the north and the farm stable.
#include <array>

#include "combat/combat.h"
#include "locations/fixtures.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"

namespace {

// Describes the rooms of a fishing village and its outskirts as constant data, which the region
// object at the end takes in as one table. Designated initializers must follow the member order of
// RoomRow, and a member left out takes its default. The array size must track the rows: one too
// many fails to compile, while one too few leaves a blank row with no error. Where registered is
// given, it holds the same exits reordered or with a name swapped, so "farm" near Seaview Farm
// pairs with "south". The farmhouse sets describe instead of fixed texts. Keep exits and
// registered in step when editing either.
constexpr std::array<RoomRow, 32> rows{{
    {.key = "yarom village - west entrance",
     .zone = "yarom village",
     .title = "Yarom Village - West Entrance",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, southeast, west",
     .description =
         "A narrow, salt-worn path enters the village from the west between low fences bleached by\n"
         "the sun. Thatched cottages with smoking chimneys stand beyond, with nets and lobster pots\n"
         "drying on racks, and gulls wheel over the sea to the south. ",
     .day = {9, 20},
     .day_text =
         "A farmer passes with a sack on\n"
         "his shoulder, and children dart between the cottages.\n",
     .night_text =
         "Only lamplight shows behind\n"
         "the shutters.\n"},
    {.key = "yarom village - pet store",
     .zone = "yarom village",
     .title = "Yarom Village - Pet Store",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, southeast, store",
     .description =
         "A small weathered shack with peeling signs. Empty, rusted cages tangled with seaweed are\n"
         "stacked by the door; the place was abandoned long ago. ",
     .day = {9, 20},
     .day_text =
         "The shutters are closed, and gulls\n"
         "squabble on the roof.\n",
     .night_text =
         "The shack is dark.\n"},
    {.key = "yarom village - stables",
     .zone = "yarom village",
     .title = "Yarom Village - Stables",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast, southeast, stables",
     .description =
         "Sturdy stables tarred against the coastal wind stand here, holding hardy ponies and draft\n"
         "horses behind a heavy gate. ",
     .day = {9, 20},
     .day_text =
         "Stablehands groom and feed the mounts in the yard.\n",
     .night_text =
         "The animals rest, and the gate is barred.\n"},
    {.key = "yarom village - inside stables",
     .zone = "yarom village",
     .title = "Yarom Village - Inside Stables",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "The tarred barn is warm inside. Ponies and draft horses stand in their stalls among feed\n"
         "sacks and grooming tools.\n",
     .day = {9, 20},
     .day_text =
         "Stablehands brush the animals and muck out the stalls.\n",
     .night_text =
         "The animals doze in the warm dark.\n",
     .fixtures = {mention_stable_map, mention_stable_notice},
     .fixtures_before_hours = true},
    {.key = "yarom village - traders post",
     .zone = "yarom village",
     .title = "Yarom Village - Traders Post",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, southwest, traders",
     .description =
         "A salt-weathered trading house, with bales of wool and barrels of salted cod outside.\n"
         "Tools and navigation charts crowd the shelves inside. ",
     .day = {9, 20},
     .day_text =
         "Traders tally their goods and haggle\n"
         "at the door.\n",
     .night_text =
         "The post is locked for the night.\n"},
    {.key = "yarom village - inside traders post",
     .zone = "yarom village",
     .title = "Yarom Village - Inside Traders Post",
     .inside = 1,
     .flags = "nnnn-",
     .exits = "outside",
     .description =
         "A cluttered room of coastal goods: coils of rope, fishhooks, nets, salted fish, spices,\n"
         "wool, whalebone, charts and lanterns. A long counter holds ledgers and scales. ",
     .day = {9, 20},
     .day_text =
         "Traders and\n"
         "sailors barter over the counter.\n"
         "A trader {lb:clerk} sits behind a desk reading a book and poking a wieghing scales.\n",
     .night_text =
         "The post is\n"
         "dark, and the shutters are closed.\n",
     .by_day = {Person::trader_clerk}},
    {.key = "yarom village - sea facing chapel",
     .zone = "yarom village",
     .title = "Yarom Village - Sea-Facing Chapel",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, east, chapel",
     .description =
         "A chapel of salt-bleached stone stands on a low cliff to the southeast, with a bell tower\n"
         "and stained-glass windows showing ships and waves. ",
     .day = {9, 20},
     .day_text =
         "Villagers gather at the door for the\n"
         "blessings.\n",
     .night_text =
         "The chapel is closed and locked.\n",
     .holy_place = 1},
    {.key = "yarom village - inside sea facing chapel",
     .zone = "yarom village",
     .title = "Yarom Village - Inside Sea Facing Chapel",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside, inner door",
     .description =
         "Worn wooden pews face a low stone altar where a single conch shell rests beneath a swaying\n"
         "brass lantern. Ships and anchors are carved into the walls. ",
     .day = {9, 20},
     .day_text =
         "Villagers pray quietly among\n"
         "the pews.\n",
     .night_text =
         "Moonlight falls through the\n"
         "windows, and the roar of the waves fills the chapel.\n",
     .holy_place = 2},
    {.key = "yarom village - shell path",
     .zone = "yarom village",
     .title = "Yarom Village - Shell Path",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, east, west, southeast",
     .description =
         "A winding path of crushed white and pink seashells runs between low stone walls and\n"
         "cottage gardens. ",
     .day = {9, 20},
     .day_text =
         "Villagers chat with each other across the walls.\n",
     .night_text =
         "The shells glint in the moonlight.\n"},
    {.key = "yarom village - sea breeze path",
     .zone = "yarom village",
     .title = "Yarom Village - Sea Breeze Path",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, north, east",
     .description =
         "A sandy path runs along the southern edge of the village between the dunes. A weathered\n"
         "{b:bench} faces the sea. ",
     .day = {9, 20},
     .day_text =
         "Villagers stroll by with baskets of shellfish.\n",
     .night_text =
         "Only the surf and the creak of boat rigging break the silence.\n"},
    {.key = "yarom village - inn",
     .zone = "yarom village",
     .title = "Yarom Village - Inn",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, west, southeast, inn",
     .description =
         "A timber-framed inn with a thatched roof patched with driftwood. Its door is carved with\n"
         "waves, and lanterns sway in the wind on either side. ",
     .day = {9, 20},
     .day_text =
         "Voices and laughter come from inside.\n",
     .night_text =
         "A sign on the door reads locked, and\n"
         "the windows are dark.\n",
     .save_allowed = 1},
    {.key = "yarom village - inside inn",
     .zone = "yarom village",
     .title = "Yarom Village - Inside Inn",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside, upstairs",
     .description =
         "The common room has a stone hearth, tables of sailors and villagers, and nets and oars\n"
         "hung from the beams. ",
     .hints_always = "{e:Try }{y:rent a room}{e:.}\n",
     .day = {9, 20},
     .day_text =
         "The {lb:innkeeper} hurries between the tables as they fill with tales of\n"
         "the sea.\n",
     .night_text =
         "Embers glow in the hearth, and the {lb:innkeeper} wipes the counter by a\n"
         "single lantern.\n",
     .fixtures = {mention_clock},
     .save_allowed = 2},
    {.key = "yarom village - inside inn upstairs",
     .zone = "yarom village",
     .title = "Yarom Village - Inside Inn Upstairs",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "downstairs, door",
     .description =
         "A short hallway of heavy wooden guest-room doors, lit by brass lanterns. ",
     .day = {9, 20},
     .day_text =
         "Sailors and\n"
         "travellers come and go.\n",
     .night_text =
         "The doors are\n"
         "closed for the night.\n"},
    {.key = "yarom village - inside inn room",
     .zone = "yarom village",
     .title = "Yarom Village - Inside Inn Room",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "door",
     .description =
         "A small guest room with a bed, a table holding a candle, a cup and a washbasin, pegs on\n"
         "the wall and a sea chest. A window streaked with salt looks out on the sea. ",
     .day = {9, 20},
     .day_text =
         "Sunlight\n"
         "shines through the window.\n",
     .night_text =
         "Moonlight\n"
         "falls on the floor, and a candle stub waits on the table.\n"},
    {.key = "yarom village - jetty",
     .zone = "yarom village",
     .title = "Yarom Village - Jetty",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast",
     .description =
         "A jetty crusted with barnacles reaches out into the sea to the south. Fishing boats are\n"
         "moored along it and nets hang to dry. In the distance a tall lighthouse stands on a small\n"
         "rocky island. ",
     .day = {9, 20},
     .day_text =
         "Fishermen mend their nets and unload their catch.\n",
     .night_text =
         "Only the waves lap against the posts.\n"},
    {.key = "yarom village - drying nets square",
     .zone = "yarom village",
     .title = "Yarom Village - Drying Nets Square",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, southwest",
     .description =
         "A sandy square filled with wooden frames draped in fishing nets. Children play tag between\n"
         "the frames. ",
     .day = {9, 20},
     .day_text =
         "Fishermen sit mending the tears in the nets.\n",
     .night_text =
         "The nets hang from their frames like ghostly sails.\n"},
    {.key = "yarom village - sea gazing statue",
     .zone = "yarom village",
     .title = "Yarom Village - Sea Gazing Statue",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east",
     .description =
         "An ancient statue of a mariner, bleached by salt and eroded until one arm is only a stump,\n"
         "gazes out over the southern sea from a rocky promontory. ",
     .day = {9, 20},
     .day_text =
         "Villagers leave offerings of\n"
         "shells and coins at its feet.\n",
     .night_text =
         "Its silhouette looms against the\n"
         "night sky.\n"},
    {.key = "yarom village - market square",
     .zone = "yarom village",
     .title = "Yarom Village - Market Square",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, northwest, west, guild, south",
     .registered = "north, northwest, west, south, guild",
     .description =
         "The cobbled heart of the village, with stalls of fish, shellfish and apples around a\n"
         "fountain shaped like a dolphin. A large sign on a building at the side reads farmers\n"
         "guild. ",
     .day = {9, 20},
     .day_text =
         "Traders shout their wares across the square.\n",
     .night_text =
         "The square is empty.\n",
     .by_day = {Person::farmer_trader}},
    {.key = "yarom village - inside farmers guild",
     .zone = "yarom village",
     .title = "Yarom Village - Inside Farmers Guild",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "Shelves of grain, dried herbs and honey line the walls behind a long counter. A\n"
         "well-dressed {lb:farmer}, the guild's clerk, sits at a desk, talking with the farmers who come\n"
         "to him. ",
     .hints_always = "{e:Try }{y:talk to farmer}{e:.}\n",
     .day = {9, 20},
     .day_text =
         "Farmers bustle in and out with sacks and questions.\n",
     .night_text =
         "The guild is quiet.\n"},
    {.key = "yarom village - farmers lane",
     .zone = "yarom village",
     .title = "Yarom Village - Farmers Lane",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, south",
     .description =
         "A lane leads north out of the village towards sheep pastures and vegetable fields. A hay\n"
         "cart stands by the path. ",
     .day = {9, 20},
     .day_text =
         "Farmers drive their carts and herd sheep along the lane.\n",
     .night_text =
         "Now and then a sheep bleats in the dark.\n"},
    {.key = "yarom village - outside mayors house",
     .zone = "yarom village",
     .title = "Yarom Village - Outside Mayor's House",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, south, southeast",
     .description =
         "A sturdy stone-and-timber house with a slate roof, a herb garden and a heavy oak door\n"
         "carved with an anchor. ",
     .day = {9, 20},
     .day_text =
         "The mayor meets fishers and farmers at his door.\n",
     .night_text =
         "The house is dark and locked.\n"},
    {.key = "yarom village - village green",
     .zone = "yarom village",
     .title = "Yarom Village - Village Green",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, south, west",
     .description =
         "A grassy rise edged with wildflowers and low walls, with a bench facing the sea.\n",
     .day = {9, 20},
     .day_text =
         "Villagers linger on the grass while children chase each other.\n",
     .night_text =
         "The green is hushed.\n"},
    {.key = "yarom village - north entrance",
     .zone = "yarom village",
     .title = "Yarom Village - North Entrance",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, southeast",
     .description =
         "The open northern approach to the village, a broad dirt path worn by carts between\n"
         "thatched homes. Farms lie in the distance to the north. ",
     .day = {9, 20},
     .day_text =
         "Villagers pass in and out of the\n"
         "village.\n",
     .night_text =
         "Lanterns glow in the windows.\n"},
    {.key = "yarom village - cliffside lookout",
     .zone = "yarom village",
     .title = "Yarom Village - Cliffside Lookout",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, southeast",
     .description =
         "A windswept outcrop over the sea to the southeast, with a stone bench carved with sailor's\n"
         "knots. A jagged path winds down the cliff towards the beach. ",
     .day = {9, 20},
     .day_text =
         "Villagers stand here watching\n"
         "for ships.\n",
     .night_text =
         "Only the crash of the waves\n"
         "below can be heard.\n"},
    {.key = "yarom outskirts - oak watch",
     .zone = "yarom outskirts",
     .title = "Yarom Outskirts - Oak Watch",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, east",
     .description =
         "A wide path, half cobbled and half mud, runs between oak trees, rutted by wagons. The\n"
         "village is in sight to the southwest. ",
     .day = {9, 20},
     .day_text =
         "Villagers pass on their way to the farms.\n",
     .night_text =
         "The oaks stand like guardians over the path.\n"},
    {.key = "yarom outskirts - farmhouse sight",
     .zone = "yarom outskirts",
     .title = "Yarom Outskirts - Farmhouse Sight",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, northeast, east, southeast",
     .description =
         "The oaks end here. To the northeast a muddy path runs with heavy wagon tracks, and to the\n"
         "east a farmhouse stands on a slight rise. ",
     .day = {9, 20},
     .day_text =
         "A bird circles overhead.\n",
     .night_text =
         "Stars fill the sky above the fields.\n"},
    {.key = "yarom outskirts - farmhouse",
     .zone = "yarom outskirts",
     .title = "Yarom Outskirts - Farmhouse",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east, southeast, farmhouse",
     .describe = farmhouse_by_owner,
     .day = {7, 21}},
    {.key = "yarom outskirts - near seaview farm",
     .zone = "yarom outskirts",
     .title = "Yarom Outskirts - Near Seaview Farm",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "northwest, northeast, farm",
     .registered = "northwest, northeast, south",
     .arrivals = {{{SpawnFamily::rats, 10, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description =
         "A rutted track between hedgerows and pastures leads to Seaview Farm, whose farmhouse and\n"
         "barns stand on a rise. Now and then the sea shows between the hills. ",
     .day = {7, 21},
     .day_text =
         "Gulls cry overhead.\n",
     .night_text =
         "Stars shine over the\n"
         "pastures.\n"},
    {.key = "yarom outskirts - near willowshade farm",
     .zone = "yarom outskirts",
     .title = "Yarom Outskirts - Near Willowshade Farm",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "southwest, southeast, northeast, farm",
     .registered = "southwest, southeast, northeast, north",
     .arrivals = {{{SpawnFamily::rats, 10, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description =
         "A large field lined with willow trees, with a muddy path leading down into the willowshade\n"
         "farm. A fallen tree lies across the path to the northeast. ",
     .day = {7, 21},
     .day_text =
         "Birds flit among the willows.\n",
     .night_text =
         "Owls call, and the willows\n"
         "whisper in the wind.\n"},
    {.key = "yarom outskirts - sunbeam view",
     .zone = "yarom outskirts",
     .title = "Yarom Outskirts - Sunbeam View",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "northwest, southwest, west, farm",
     .registered = "northwest, southwest, west, east",
     .arrivals = {{{SpawnFamily::rats, 10, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description =
         "A gentle slope runs down over a pasture of wildflowers towards the bright meadow of\n"
         "sunbeam farm. A farmhouse can be seen to the west. ",
     .day = {7, 21},
     .day_text =
         "Sunlight pours over the meadow.\n",
     .night_text =
         "Moonlight silvers the pasture.\n"},
    {.key = "yarom outskirts - farm stables",
     .zone = "yarom outskirts",
     .title = "Yarom Outskirts - Farm Stables",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "northwest, stables",
     .description =
         "A modest wooden stable near the farmhouse, with water troughs, feed racks and hay bales,\n"
         "and vegetable patches and herb beds beside it. ",
     .day = {7, 21},
     .day_text =
         "Sunlight warms the yard, and gulls cry\n"
         "overhead.\n",
     .night_text =
         "Moonlight falls across the yard.\n"},
    {.key = "yarom farm stable",
     .zone = "yarom outskirts",
     .title = "Yarom Outskirts - Inside Farm Stable",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "A simple wooden barn with empty stalls, barrels of rainwater, hay bales and sacks of feed.\n",
     .day = {9, 18},
     .day_text =
         "Bird song comes muffled through the walls.\n",
     .night_text =
         "Owls call outside, and the waves can be heard in the distance.\n"},
}};

// Constructing this object is the only use made of the table here, and nothing else in the unnamed
// namespace names it, so removing it as unused would leave the rooms unread. Because rows is
// constexpr, it is filled before any dynamic initialization in the program, so the constructor
// sees complete rows whatever order source files are initialized in. That would not hold if rows
// became a plain runtime-built object in another source file. The table also has static storage
// and is defined first, so it outlives region, and references into it stay valid for the object's
// whole life.
const RoomRegion region{rows};

}  // namespace
