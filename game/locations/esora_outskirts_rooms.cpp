// The farmland south of Esora: the farmers route, the farm views, the farmhouse and its stable, the cliff.
#include <array>

#include "combat/combat.h"
#include "locations/fixtures.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"

namespace {

// Describes fourteen farmland and cliff rooms as constant rows whose wording changes with the time
// of day, then passes them to a RoomRegion. Most rows split their text into a fixed opening and
// two endings, with a pair of hours deciding between day and night. The farmhouse instead gets its
// text through a hook. Three field views also name a rat to spawn, and rooms left by a path or
// rope pair that wording with a compass direction.
constexpr std::array<RoomRow, 14> rows{{
    {.key = "esora outskirts - farmers route",
     .zone = "esora village outskirts",
     .title = "Esora Outskirts - Farmers Route",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "north, south",
     .description = "A wide dirt track, rutted by cart wheels, leads away from the village between crop fields\n"
                    "and pastures. To the south lies a vivid green meadow with an ancient statue, and a muddy\n"
                    "path branches off towards it. ",
     .day = {7, 21},
     .day_text = "Farmers pass with their carts, and a dog trots beside one of\n"
                 "them.\n",
     .night_text = "Something gleams faintly from the statue's raised hand.\n"},
    {.key = "esora outskirts - ancient statue",
     .zone = "esora outskirts",
     .title = "Esora Outskirts - Ancient Statue",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "north, southeast, path",
     .registered = "north, southeast, southwest",
     .description = "The route runs on, half paving stones and half mud, past a bright green field ringed by\n"
                    "trees. In the field stands an ancient, worn statue with one hand pointing upwards, and a\n"
                    "muddy path leads to it. ",
     .day = {7, 21},
     .day_text = "Birds sing in the trees around the field.\n",
     .night_text = "Something reflects the moonlight from the statue's raised hand.\n"},
    {.key = "esora outskirts - farmhouse view",
     .zone = "esora outskirts",
     .title = "Esora Outskirts - Farmhouse View",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "northwest, southwest, southeast",
     .description = "From this rise you look out over rolling fields. To the southeast stands a thatched stone\n"
                    "farmhouse with its barns, and the village lies to the north. ",
     .day = {7, 21},
     .day_text = "Farmers work in the fields\n"
                 "below, bent over their rows.\n",
     .night_text = "The lights of the village\n"
                   "sparkle to the north.\n"},
    {.key = "esora outskirts - old barnhouse",
     .zone = "esora outskirts",
     .title = "Esora Outskirts - Old Barnhouse",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "northwest, south",
     .description = "A decaying barn with a caved-in roof stands here. Rusted tools lie in the long grass, and\n"
                    "a stone wall crumbles beside it. ",
     .day = {7, 21},
     .day_text = "Birds nest in the broken rafters.\n",
     .night_text = "The ruin throws long shadows across the grass.\n"},
    {.key = "esora outskirts - farmhouse",
     .zone = "esora outskirts",
     .title = "Esora Outskirts - Farmhouse",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "north, southwest, east, farmhouse",
     .describe = farmhouse_by_owner,
     .day = {7, 21}},
    {.key = "esora outskirts - old oak view",
     .zone = "esora outskirts",
     .title = "Esora Outskirts - Old Oak View",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "northeast, south, farm",
     .registered = "northeast, south, west",
     .arrivals = {{{SpawnFamily::rats, 10, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "From this rise a broad, fertile field spreads out below, with a massive ancient oak at its\n"
                    "heart. A faint path leads down into the field. ",
     .day = {7, 21},
     .day_text = "Sunlight dances in the leaves of the oak.\n",
     .night_text = "Moonlight silvers the leaves of the oak.\n"},
    {.key = "esora outskirts - straw scarecrow view",
     .zone = "esora outskirts",
     .title = "Esora Outskirts - Straw Scarecrow View",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "north, southeast, farm",
     .registered = "north, southeast, southwest",
     .arrivals = {{{SpawnFamily::rats, 10, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "A lush pasture lies below, with a weathered straw scarecrow standing in its middle. A\n"
                    "narrow path leads down into the field. ",
     .day = {7, 21},
     .day_text = "Crows circle above the scarecrow, unafraid.\n",
     .night_text = "The scarecrow is a dark silhouette against the sky.\n"},
    {.key = "esora outskirts - stonehaven view",
     .zone = "esora outskirts",
     .title = "Esora Outskirts - Stonehaven View",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "northwest, northeast, farm",
     .registered = "northwest, northeast, south",
     .arrivals = {{{SpawnFamily::rats, 10, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "A slope looks out over a pasture. In the distance stands Stonehaven, a low ring of\n"
                    "weathered grey standing stones, and a faint path winds towards it. ",
     .day = {7, 21},
     .day_text = "The stones stand grey\n"
                 "and quiet under the sky.\n",
     .night_text = "The stones glow pale in\n"
                   "the moonlight.\n"},
    {.key = "esora outskirts - farm stables",
     .zone = "esora outskirts",
     .title = "Esora Outskirts - Farm Stables",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "west, southeast, stables",
     .description = "Beside the farmhouse stands a modest stable of weathered planks. Hay is stacked under its\n"
                    "eaves next to the troughs and feed racks, and rows of cabbages and herbs grow along the\n"
                    "fence. ",
     .day = {7, 21},
     .day_text = "The sun shines on the yard.\n",
     .night_text = "The yard is moonlit and empty.\n"},
    {.key = "esora farm stable",
     .zone = "esora village outskirts",
     .title = "Esora Outskirts - Inside Stable",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description = "A small thatched wooden barn with barrels of rainwater and stacks of hay in the stalls.\n"
                    "Straw covers the floor, and tools and feed sacks lean against the walls. ",
     .day = {9, 18},
     .day_text = "Birds sing\n"
                 "outside.\n",
     .night_text = "An owl hoots from\n"
                   "the rafters.\n"},
    {.key = "esora outskirts - field with statue",
     .zone = "esora outskirts",
     .title = "Esora Outskirts - Field with Statue",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "path",
     .registered = "northeast",
     .description = "A bright green meadow ringed by trees, with the ancient statue standing in the middle. One\n"
                    "hand points to the sky; two of its fingers are missing. ",
     .day = {7, 21},
     .day_text = "Butterflies drift over the grass\n"
                 "around the statue's feet.\n",
     .night_text = "Faint sparkles glimmer from the\n"
                   "raised fingers.\n"},
    {.key = "esora outskirts - cliff",
     .zone = "esora outskirts",
     .title = "Esora Outskirts - Cliff",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "northwest, climb down",
     .registered = "northwest, southeast",
     .description = "You stand at the edge of a steep, overgrown cliff above a rocky shore and a calm sea.\n"
                    "Loose stones and moss make the ground treacherous. A narrow path leads northwest along the\n"
                    "cliff, and a worn rope hangs down the face. ",
     .day = {7, 21},
     .day_text = "Gulls wheel below you over the water.\n",
     .night_text = "The sea below is black, and the waves whisper\n"
                   "on the rocks.\n"},
    {.key = "esora outskirts - cliffside",
     .zone = "esora outskirts",
     .title = "Esora Outskirts - Cliffside",
     .inside = 1,
     .flags = "ynny-",
     .exits = "climb up, climb down",
     .registered = "northwest, south",
     .description = "A wide ledge halfway down the cliff. A rope hangs from above to climb back up, and another\n"
                    "rope leads further down. ",
     .day = {7, 21},
     .day_text = "The sun warms the rock, and spray rises from the shore below.\n",
     .night_text = "The wind tugs at you in the dark.\n"},
    {.key = "esora outskirts - cliff base",
     .zone = "esora outskirts",
     .title = "Esora Outskirts - Cliff Base",
     .inside = 1,
     .flags = "ynyy-",
     .exits = "climb up, southwest",
     .registered = "north, southwest",
     .description = "The rocky shore at the foot of the cliff. A rope hangs from above, and a narrow path leads\n"
                    "southwest along the shore. ",
     .day = {7, 21},
     .day_text = "Waves break over the rocks, and crabs scuttle between the\n"
                 "pools.\n",
     .night_text = "The sea is loud in the dark.\n"},
}};

// The table is a constant expression, so it is ready before this constructor can run, whatever
// order the linker gives the source files. No such order holds between this region and those of
// other source files: if their construction happens at run time, any of them may come first.
// Building one region must therefore not depend on another being finished. The unnamed namespace
// is what lets several files use the plain names rows and region without a clash.
const RoomRegion region{rows};

}  // namespace
