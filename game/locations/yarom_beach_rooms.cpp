// Yarom beach below the cliffside lookout, from the coastal path to the hidden cove.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"
#include "world/listing.h"

namespace {

// Sets out a beach walk of seven rooms as constant rows and gives them to a RoomRegion. The exits
// pair up from row to row, as in rocky outcrop's east and tide pool's west, down to the cove
// interior, whose one exit, southwest, answers the hidden cove's northeast. The coastal path's
// northwest and the hidden cove's southeast have no partner in the table. Feral rats are listed in
// the first two rooms, harpies from the second to the sixth and giant crabs from the fourth to the
// sixth, while the last room has flame sprites and fanatics instead.
constexpr std::array<RoomRow, 7> rows{{
    {.key = "yarom beach - coastal path",
     .zone = "yarom beach",
     .title = "Yarom Beach - Coastal Path",
     .flags = "ynyy-",
     .exits = "northwest, southeast",
     .arrivals = {{{SpawnFamily::rats, 4, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "A narrow path runs along the cliff edge above crashing waves. The air smells of salt and\n"
                    "seaweed, and gulls wheel overhead. The path leads back up to the village and down toward\n"
                    "the sandy beach.\n"},
    {.key = "yarom beach - rocky outcrop",
     .zone = "yarom beach",
     .title = "Yarom Beach - Rocky Outcrop",
     .flags = "ynyy-",
     .exits = "northwest, east",
     .arrivals = {{{SpawnFamily::rats, 4, spawn_feral_rat, feral_rat_arrives, 0, nullptr},
                   {SpawnFamily::monsters, 4, spawn_harpy, harpy_arrives, 0, nullptr}}},
     .description = "Jagged rocks rise from the sand as a barrier against the waves, slick with algae and\n"
                    "crusted with barnacles. Small crabs scuttle in the crevices. The coastal path leads back\n"
                    "toward the village, and a tide pool glimmers nearby.\n"},
    {.key = "yarom beach - tide pool",
     .zone = "yarom beach",
     .title = "Yarom Beach - Tide Pool",
     .flags = "ynyy-",
     .exits = "west, east",
     .arrivals = {{{SpawnFamily::monsters, 5, spawn_harpy, harpy_arrives, 0, nullptr}}},
     .description = "A shallow pool reflects the sky. Small fish and bright sea anemones live in its cool,\n"
                    "clear water, and the waves lap softly at the rocks around it. A sand dune rises beyond.\n"},
    {.key = "yarom beach - sand dune",
     .zone = "yarom beach",
     .title = "Yarom Beach - Sand Dune",
     .flags = "ynyy-",
     .exits = "west, southeast",
     .arrivals = {{{SpawnFamily::monsters, 6, spawn_harpy, harpy_arrives, 0, nullptr},
                   {SpawnFamily::beasts, 8, spawn_giant_crab, giant_crab_arrives, 0, nullptr}}},
     .description = "A tall dune shifts in the wind, the sand warm underfoot, and the sound of the waves is\n"
                    "muffled by its height. The beach stretches on beyond it, strewn with driftwood and shells.\n"},
    {.key = "yarom beach - driftwood shore",
     .zone = "yarom beach",
     .title = "Yarom Beach - Driftwood Shore",
     .flags = "ynyy-",
     .exits = "northwest, east",
     .arrivals = {{{SpawnFamily::monsters, 8, spawn_harpy, harpy_arrives, 0, ready_harpy_here},
                   {SpawnFamily::beasts, 6, spawn_giant_crab, giant_crab_arrives, 0, nullptr}}},
     .description = "The beach is littered with driftwood and shells that form a natural barrier against the\n"
                    "waves. The sand is soft and warm, the surf constant, and ahead a small cove lies hidden\n"
                    "among the rocks.\n"},
    {.key = "yarom beach - hidden cove",
     .zone = "yarom beach",
     .title = "Yarom Beach - Hidden Cove",
     .flags = "ynyy-",
     .exits = "west, northeast, southeast",
     .arrivals = {{{SpawnFamily::monsters, 6, spawn_harpy, harpy_arrives, 0, ready_harpy_here},
                   {SpawnFamily::beasts, 5, spawn_giant_crab, giant_crab_arrives, 0, nullptr}}},
     .description = "A secluded cove between rocky cliffs, where the waves are calmer and the sand is fine and\n"
                    "white. The sound of the ocean is muffled by the rocks, and a narrow path winds up the\n"
                    "cliffs. Along the beach to the southeast rise dozens of carefully built sand castles.\n"},
    {.key = "yarom beach - cove interior",
     .zone = "yarom beach",
     .title = "Yarom Beach - Cove Interior",
     .flags = "ynyy-",
     .exits = "southwest",
     .arrivals = {{{SpawnFamily::demons, 5, spawn_flame_sprite, nullptr, 0, ready_flame_sprite_here},
                   {SpawnFamily::cultists, 6, spawn_fanatic, nullptr, 0, ready_fanatic_here}}},
     .description = "Calm, clear water lies over a sandy bottom dotted with rocks and shells, and steep cliffs\n"
                    "rise all around. The ocean sounds far away. There seem to be no exits here; it is a place\n"
                    "for resting, or for exploring the life of the tide pools.\n"},
}};

// The last three rows differ from the earlier ones in the final field of an arrival entry, which
// names a ready hook instead of nullptr: ready_harpy_here at driftwood shore and the hidden cove,
// and one hook for each of the two entries in the cove interior. Those two interior entries also
// leave the arrival hook null, so a null there can stand beside a working spawn function. The
// fields are positional, unlike the named ones of the row, so a hook put in the wrong place may
// still compile if the two pointer types agree.
const RoomRegion region{rows};

}  // namespace
