// The mountain trail above Dengin and the dark mines at its top.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"
#include "world/listing.h"

namespace {

// Lays out the trail and mine as constant data, one row per room, which the region object at the
// end takes in as a whole; no function is defined here. The rows run uphill from the lower trail
// to the mine entrance, then underground through the tunnels to the broken path, where the west
// branch rows come before the east branch rows. The three trail rooms carry separate day and night
// texts, while every room from the tunnels inward sets the blind dark form instead. Creatures
// enter through the arrivals lists, whose entries name the spawn, arrival and optional ready
// functions declared elsewhere.
constexpr std::array<RoomRow, 17> rows{{
    {.key = "dengin outskirts - lower trail",
     .zone = "dengin outskirts",
     .title = "Dengin Outskirts - Lower Trail",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southeast, northeast",
     .description =
         "A rough mountain trail of scree and bedrock climbs north from the village, scarred by the\n"
         "grooves of ore wagons. Below to the south lie Dengin's slate roofs and smoking chimneys.\n",
     .day = {9, 20},
     .day_text =
         "Now and then a miner passes with his pickaxe, and mountain goats watch from the ledges\n"
         "above.\n",
     .night_text =
         "Loose stones hide in the shadows, and only the lights of the village show below.\n"},
    {.key = "dengin outskirts - switchback rise",
     .zone = "dengin outskirts",
     .title = "Dengin Outskirts - Switchback Rise",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, northwest",
     .arrivals = {{{SpawnFamily::rats, 12, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description =
         "The trail hairpins up the mountainside past old dwarven drainage channels. A crude wooden\n"
         "post carries faded runes that warn of unstable footing. The sea glitters far to the\n"
         "southwest, and the path climbs on to the northwest. ",
     .day = {9, 20},
     .day_text =
         "Empty ore carts rattle down the trail,\n"
         "guided by weary miners.\n",
     .night_text =
         "The wind cuts like a blade.\n"},
    {.key = "dengin outskirts - windblown ledge",
     .zone = "dengin outskirts",
     .title = "Dengin Outskirts - Windblown Ledge",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southeast, northwest",
     .arrivals = {{{SpawnFamily::rats, 10, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description =
         "A narrow ledge runs above a sheer drop. Rusted stubs of a safety chain jut from the rock,\n"
         "and heaps of mine tailings lie along the edge. Ahead to the northwest gapes the dark\n"
         "entrance of the mine. ",
     .day = {9, 20},
     .day_text =
         "Miners laden with sacks shuffle along the ledge.\n",
     .night_text =
         "Faint lamplight and distant hammering come from the mine.\n"},
    {.key = "dengin mines - entrance",
     .zone = "dengin mines",
     .title = "Dengin Mines - Entrance",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southeast, mines entrance",
     .registered = "southeast, northeast",
     .arrivals = {{{SpawnFamily::rats, 8, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description =
         "A large cave mouth is carved into the side of a hill on rocky, barren land. Carts stand\n"
         "half full beside tracks that lead into the mine, which is still worked for coal and iron.\n"
         "The sound of dripping water comes from within.\n"},
    {.key = "dengin mines - tunnels",
     .zone = "inside dengin mines",
     .title = "Dengin Mines - Tunnels",
     .inside = 2,
     .flags = "yyyy-",
     .exits = "north, exit mines",
     .registered = "north, southwest",
     .description =
         "Narrow, winding tunnels, damp to the touch, with tracks running through them. The air\n"
         "smells of coal and iron. Behind you to the south lies the way out to the surface.\n",
     .special = tunnels_dark_way_out,
     .dark_exits = "{e:You can only see, }{y:exit mines}",
     .dark_form = DarkForm::blind},
    {.key = "dengin mines - broken path",
     .zone = "inside dengin mines",
     .title = "Dengin Mines - Broken Path",
     .flags = "yyyy-",
     .exits = "northwest, northeast, south",
     .arrivals = {{{SpawnFamily::none, 0, spawn_slime, slime_arrives, 0, nullptr}}},
     .description =
         "The tunnels split here. Paths lead deeper into the mine to the northwest and the\n"
         "northeast, and the way back lies to the south.\n",
     .dark_form = DarkForm::blind},
    {.key = "dengin mines - west branch",
     .zone = "inside dengin mines",
     .title = "Dengin Mines - West Branch",
     .flags = "yyyy-",
     .exits = "north, southeast",
     .arrivals = {{{SpawnFamily::monsters, 4, spawn_slime, slime_arrives, 0, nullptr}}},
     .description =
         "The tunnels run deeper here, the ceiling low and black with soot. The way back to the\n"
         "split lies to the southeast.\n",
     .dark_form = DarkForm::blind},
    {.key = "dengin mines - west branch deeper",
     .zone = "inside dengin mines",
     .title = "Dengin Mines - West Branch Deeper",
     .flags = "yyyy-",
     .exits = "north, south",
     .arrivals = {{{SpawnFamily::monsters, 4, spawn_slime, slime_arrives, 0, nullptr}, {SpawnFamily::humanoids, 5, spawn_dark_dwarf, dark_dwarf_arrives, 0, ready_dark_dwarf_here}}},
     .description =
         "Abandoned carts and broken equipment litter these tunnels. This part of the mine may have\n"
         "been given up long ago.\n",
     .dark_form = DarkForm::blind},
    {.key = "dengin mines - west branch corner",
     .zone = "inside dengin mines",
     .title = "Dengin Mines - West Branch Corner",
     .flags = "yyyy-",
     .exits = "northwest, south",
     .arrivals = {{{SpawnFamily::monsters, 4, spawn_slime, slime_arrives, 0, nullptr}, {SpawnFamily::humanoids, 5, spawn_dark_dwarf, dark_dwarf_arrives, 0, ready_dark_dwarf_here}}},
     .description =
         "The tunnel turns a corner here, and the path leads on to the northwest.\n",
     .dark_form = DarkForm::blind},
    {.key = "dengin mines - flooded tunnel",
     .zone = "inside dengin mines",
     .title = "Dengin Mines - Flooded Tunnel",
     .flags = "yyyy-",
     .exits = "southeast",
     .arrivals = {{{SpawnFamily::monsters, 4, spawn_slime, slime_arrives, 0, ready_slime_here}, {SpawnFamily::monsters, 4, spawn_slime, slime_arrives, 0, ready_slime_here}, {SpawnFamily::monsters, 5, spawn_greater_slime, greater_slime_arrives, 0, ready_greater_slime_here}}},
     .description =
         "The tunnel slopes down sharply and ends in water pooling on the floor. Beyond it stands a\n"
         "solid steel door, red with rust.\n",
     .dark_form = DarkForm::blind},
    {.key = "dengin mines - east branch",
     .zone = "inside dengin mines",
     .title = "Dengin Mines - East Branch",
     .flags = "yyyy-",
     .exits = "north, southwest",
     .arrivals = {{{SpawnFamily::humanoids, 5, spawn_dark_dwarf, dark_dwarf_arrives, 0, ready_dark_dwarf_here}, {SpawnFamily::none, 0, spawn_slime, slime_arrives, 0, nullptr}}},
     .description =
         "Deeper tunnels lead on to the north, their timbers creaking overhead.\n",
     .dark_form = DarkForm::blind},
    {.key = "dengin mines - east branch deeper",
     .zone = "inside dengin mines",
     .title = "Dengin Mines - East Branch Deeper",
     .flags = "yyyy-",
     .exits = "northeast, south",
     .arrivals = {{{SpawnFamily::humanoids, 5, spawn_dark_dwarf, dark_dwarf_arrives, 0, ready_dark_dwarf_here}, {SpawnFamily::monsters, 4, spawn_slime, slime_arrives, 0, nullptr}, {SpawnFamily::none, 0, spawn_cave_troll, cave_troll_arrives, 0, nullptr}}},
     .description =
         "Broken equipment lies scattered along these tunnels. This part of the mine seems to have\n"
         "fallen out of use.\n",
     .dark_form = DarkForm::blind},
    {.key = "dengin mines - east branch corner",
     .zone = "inside dengin mines",
     .title = "Dengin Mines - East Branch Corner",
     .flags = "yyyy-",
     .exits = "east, southwest",
     .arrivals = {{{SpawnFamily::humanoids, 4, spawn_dark_dwarf, dark_dwarf_arrives, 0, ready_dark_dwarf_here}, {SpawnFamily::monsters, 4, spawn_slime, slime_arrives, 0, nullptr}, {SpawnFamily::trolls, 5, spawn_cave_troll, cave_troll_arrives, 0, nullptr}}},
     .description =
         "The air at this corner is mouldy and damp. The path leads on to the east.\n",
     .dark_form = DarkForm::blind},
    {.key = "dengin mines - east branch split",
     .zone = "inside dengin mines",
     .title = "Dengin Mines - East Branch Split",
     .flags = "yyyy-",
     .exits = "north, northeast, west, door",
     .registered = "north, northeast, west, southeast",
     .arrivals = {{{SpawnFamily::humanoids, 4, spawn_dark_dwarf, dark_dwarf_arrives, 0, ready_dark_dwarf_here}, {SpawnFamily::monsters, 4, spawn_slime, slime_arrives, 0, nullptr}, {SpawnFamily::trolls, 5, spawn_cave_troll, cave_troll_arrives, 0, nullptr}}},
     .description =
         "The tunnels split again, with paths to the north and the northeast and the way back to the\n"
         "west. A wooden door leads to a side room.\n",
     .dark_form = DarkForm::blind},
    {.key = "dengin mines - storage room",
     .zone = "inside dengin mines",
     .title = "Dengin Mines - Storage Room",
     .flags = "yyyy-",
     .exits = "door",
     .registered = "northwest",
     .arrivals = {{{SpawnFamily::humanoids, 4, spawn_dark_dwarf, dark_dwarf_arrives, 0, ready_dark_dwarf_here}}},
     .description =
         "A small room of boxes and barrels with faded labels. The wooden door back to the split is\n"
         "the only way out.\n",
     .dark_form = DarkForm::blind},
    {.key = "dengin mines - collapsed tunnel",
     .zone = "inside dengin mines",
     .title = "Dengin Mines - Collapsed Tunnel",
     .flags = "yyyy-",
     .exits = "southwest",
     .arrivals = {{{SpawnFamily::humanoids, 4, spawn_dark_dwarf, dark_dwarf_arrives, 0, ready_dark_dwarf_here}, {SpawnFamily::trolls, 6, spawn_cave_troll, cave_troll_arrives, 0, ready_cave_troll_here}}},
     .description =
         "A dead end. The tunnel has caved in completely, and broken wooden supports stick out of\n"
         "the rubble.\n",
     .dark_form = DarkForm::blind},
    {.key = "dengin mines - collapsed tunnel2",
     .zone = "inside dengin mines",
     .title = "Dengin Mines - Collapsed Tunnel",
     .flags = "yyyy-",
     .exits = "south",
     .arrivals = {{{SpawnFamily::humanoids, 4, spawn_dark_dwarf, dark_dwarf_arrives, 0, ready_dark_dwarf_here}, {SpawnFamily::trolls, 6, spawn_cave_troll, cave_troll_arrives, 0, ready_cave_troll_here}}},
     .description =
         "A wall of fallen stone and boulders fills the tunnel from floor to ceiling. Broken mining\n"
         "picks and a rotten barrel lie at its foot, and water seeps through the rockfall. The only\n"
         "way out is back to the south.\n",
     .dark_form = DarkForm::blind},
}};

// Nothing else here names this object, so its constructor is the only way the rows leave the file,
// and removing it as unused would cut the rooms off. The rows are constexpr, so they are complete
// before any constructor runs at startup, and they last for the whole program, so a view of them
// stays valid. The order against namespace-scope objects in other source files is not fixed by the
// language, so startup code elsewhere can't count on this region having been constructed yet.
const RoomRegion region{rows};

}  // namespace
