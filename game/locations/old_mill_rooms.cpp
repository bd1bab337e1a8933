// The rooms of the old water mill off the old mill path, dark inside.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "world/listing.h"

namespace {

// Describes the mill's four rooms as constant data and hands the table to one RoomRegion, with no
// logic of its own. The rooms form a single chain: going further in or down is "east" in
// registered and the way back is "west". The words pair with exits by position, so in the cellar
// "up, go under mill" goes with "west, east"; reorder one list and the other must follow. The
// three rooms with y as the second flag are also the three that set dark_registers_exits, so
// change those two settings together.
constexpr std::array<RoomRow, 4> rows{{
    {.key = "old water mill",
     .zone = "eastern woods",
     .title = "Eastern Woods - Old Water Mill",
     .inside = 1,
     .flags = "yn---",
     .exits = "go interior, outside",
     .registered = "east, west",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 0, nullptr}}},
     .description = "A crumbling mill stands by the river, its weathered wheel creaking in the current and its\n"
                    "sagging walls overgrown with vines and moss. A door leads inside, and a path leads back\n"
                    "into the woods.\n"},
    {.key = "mill interior",
     .zone = "eastern woods - inside mill",
     .title = "Eastern Woods - Mill Interior",
     .inside = 2,
     .flags = "yy---",
     .exits = "down, outside",
     .registered = "east, west",
     .description = "A shadowed ruin of sagging, mossy beams that creak with the rumble of the river. The air\n"
                    "is musty and damp. A trapdoor leads down, and an exit leads back out.\n",
     .dark_registers_exits = true},
    {.key = "mill cellar",
     .zone = "eastern woods - inside mill",
     .title = "Eastern Woods - Mill Cellar",
     .inside = 2,
     .flags = "yy---",
     .exits = "up, go under mill",
     .registered = "west, east",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_forest_goblin, forest_goblin_arrives, 3, ready_forest_goblin_here}}},
     .description = "A damp stone cellar whose walls are slick with moss and mildew. Old barrels rot in the\n"
                    "corners, a passage leads deeper under the mill, and stairs climb back up.\n",
     .dark_registers_exits = true},
    {.key = "under mill passage",
     .zone = "eastern woods - inside mill",
     .title = "Eastern Woods - Under Mill Passage",
     .inside = 2,
     .flags = "yy---",
     .exits = "up",
     .registered = "west",
     .arrivals = {{{SpawnFamily::goblins, 3, spawn_undead_goblin, undead_goblin_arrives, 0, ready_undead_goblin_here}}},
     .description = "A cramped tunnel under the mill. Water drips from its walls onto a muddy floor, and the\n"
                    "roar of the river shakes the stone. The only way out leads up.\n",
     .dark_registers_exits = true},
}};

// Built from rows, which is constexpr and therefore complete before any run-time initialisation
// begins. It also has static storage, so a view or pointer into the table stays valid until the
// program ends.
const RoomRegion region{rows};

}  // namespace
