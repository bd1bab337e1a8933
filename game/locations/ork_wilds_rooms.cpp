// The ork wilds: the approach, the camp, the ridge and the pits, traps and dens around them.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"
#include "world/listing.h"

namespace {

// Lays out the fifteen rooms of the wilds as constant rows and passes them to a single RoomRegion,
// so a change to a room here is a change of data, not of logic. A row ties together the room's
// key, its texts, its exit words and the creatures that can turn up there, the last as function
// pointers into the combat code. No row names the room that an exit leads to, so a new word in
// exits does not by itself say where the player ends up. The region is the only user of the table
// in this file.
constexpr std::array<RoomRow, 15> rows{{
    {.key = "ork wilds - approach",
     .zone = "ork wilds",
     .title = "Ork Wilds - Approach",
     .flags = "ynyy-",
     .exits = "northeast, east, south",
     .arrivals = {{{SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::orks, 4, spawn_ork_scout, ork_scout_arrives, 0, nullptr},
                   {SpawnFamily::orks, 5, spawn_black_ork, black_ork_arrives, 0, nullptr}}},
     .description = "The tangled woods and low hills begin here, and with them the signs of orks. Charred grass\n"
                    "and blackened cairns mark a boundary, and a crooked post bears a crude warning glyph. Deep\n"
                    "hoof prints and heavy boot marks lead into the trees, and a low ridge rises nearby. The\n"
                    "wind smells of smoke and iron and carries distant whoops.\n"},
    {.key = "ork wilds - winding path",
     .zone = "ork wilds",
     .title = "Ork Wilds - Winding Path",
     .flags = "ynyy-",
     .exits = "west, east, south",
     .arrivals = {{{SpawnFamily::none, 0, nullptr, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::orks, 4, spawn_ork_scout, ork_scout_arrives, 0, nullptr},
                   {SpawnFamily::orks, 4, spawn_black_ork, black_ork_arrives, 0, nullptr}}},
     .description = "A narrow, trodden path winds between scrub oak and battered boulders. Broken shields,\n"
                    "crude arrow shafts and a blood-streaked banner lie where a skirmish was fought, and spikes\n"
                    "on the stumps bear cracked helmets and animal skulls. Small cairns mark the turns, and the\n"
                    "undergrowth shows signs of dragging.\n"},
    {.key = "ork wilds - bone clearing",
     .zone = "ork wilds",
     .title = "Ork Wilds - Bone Clearing",
     .flags = "ynny-",
     .exits = "west, east, south",
     .arrivals = {{{SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::orks, 4, spawn_ork_scout, ork_scout_arrives, 0, nullptr},
                   {SpawnFamily::orks, 5, spawn_black_ork, black_ork_arrives, 0, nullptr}}},
     .description = "An open clearing around a crooked bonfire ring, with bones scattered everywhere. Effigies\n"
                    "draped in rags stand about and skulls are nailed to posts. The air smells of old smoke and\n"
                    "roasted meat, and the trampled ground is strewn with crushed wildflowers. A narrow track\n"
                    "climbs away into denser wood.\n"},
    {.key = "ork wilds - ridge",
     .zone = "ork wilds",
     .title = "Ork Wilds - Ridge",
     .flags = "ynyy-",
     .exits = "north, east, south",
     .arrivals = {{{SpawnFamily::none, 0, nullptr, ork_scout_arrives, 0, nullptr},
                   {SpawnFamily::orks, 5, spawn_black_ork, black_ork_arrives, 0, nullptr}}},
     .description = "A low rocky ridge overlooks the woods. Watch posts of platforms and rope ladders are\n"
                    "lashed to the outcrops, and piles of stone show fresh char marks. Bone trinkets hang as\n"
                    "talismans, and far off smoke rises beside a glint of metal on a pole. The approach lies\n"
                    "below.\n"},
    {.key = "ork wilds - ambush site",
     .zone = "ork wilds",
     .title = "Ork Wilds - Ambush Site",
     .flags = "ynny-",
     .exits = "north, east, south, west",
     .arrivals = {{{SpawnFamily::none, 0, nullptr, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::none, 0, nullptr, ork_scout_arrives, 0, nullptr},
                   {SpawnFamily::orks, 5, spawn_black_ork, black_ork_arrives, 0, ready_black_ork_here},
                   {SpawnFamily::orks, 5, spawn_ork_berserker, ork_berserker_arrives, 0, ready_ork_berserker_here}}},
     .description = "Thick undergrowth and a shallow ditch make this a place for traps and ambushes.\n"
                    "Camouflaged snares and tripwires lie about, pits are covered with branches, and broken\n"
                    "arrows and a splintered ladder lie in the mud. The air is tense, and every shadow could\n"
                    "hide a watcher.\n"},
    {.key = "ork wilds - camp",
     .zone = "ork wilds",
     .title = "Ork Wilds - Camp",
     .flags = "ynyy-",
     .exits = "north, south, southeast, west",
     .arrivals = {{{SpawnFamily::orks, 5, spawn_black_ork, black_ork_arrives, 0, nullptr},
                   {SpawnFamily::orks, 5, spawn_ork_berserker, ork_berserker_arrives, 0, nullptr}}},
     .description = "Lean-tos and patched tents stand around an open hearth, and smoke rises from the cooking\n"
                    "pits. Discarded weapons, spoils of raids and crude toys carved from bone lie on the\n"
                    "churned, greasy ground, and a tall pole bristles with trophies. Beaten trails lead off\n"
                    "toward hunting grounds and watch posts.\n"},
    {.key = "ork wilds - ridge trail",
     .zone = "ork wilds",
     .title = "Ork Wilds - Ridge Trail",
     .flags = "ynyy-",
     .exits = "north, east, south",
     .arrivals = {{{SpawnFamily::orks, 5, spawn_black_ork, black_ork_arrives, 0, nullptr},
                   {SpawnFamily::orks, 5, spawn_ork_berserker, ork_berserker_arrives, 0, nullptr}}},
     .description = "A narrow trail is cut into the hillside between thorn and stone, with rope bridges and\n"
                    "handholds. Notches cut into the trees tally kills, dried blood darkens the rocks, and bone\n"
                    "charms sway on ropes. A stinking pit and a higher watch position lie ahead.\n"},
    {.key = "ork wilds - pit",
     .zone = "ork wilds",
     .title = "Ork Wilds - Pit",
     .flags = "ynny-",
     .exits = "west, east, north",
     .arrivals = {{{SpawnFamily::orks, 4, spawn_black_ork, black_ork_arrives, 0, nullptr},
                   {SpawnFamily::orks, 4, spawn_ork_berserker, ork_berserker_arrives, 0, ready_ork_berserker_here}}},
     .description = "A foul pit reeking of rot and old blood, fenced with rotting spikes and jagged iron hung\n"
                    "with effigies. Ropes and chains dangle from the beams above ruined gear and bones. The\n"
                    "trail climbs back toward the ridge, and the camp lies near.\n"},
    {.key = "ork wilds - ruined shrine",
     .zone = "ork wilds",
     .title = "Ork Wilds - Ruined Shrine",
     .flags = "ynyy-",
     .exits = "west, north",
     .arrivals = {{{SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::orks, 5, spawn_ork_scout, ork_scout_arrives, 0, nullptr},
                   {SpawnFamily::orks, 6, spawn_ork_shaman, ork_shaman_arrives, 0, ready_ork_shaman_here}}},
     .description = "A toppled stone shrine lies half swallowed by roots and brambles, freshly marked by orks.\n"
                    "Its carvings are defaced, and its alcoves have become racks for trophies and charms. Faded\n"
                    "offerings lie among broken tiles, and scorch marks blacken the stones.\n"},
    {.key = "ork wilds - outpost",
     .zone = "ork wilds",
     .title = "Ork Wilds - Outpost",
     .flags = "ynyy-",
     .exits = "north",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_scout, ork_scout_arrives, 0, ready_ork_scout_here},
                   {SpawnFamily::none, 0, nullptr, black_ork_arrives, 0, nullptr}}},
     .description = "A small fortified outpost sits in a hollow under the ridge, behind a palisade of sharpened\n"
                    "timber with a single watch tower. Bone trophies and rusted bells hang to warn of\n"
                    "intruders, a brazier smokes, and supplies lie under a tarpaulin beside a low gate that was\n"
                    "forced and hastily repaired.\n"},
    {.key = "ork wilds - blackfen",
     .zone = "ork wilds",
     .title = "Ork Wilds - Blackfen",
     .flags = "ynyy-",
     .exits = "northwest, northeast, south",
     .arrivals = {{{SpawnFamily::orks, 4, spawn_black_ork, black_ork_arrives, 0, nullptr},
                   {SpawnFamily::orks, 4, spawn_ork_berserker, ork_berserker_arrives, 0, ready_ork_berserker_here}}},
     .description = "A stinking bog of reeds and rotting trees, where the mud sucks at your boots. Bones and\n"
                    "charred planks stick out of the mud, and an oily sheen covers the pools. The air smells of\n"
                    "blood and old smoke, as if things were burnt to hide a scent.\n"},
    {.key = "ork wilds - watch hollow",
     .zone = "ork wilds",
     .title = "Ork Wilds - Watch Hollow",
     .flags = "ynyy-",
     .exits = "north, south",
     .registered = "south, north",
     .arrivals = {{{SpawnFamily::orks, 3, spawn_ork_scout, ork_scout_arrives, 0, nullptr},
                   {SpawnFamily::none, 0, nullptr, black_ork_arrives, 0, nullptr}}},
     .description = "A shallow bowl rimmed with broken boughs and crude scaffolding, from which lookouts can\n"
                    "see for miles over the trees. Fragments of horn and notched tally sticks lie about, and\n"
                    "the soil is blackened by small fires. A trodden approach lies below, and a deer track\n"
                    "leads into the trees.\n"},
    {.key = "ork wilds - trapfield",
     .zone = "ork wilds",
     .title = "Ork Wilds - Trapfield",
     .flags = "ynny-",
     .exits = "northwest, southwest",
     .arrivals = {{{SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::orks, 5, spawn_ork_thug, ork_thug_arrives, 0, nullptr}}},
     .description = "The ground here is full of crude traps: pits covered with brush, raised snares and\n"
                    "sharpened stakes hidden under leaves. The earth is torn where a recent victim struggled.\n"
                    "The place is patrolled, and careless feet will be noticed.\n"},
    {.key = "ork wilds - shallow cleft",
     .zone = "ork wilds",
     .title = "Ork Wilds - Shallow Cleft",
     .flags = "ynyy-",
     .exits = "west, southeast",
     .arrivals = {{{SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 0, nullptr}}},
     .description = "A narrow, stony cleft cut by runoff between two low hills, with damp ferns and small\n"
                    "pools. Scraps of rope and broken weapons remain from recent skirmishes. It is a shortcut\n"
                    "between the clearing and an open field.\n"},
    {.key = "ork wilds - bruiser den",
     .zone = "ork wilds",
     .title = "Ork Wilds - Bruiser Den",
     .flags = "ynny-",
     .exits = "north",
     .arrivals = {{{SpawnFamily::orks, 4, spawn_ork_berserker, ork_berserker_arrives, 0, nullptr},
                   {SpawnFamily::orks, 5, spawn_ork_thug, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::orks, 6, spawn_ork_berserker, ork_berserker_arrives, 0, nullptr}}},
     .description = "A battered shelter dug into a hollow, lined with hides and stolen furs. Heavy weapons,\n"
                    "broken shields and tooth-marked clubs lie around a central post, and the place reeks of\n"
                    "sweat and old ale. A faint track leads back toward the watch hollow.\n"},
}};

// The unnamed namespace gives rows and region internal linkage, which lets the other room files
// use the same two names without a clash. It also means that no other file can refer to this
// object by name, so its effect on the program has to come from its construction. If the file is
// placed in a static library, the linker may leave it out when nothing else in it is needed.
const RoomRegion region{rows};

}  // namespace
