// The Tenate-Alysi caravan route from the Tenate west gate to Alysi.
#include <array>

#include "locations/road_hooks.h"
#include "locations/room_model.h"

namespace {

// Lays out the caravan road from the Tenate west gate to Alysi as 27 table rows, with side tracks
// that end in dead ends at the grassy hollow, the northern rise and the open sward. Arrival steps
// are mostly shared: night_step serves four rooms near Tenate, while initiates and followers
// appear along the southern track, which ends at the open sward, the one room here that spawns the
// indoctrinated. Only the two end rooms set a respawn index, 3 and 9. The gate room alone needs a
// separate registered list, since its shown word gate stands for east.
constexpr std::array<RoomRow, 27> rows{{
    {.key = "tenate-alysi caravan route - outside tenate west gate",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Outside Tenate West Gate",
     .flags = "y-ny-",
     .respawn_index = 3,
     .exits = "north, south, west, gate",
     .registered = "north, south, west, east",
     .arrivals = {{forced_out_step}},
     .description = "The path runs beneath a turbulent sky, where grey clouds chase each other over the\n"
                    "grassland. To the east rise the stone walls of Tenate, and the shouts of the guards carry\n"
                    "over them. Grassland stretches away east and west, and far to the southwest a lake lies\n"
                    "hazy on the horizon. Wildflowers grow at the edges of the worn path.\n",
     .describe = gate_room_passage},
    {.key = "tenate-alysi caravan route - western plains",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Western Plains",
     .flags = "y-yy-",
     .exits = "west, east",
     .arrivals = {{night_step}},
     .description = "Plains spread out beneath a churning sky. To the east stand the walls of Tenate, and now\n"
                    "and then the guards can be heard barking orders. Low hills rise to the northwest, and a\n"
                    "cracked earthen path runs on through the grass.\n"},
    {.key = "tenate-alysi caravan route - grassy verge",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Grassy Verge",
     .flags = "y-yy-",
     .exits = "west, east, south",
     .description = "The walls of Tenate fade into the distance to the east, though the drone of its market\n"
                    "still carries on the wind. Low hills roll away to the northwest, and the grass at the\n"
                    "verge of the road grows long and thick.\n"},
    {.key = "tenate-alysi caravan route - southern dip",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Southern Dip",
     .flags = "y-yy-",
     .exits = "north, south",
     .arrivals = {{night_step}},
     .description = "The grassland dips here into a shallow bowl. A gnarled spire of stone juts from the\n"
                    "ground, its sides streaked by rain and spotted with lichen.\n"},
    {.key = "tenate-alysi caravan route - grassy hollow",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Grassy Hollow",
     .flags = "y-yy-",
     .exits = "north",
     .arrivals = {{night_step}},
     .description = "A quiet hollow in the grass, where a rut carved by the wind runs across the ground. The\n"
                    "side track goes no further; the only way back is north.\n"},
    {.key = "tenate-alysi caravan route - open meadow",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Open Meadow",
     .flags = "y-yy-",
     .exits = "west, east, north",
     .description = "A wide meadow opens around the road, its grass swaying in the breeze. A mossy scar runs\n"
                    "across the ground where the earth once split, and a narrower track leads away north.\n"},
    {.key = "tenate-alysi caravan route - northern rise",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Northern Rise",
     .flags = "y-yy-",
     .exits = "south",
     .description = "The ground rises to a weathered ridge of stone, worn smooth by wind and rain. To the\n"
                    "northwest hills dotted with trees roll into the distance. The track ends here, and the way\n"
                    "back leads south.\n"},
    {.key = "tenate-alysi caravan route - sward trail",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Sward Trail",
     .flags = "y-yy-",
     .exits = "west, east",
     .description = "The trail crosses a stretch of short, springy turf. A patch of cracked earth lies bare\n"
                    "beside it, where nothing seems willing to grow.\n"},
    {.key = "tenate-alysi caravan route - meadow path",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Meadow Path",
     .flags = "y-yy-",
     .exits = "west, east, south",
     .arrivals = {{night_step}},
     .description = "The path twists through the meadow past a shallow clay basin that holds rainwater after a\n"
                    "storm. Hills rise to the northwest, and a side path drops away to the south.\n"},
    {.key = "tenate-alysi caravan route - meadow drop",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Meadow Drop",
     .flags = "y-yy-",
     .exits = "north, south",
     .arrivals = {{initiate_step}},
     .description = "The meadow drops away here into lower ground. A boulder worn round by the wind sits beside\n"
                    "the path, and trampled grass around it shows where others have stopped.\n"},
    {.key = "tenate-alysi caravan route - sward bend",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Sward Bend",
     .flags = "y-yy-",
     .exits = "north, south",
     .arrivals = {{initiate_step, follower_step}},
     .description = "The path bends around a dry gully that cuts through the sward. Its bed is full of loose\n"
                    "stones, and the grass on its banks is pressed flat by many feet.\n"},
    {.key = "tenate-alysi caravan route - open sward",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Open Sward",
     .flags = "y-yy-",
     .exits = "north",
     .arrivals = {{{SpawnFamily::none, 0, nullptr, initiate_arrives, 0, nullptr},
                   follower_step,
                   {SpawnFamily::cultists, 9, spawn_indoctrinated, indoctrinated_arrives, 0, nullptr}}},
     .description = "An open sward where the side path comes to an end beside a low mound of clay. Ashes and\n"
                    "scraps of cloth lie scattered around it, as if people gather here.\n"},
    {.key = "tenate-alysi caravan route - plains trail",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Plains Trail",
     .flags = "y-yy-",
     .exits = "west, east",
     .description = "The trail runs straight over the plains. A gnarled stone spire stands off to one side,\n"
                    "leaning slightly, as if pushed by the constant wind.\n"},
    {.key = "tenate-alysi caravan route - sward ridge",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Sward Ridge",
     .flags = "y-yy-",
     .exits = "northwest, east",
     .description = "The road climbs sharply up a ridge of sward. A rut scoured by the wind runs along the\n"
                    "crest, and from the top the plains spread out behind you.\n"},
    {.key = "tenate-alysi caravan route - grassy north",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Grassy North",
     .flags = "y-yy-",
     .exits = "northwest, southeast",
     .description = "The road veers north through tall grass, passing a mossy scar where the ground has sunk.\n"
                    "The wind whistles through the stems.\n"},
    {.key = "tenate-alysi caravan route - ridge verge",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Ridge Verge",
     .flags = "y-yy-",
     .exits = "west, southeast",
     .description = "At the verge of the ridge you can see windmills turning slowly on the hills to the\n"
                    "northwest. A wind-worn boulder rests beside the road, warm from the sun.\n"},
    {.key = "tenate-alysi caravan route - open slope",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Open Slope",
     .flags = "y-yy-",
     .exits = "west, east, north",
     .description = "The road crosses an open slope. Low hills rise to the north, and windmills turn lazily on\n"
                    "their tops. A clay mound sits beside the road, and a faint track leads north into a\n"
                    "thicket.\n"},
    {.key = "tenate-alysi caravan route - sward west",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Sward West",
     .flags = "y-yy-",
     .exits = "southwest, east",
     .description = "Windmills stand on the hills to the northeast, their sails creaking in the wind. The road\n"
                    "dips into a small hollow strewn with pebbles before it climbs on.\n"},
    {.key = "tenate-alysi caravan route - verge path",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Verge Path",
     .flags = "y-yy-",
     .exits = "west, northeast",
     .description = "The path twists along the verge of the plains. A patch of cracked earth lies beside it,\n"
                    "baked hard by the sun and split into a pattern of small plates.\n"},
    {.key = "tenate-alysi caravan route - grassy gully",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Grassy Gully",
     .flags = "y-yy-",
     .exits = "southwest, east",
     .description = "The road follows the side of a grassy gully. At its bottom a shallow clay basin holds a\n"
                    "little muddy water where birds come to drink.\n"},
    {.key = "tenate-alysi caravan route - meadow verge",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Meadow Verge",
     .flags = "y-yy-",
     .exits = "west, northeast",
     .description = "A wind-worn boulder marks the verge of a meadow. Tall grass and thistles crowd around it,\n"
                    "and bees drift from flower to flower.\n"},
    {.key = "tenate-alysi caravan route - open ridge",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Open Ridge",
     .flags = "y-yy-",
     .exits = "northwest, east",
     .description = "The road climbs an open ridge, passing a dry gully where a stream once ran. From here the\n"
                    "land falls away westward towards the lake.\n"},
    {.key = "tenate-alysi caravan route - sward vista",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Sward Vista",
     .flags = "y-yy-",
     .exits = "southwest, southeast",
     .description = "Craggy hills strewn with shale rise to the north. Beside the road a jagged slab of stone\n"
                    "juts from the turf, its edges sharp enough to cut.\n"},
    {.key = "tenate-alysi caravan route - verge vista",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Verge Vista",
     .flags = "y-yy-",
     .exits = "southwest, northeast",
     .description = "To the north the hills are eroded and broken, tangled with roots and scattered boulders.\n"
                    "The road passes a hollow scooped out by the wind, where dust swirls in small eddies.\n"},
    {.key = "tenate-alysi caravan route - alysi approach",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Alysi Approach",
     .flags = "y-yy-",
     .exits = "west, northeast",
     .description = "To the west the clustered houses of Alysi gleam in the light, and beyond them lies a vast\n"
                    "lake, its water stretching almost to the horizon.\n"},
    {.key = "tenate-alysi caravan route - alysi edge",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Alysi Edge",
     .flags = "y-yy-",
     .exits = "west, east",
     .description = "Hills strewn with shale rise to the north. A slab of stone scarred by the wind lies beside\n"
                    "the road, and the first fences of Alysi can be seen to the west.\n"},
    {.key = "tenate-alysi caravan route - alysi east entrance",
     .zone = "tenate-alysi caravan route",
     .title = "Tenate-Alysi Caravan Route - Alysi East Entrance",
     .flags = "y-yy-",
     .respawn_index = 9,
     .exits = "northwest, southwest, west, east",
     .description = "The thatched houses of Alysi lie just to the west, and beyond them the lake shines. A\n"
                    "river flows out of the lake to the south and then bends away southeast. Thick bushes and\n"
                    "trees close in on the old paths to the northwest and southwest.\n"},
}};

// The rows hold exit words but no destinations, so moving a row within the table does not change
// where a road leads. The keys do matter elsewhere: the refusal table in route_checks.cpp matches
// the west gate, open slope and Alysi east entrance rooms by their exact text. Changing one of
// those keys here alone would leave its blocked way without a message. The array size must also
// grow with each new row, as a larger size than needed adds rows with empty keys and a smaller one
// does not compile.
const RoomRegion region{rows};

}  // namespace
