// The rooms of the haunted northern woods beyond Thornwick village.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "world/listing.h"

namespace {

// The key is what the exit rows use to name a room, so both must be spelled alike; the title is
// free to differ, as "ancient gravestone" with its title "Ashen Vault" shows. The exits text is
// written separately from the exit rows, so a new way needs both changed. Designators must keep
// the order of the fields in RoomRow. Three rooms leave out arrivals and get the default: "rune
// circle", "frostglade" and "thornhollow". In an arrival any routine may be nullptr, and
// SpawnFamily::none goes with 0 and no spawn routine. Keep 49 equal to the number of rows, or
// empty rooms fill the end.
constexpr std::array<RoomRow, 49> rows{{
    {.key = "deep glade",
     .zone = "northern woods",
     .title = "Northern Woods - Deep Glade",
     .flags = "yn---",
     .exits = "south, northeast, northwest",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description = "The woods thicken into tangled roots and underbrush. A faint hum hangs in the air, said to\n"
                    "echo from the Night of Brisvanes, angular marks are cut into the trees, and a blue glimmer\n"
                    "moves in the shadows. South leads back to the edge of the village, and faint trails wind\n"
                    "northeast and northwest.\n"},
    {.key = "mossy clearing",
     .zone = "northern woods",
     .title = "Northern Woods - Mossy Clearing",
     .flags = "yn---",
     .exits = "southwest, northeast",
     .arrivals = {{{SpawnFamily::rats, 4, spawn_forest_rat, forest_rat_arrives, 4, ready_forest_rat_here},
                   {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description = "A small clearing carpeted with faintly glowing moss lies under dappled sunlight. The\n"
                    "branches around it are twisted as if by the Night of Brisvanes, and at its centre stands a\n"
                    "pile of stones, stacked in a way no hand of nature would. The glade lies back to the\n"
                    "southwest, and a path leads northeast.\n"},
    {.key = "warped grove",
     .zone = "northern woods",
     .title = "Northern Woods - Warped Grove",
     .flags = "yn---",
     .exits = "southwest, northeast",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr},
                   {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr},
                   {SpawnFamily::goblins, 3, spawn_goblin_archer, goblin_archer_arrives, 0, nullptr}}},
     .description = "A maze of trees bent at unnatural angles, frozen as if in mid-scream since the Night of\n"
                    "Brisvanes. Vines hang like nooses and a blue mist clings to the ground. The clearing lies\n"
                    "back to the southwest, and a trail leads northeast.\n"},
    {.key = "rune circle",
     .zone = "northern woods",
     .title = "Northern Woods - Rune Circle",
     .flags = "yn---",
     .exits = "southwest, north, east",
     .description = "A wide circle of weathered stones, carved with runes that pulse with a faint glow. The\n"
                    "grass inside the circle is untouched, and at its edge a crumbling gravestone tilts, its\n"
                    "inscriptions long faded. A cold breeze carries a low hum. Paths lead southwest to a grove,\n"
                    "north into tangled woods and east towards a shadowed trail.\n"},
    {.key = "mistveil path",
     .zone = "northern woods",
     .title = "Northern Woods - Mistveil Path",
     .flags = "yn---",
     .exits = "west, northeast",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::goblins, 3, spawn_goblin_archer, goblin_archer_arrives, 0, nullptr}}},
     .description = "A narrow trail where silvery mist swirls around your feet and bare branches are etched\n"
                    "with angular scratches. The trees seem to lean closer. West lies a stone circle, and a\n"
                    "path leads northeast.\n"},
    {.key = "gloomhollow",
     .zone = "northern woods",
     .title = "Northern Woods - Gloomhollow",
     .flags = "yn---",
     .exits = "southwest, southeast, northeast",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr},
                   {SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::none, 0, nullptr, goblin_archer_arrives, 0, nullptr}}},
     .description = "A sunken hollow of thorny vines that seem to writhe faintly, with a blue glow between the\n"
                    "leaning trees and stones etched with strange marks. Paths lead southwest to a misty trail,\n"
                    "southeast to a shadowed glade and northeast to a dark rise.\n"},
    {.key = "shadebarrow",
     .zone = "northern woods",
     .title = "Northern Woods - Shadebarrow",
     .flags = "yn---",
     .exits = "northwest, south",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr},
                   {SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 0, nullptr}}},
     .description = "A low earthen mound of unnaturally cold soil, set with jagged stones and a half-buried\n"
                    "ancient gravestone whose carvings can no longer be read. A hollow lies to the northwest,\n"
                    "and a path leads south.\n"},
    {.key = "eboncrag",
     .zone = "northern woods",
     .title = "Northern Woods - Eboncrag",
     .flags = "yn---",
     .exits = "north",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 3, ready_ork_thug_here}}},
     .description = "A stark outcrop of black, moss-slick stone, scored with precise angular etchings. The air\n"
                    "feels charged, the ground trembles and a blue haze hangs over everything. North leads back\n"
                    "to a shadowed mound; there is no other path.\n"},
    {.key = "duskglade",
     .zone = "northern woods",
     .title = "Northern Woods - Duskglade",
     .flags = "yn---",
     .exits = "southwest, north, east",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr},
                   {SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 3, ready_ork_thug_here}}},
     .description = "An open glade held in a strange twilight. Blue wisps drift like ghostly threads, roots are\n"
                    "woven into patterns and the bark of the trees is scarred. A hollow lies to the southwest,\n"
                    "and paths lead north and east.\n"},
    {.key = "thornweave",
     .zone = "northern woods",
     .title = "Northern Woods - Thornweave",
     .flags = "yn---",
     .exits = "west, northeast",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr},
                   {SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 0, nullptr}}},
     .description = "A near-impenetrable maze of brambles, whose thorns gleam unnaturally; crystalline shards\n"
                    "glitter on the ground, and the brambles seem to shift when you look away. West lies a\n"
                    "twilit glade, and a path leads northeast.\n"},
    {.key = "ghostfen",
     .zone = "northern woods",
     .title = "Northern Woods - Ghostfen",
     .flags = "yn---",
     .exits = "southwest, southeast, northwest",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr},
                   {SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 0, nullptr}}},
     .description = "A marshy fen of dark water that glows a faint blue, with willows swaying though there is\n"
                    "no wind. An ancient gravestone juts from the mud, cracked and unreadable. Paths lead\n"
                    "southwest, southeast and northwest.\n"},
    {.key = "wraithhollow",
     .zone = "northern woods",
     .title = "Northern Woods - Wraithhollow",
     .flags = "yn---",
     .exits = "northwest, southeast",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_shadow, nullptr, 0, ready_shadow_here}}},
     .description = "A silent, deep hollow where overhanging branches reach out like long, clawed arms and a\n"
                    "cold mist creeps over roots and stones. A fen lies to the northwest, and a faint trail\n"
                    "leads southeast.\n"},
    {.key = "palescar",
     .zone = "northern woods",
     .title = "Northern Woods - Palescar",
     .flags = "yn---",
     .exits = "southeast, southwest, east",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 3, ready_ork_thug_here},
                   {SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 4, ready_forest_goblin_here}}},
     .description = "A barren clearing of pale, cracked earth. Angular stones stand in a rough circle around a\n"
                    "tilted, eroded gravestone, and a blue pulse throbs in the air. A fen lies to the\n"
                    "southeast, and other paths lead southwest and east.\n"},
    {.key = "shiverglade",
     .zone = "northern woods",
     .title = "Northern Woods - Shiverglade",
     .flags = "yn---",
     .exits = "northeast, south",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description = "A glade gripped by an unnatural frost. Blue wisps drift between the trees and the ground\n"
                    "crunches underfoot. A barren clearing lies to the northeast and a twilit glade to the\n"
                    "south.\n"},
    {.key = "greyveil",
     .zone = "northern woods",
     .title = "Northern Woods - Greyveil",
     .flags = "yn---",
     .exits = "west, northeast",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description = "Curtains of grey moss sway from scarred, ancient trees in a breeze you cannot feel, and\n"
                    "the ground is soft and unsteady. A barren clearing lies to the west, and a path leads\n"
                    "northeast.\n"},
    {.key = "direcrag",
     .zone = "northern woods",
     .title = "Northern Woods - Direcrag",
     .flags = "yn---",
     .exits = "southwest, northeast",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description = "A jagged crag of dark stones carved with runes that pulse with a faint glow. An electric\n"
                    "charge hangs in the air and crystalline shards crunch underfoot. A moss-draped grove lies\n"
                    "to the southwest, and a faint trail leads northeast.\n"},
    {.key = "veilpath",
     .zone = "northern woods",
     .title = "Northern Woods - Veilpath",
     .flags = "yn---",
     .exits = "south, west",
     .arrivals = {{{SpawnFamily::rats, 4, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description = "A winding path where pale mist curls around gnarled roots, past etched trees and shadows\n"
                    "that shift just out of sight. South lies a circle of runes, and a trail leads west.\n"},
    {.key = "shadowmere",
     .zone = "northern woods",
     .title = "Northern Woods - Shadowmere",
     .flags = "yn---",
     .exits = "east, west",
     .arrivals = {{{SpawnFamily::rats, 4, spawn_forest_rat, forest_rat_arrives, 0, nullptr}}},
     .description = "A low, marshy clearing of shallow pools that reflect a faint blue glow beneath scarred,\n"
                    "arching branches. A misty path leads east, and a trail leads west.\n"},
    {.key = "duskweave",
     .zone = "northern woods",
     .title = "Northern Woods - Duskweave",
     .flags = "yn---",
     .exits = "northeast, west, east",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 3, ready_ork_thug_here}}},
     .description = "A low canopy of tangled branches keeps this place in a perpetual twilight. The trunks are\n"
                    "etched and crystalline shards glint on the ground. A shadowed glade lies to the northeast,\n"
                    "and a path leads west.\n"},
    {.key = "gloomridge",
     .zone = "northern woods",
     .title = "Northern Woods - Gloomridge",
     .flags = "yn---",
     .exits = "east, north, southwest",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_scout, ork_scout_arrives, 3, ready_ork_scout_here},
                   {SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 0, nullptr}}},
     .description = "A rocky ridge of moss-slick stones etched with sharp marks, under a blue haze and a\n"
                    "crackling hum. The trees seem to watch you from the shadows. A twilit thicket lies to the\n"
                    "east, and a path leads north.\n"},
    {.key = "mistmoor",
     .zone = "northern woods",
     .title = "Northern Woods - Mistmoor",
     .flags = "yn---",
     .exits = "north, northeast, south",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 0, nullptr}}},
     .description = "A foggy expanse where pale mist swirls over uneven ground and bare trees loom like\n"
                    "spectres. A fog-choked trail leads north, a rocky ridge lies to the northeast and a\n"
                    "shadowed hollow to the south.\n"},
    {.key = "ebonhollow",
     .zone = "northern woods",
     .title = "Northern Woods - Ebonhollow",
     .flags = "yn---",
     .exits = "north, northwest, east",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 3, ready_ork_thug_here}}},
     .description = "A deep hollow carpeted with dark moss that swallows the light, and with twisted roots. The\n"
                    "hum is stronger here. A misty moor lies to the northwest, and a shadowed fen to the east.\n"},
    {.key = "hollowfen",
     .zone = "northern woods",
     .title = "Northern Woods - Hollowfen",
     .flags = "yn---",
     .exits = "west, northeast, southwest",
     .arrivals = {{{SpawnFamily::undead, 5, spawn_zombie, nullptr, 0, ready_zombie_here}}},
     .description = "A sodden fen of shallow pools glowing blue, with a cracked gravestone jutting from the\n"
                    "mire beneath low willows. A rocky ridge lies to the west, a pale glade to the northeast\n"
                    "and a deep glade to the southwest.\n"},
    {.key = "gloomglade",
     .zone = "northern woods",
     .title = "Northern Woods - Gloomglade",
     .flags = "yn---",
     .exits = "northeast, southeast",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 0, nullptr}}},
     .description = "A shadowy glade where blue mist clings to the ground among etched trees that stand like\n"
                    "sentinels. A shadowed fen lies to the northeast, and the familiar deep glade to the\n"
                    "southeast.\n"},
    {.key = "paleglade",
     .zone = "northern woods",
     .title = "Northern Woods - Paleglade",
     .flags = "yn---",
     .exits = "southwest",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 4, ready_ork_thug_here}}},
     .description = "An unnaturally quiet glade of grass frosted blue, where angular stones lie in a rough\n"
                    "pattern. Low branches and heavy leaves hide much of the sky.\n"},
    {.key = "direglade",
     .zone = "northern woods",
     .title = "Northern Woods - Direglade",
     .flags = "yn---",
     .exits = "southwest, north",
     .arrivals = {{{SpawnFamily::goblins, 4, spawn_forest_goblin, forest_goblin_arrives, 4, ready_forest_goblin_here},
                   {SpawnFamily::none, 0, nullptr, ork_thug_arrives, 0, nullptr}}},
     .description = "A shadowed glade heavy with blue mist, among etched and twisted trees. A twilit thicket\n"
                    "lies to the southwest, and a misty ridge to the north.\n"},
    {.key = "mistridge",
     .zone = "northern woods",
     .title = "Northern Woods - Mistridge",
     .flags = "yn---",
     .exits = "south, east",
     .arrivals = {{{SpawnFamily::goblins, 4, spawn_forest_goblin, forest_goblin_arrives, 4, ready_forest_goblin_here},
                   {SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 4, ready_ork_thug_here}}},
     .description = "A low ridge of mist-slick, etched stones, with a blue glow seeping between the rocks. The\n"
                    "ground feels as if something stirs beneath it. A shadowed glade lies to the south, and the\n"
                    "ruined tower to the east.\n"},
    {.key = "frostglade",
     .zone = "northern woods",
     .title = "Northern Woods - Frostglade",
     .flags = "yn---",
     .exits = "northwest",
     .description = "A glade under an unnatural frost with a blue sheen. The trees are scarred and an eerie\n"
                    "stillness hangs over everything, as if time itself hesitates here. The ruined tower lies\n"
                    "to the northwest.\n"},
    {.key = "ancient gravestone",
     .zone = "northern woods",
     .title = "Northern Woods - Ashen Vault",
     .flags = "yn---",
     .exits = "southwest",
     .arrivals = {{{SpawnFamily::undead, 5, spawn_zombie, nullptr, 0, ready_zombie_here}}},
     .description = "A sunken chamber of cracked stone, half buried under ash and twisted vines. Blue light\n"
                    "seeps from angular etchings on its walls, and in its centre stands a tilted, moss-covered\n"
                    "ancient gravestone whose inscriptions have been lost to time. A single path leads\n"
                    "southwest back to the ruined tower.\n"},
    {.key = "mistcrag",
     .zone = "northern woods",
     .title = "Northern Woods - Mistcrag",
     .flags = "yn---",
     .exits = "south, northeast",
     .arrivals = {{{SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 4, ready_ork_thug_here},
                   {SpawnFamily::orks, 5, spawn_ork_scout, ork_scout_arrives, 5, ready_ork_scout_here}}},
     .description = "A jagged crag draped in mist, with glowing runes and a cracked, weathered gravestone at\n"
                    "its base. A rocky ridge lies to the south, and a shadowed vale to the northeast.\n"},
    {.key = "shadowvale",
     .zone = "northern woods",
     .title = "Northern Woods - Shadowvale",
     .flags = "yn---",
     .exits = "northwest, southwest",
     .arrivals = {{{SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 4, ready_ork_thug_here},
                   {SpawnFamily::orks, 3, spawn_ork_scout, ork_scout_arrives, 5, ready_ork_scout_here}}},
     .description = "A narrow vale under a blue mist, among scarred, ancient trees; you feel watched. A misty\n"
                    "crag lies to the northwest, and to the southwest the vale winds back on itself.\n"},
    {.key = "ghostrise",
     .zone = "northern woods",
     .title = "Northern Woods - Ghostrise",
     .flags = "yn---",
     .exits = "southeast",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_spectre, spectre_arrives, 0, ready_spectre_here}}},
     .description = "A low rise of mist-slick, dark stone etched with faint runes, under a pulsing blue glow. A\n"
                    "shadowed vale lies to the southeast.\n"},
    {.key = "thornhollow",
     .zone = "northern woods",
     .title = "Northern Woods - Thornhollow",
     .flags = "yn---",
     .exits = "southeast, southwest",
     .description = "A jagged hollow choked with brambles that seem to writhe, and with roots that pulse\n"
                    "faintly. A metallic scent hangs in the air and distant whispers reach you. A shadowed\n"
                    "hollow lies to the southeast, and a misty moor to the southwest.\n"},
    {.key = "wraithglade",
     .zone = "northern woods",
     .title = "Northern Woods - Wraithglade",
     .flags = "yn---",
     .exits = "northeast, northwest",
     .arrivals = {{{SpawnFamily::undead, 4, spawn_shadow, shadow_arrives, 4, ready_shadow_here}}},
     .description = "A spectral glade with a biting chill. Pale, skeletal trees stand here, their runes glowing\n"
                    "under the moonlight, and a low wail of restless spirits drifts through the air. A thorny\n"
                    "hollow lies to the northeast, and a ridge to the northwest.\n"},
    {.key = "bleakfen",
     .zone = "northern woods",
     .title = "Northern Woods - Bleakfen",
     .flags = "yn---",
     .exits = "south, northwest",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 0, ready_ork_thug_here}}},
     .description = "A treacherous fen of black water, where luminous bubbles burst with a sour stench and the\n"
                    "willows are carved with symbols. The ground quakes beneath you. A misty moor lies to the\n"
                    "south, and a glade to the northwest.\n"},
    {.key = "dreadhaven",
     .zone = "northern woods",
     .title = "Northern Woods - Dreadhaven",
     .flags = "yn---",
     .exits = "southeast, west",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 4, ready_ork_thug_here}}},
     .description = "A desolate clearing under blackened oaks whose branches end in claws. Crimson embers pulse\n"
                    "in the soil, and a thud like a heartbeat rises from the earth. A bleak fen lies to the\n"
                    "southeast, and a veiled thicket to the northwest.\n"},
    {.key = "wispveil",
     .zone = "northern woods",
     .title = "Northern Woods - Wispveil",
     .flags = "yn---",
     .exits = "east, north, southwest, southeast",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_thug, ork_thug_arrives, 4, ready_ork_thug_here}}},
     .description = "A tangled thicket where ghostly orbs drift like fireflies. Static prickles in the air, the\n"
                    "trees are clawed by unseen hands and a keening comes and goes. A misty glade lies to the\n"
                    "southeast, a frosted ridge to the north and a dark hollow to the southwest.\n"},
    {.key = "mistglade",
     .zone = "northern woods",
     .title = "Northern Woods - Mistglade",
     .flags = "yn---",
     .exits = "northwest",
     .arrivals = {{{SpawnFamily::undead, 4, spawn_shadow, shadow_arrives, 4, ready_shadow_here}}},
     .description = "A serene glade that glows softly, where silvery motes drift like snowflakes. Glyph-carved\n"
                    "trees sway without any wind, and a faint chime rings out. A veiled thicket lies to the\n"
                    "northwest.\n"},
    {.key = "frostweave",
     .zone = "northern woods",
     .title = "Northern Woods - Frostweave",
     .flags = "yn---",
     .exits = "south",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_zombie, zombie_arrives, 4, ready_zombie_here}}},
     .description = "A frosted ridge of stones with a blue sheen, where a weathered gravestone stands among the\n"
                    "rocks. The ground is cold and unsteady. A veiled thicket lies to the south.\n"},
    {.key = "direhollow",
     .zone = "northern woods",
     .title = "Northern Woods - Direhollow",
     .flags = "yn---",
     .exits = "northeast, west, south",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_zombie, zombie_arrives, 4, ready_zombie_here}}},
     .description = "A deep hollow of shifting, thorny vines under a blue mist, with marked trees leaning over\n"
                    "it. A ghostly glade lies to the south, and a shadowed ridge to the west.\n"},
    {.key = "ghostglade",
     .zone = "northern woods",
     .title = "Northern Woods - Ghostglade",
     .flags = "yn---",
     .exits = "southeast, north",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_zombie, zombie_arrives, 4, ready_zombie_here}}},
     .description = "A ghostly glade of faintly glowing grass, among etched trees that stand like sentinels. A\n"
                    "wraith-haunted glade lies to the southeast, and a dark hollow to the north.\n"},
    {.key = "shivercrag",
     .zone = "northern woods",
     .title = "Northern Woods - Shivercrag",
     .flags = "yn---",
     .exits = "east, southwest",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_zombie, zombie_arrives, 4, ready_zombie_here}}},
     .description = "A jagged crag slick with frost, with glowing runes under a blue haze. A dark hollow lies\n"
                    "to the east, and a misty ridge to the southwest.\n"},
    {.key = "mistriven",
     .zone = "northern woods",
     .title = "Northern Woods - Mistriven",
     .flags = "yn---",
     .exits = "east, southwest",
     .arrivals = {{{SpawnFamily::undead, 4, spawn_shadow, shadow_arrives, 4, ready_shadow_here},
                   {SpawnFamily::undead, 3, spawn_zombie, zombie_arrives, 4, ready_zombie_here}}},
     .description = "A narrow, mossy ravine with angular etchings in its walls and blue wisps drifting along\n"
                    "it. East leads deeper into the northern woods, and southwest into the western woods.\n"},
    {.key = "silent hollow",
     .zone = "northern woods",
     .title = "Northern Woods - Silent Hollow",
     .flags = "yn---",
     .exits = "northeast, west",
     .arrivals = {{{SpawnFamily::none, 0, nullptr, shadow_arrives, 0, nullptr},
                   {SpawnFamily::undead, 3, spawn_zombie, zombie_arrives, 4, ready_zombie_here}}},
     .description = "A deep hollow under a heavy silence that swallows every sound, among claw-branched trees\n"
                    "and blue mist, broken only by the rustle of unseen creatures. Shadows flicker to the\n"
                    "northeast and west.\n"},
    {.key = "misty hollow",
     .zone = "northern woods",
     .title = "Northern Woods - Misty Hollow",
     .flags = "yn---",
     .exits = "southwest, southeast",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_shadow, shadow_arrives, 4, ready_shadow_here},
                   {SpawnFamily::none, 0, nullptr, zombie_arrives, 0, nullptr}}},
     .description = "A hollow filled with thick, swirling fog that glows a faint blue beneath claw-branched\n"
                    "trees. A sense of unease settles over you. Shadows shift to the southwest and southeast.\n"},
    {.key = "ashen thicket",
     .zone = "northern woods",
     .title = "Northern Woods - Ashen Thicket",
     .flags = "yn---",
     .exits = "northwest, east",
     .arrivals = {{{SpawnFamily::undead, 4, spawn_shadow, shadow_arrives, 4, ready_shadow_here},
                   {SpawnFamily::undead, 3, spawn_zombie, zombie_arrives, 4, ready_zombie_here}}},
     .description = "A thicket of charred, blackened trees over a floor of ash. An acrid smell hangs in the\n"
                    "air, and you cannot shake the oppressive feeling of being watched. Shadows shift to the\n"
                    "northwest and east.\n"},
    {.key = "shadow thicket",
     .zone = "northern woods",
     .title = "Northern Woods - Shadow Thicket",
     .flags = "yn---",
     .exits = "east, west",
     .arrivals = {{{SpawnFamily::undead, 4, spawn_shadow, shadow_arrives, 4, ready_shadow_here},
                   {SpawnFamily::undead, 4, spawn_zombie, zombie_arrives, 4, ready_zombie_here}}},
     .description = "Twisted trees interlace into a canopy that shuts out most of the light. A blue mist lies\n"
                    "over soft, uneven ground, and unseen eyes follow you. Shadows shift to the east and west.\n"},
    {.key = "shadow mists",
     .zone = "northern woods",
     .title = "Northern Woods - Shadow Mists",
     .flags = "yn---",
     .exits = "east, west",
     .arrivals = {{{SpawnFamily::none, 0, nullptr, shadow_arrives, 0, nullptr},
                   {SpawnFamily::undead, 4, spawn_shadow, shadow_arrives, 4, ready_shadow_here}}},
     .description = "A dense mist swirls around gnarled trees over damp ground, glowing a faint blue. Faint\n"
                    "sounds reach you, but you cannot tell from which direction.\n"},
    {.key = "frostvein",
     .zone = "northern woods",
     .title = "Northern Woods - Frostvein",
     .flags = "yn---",
     .exits = "northeast, west",
     .arrivals = {{{SpawnFamily::none, 0, nullptr, shadow_arrives, 0, nullptr},
                   {SpawnFamily::undead, 3, spawn_zombie, zombie_arrives, 4, ready_zombie_here}}},
     .description = "A narrow ravine whose frost-coated walls glow a faint blue. The air is cold and still, and\n"
                    "a hum rises from its depths. Shadows flicker to the northeast and west.\n"},
}};

// Gives the rooms their only way out of this file, since the unnamed namespace hides both this
// object and the array from other source files; it has to stay even though nothing names it. It
// must come after the array it is built from. The array is constant data that is complete before
// start-up constructors run and is never destroyed early, so holding a view of it is sound. A room
// added to the array is covered without a change here, because the whole array is passed and its
// size comes from its type.
const RoomRegion region{rows};

}  // namespace
