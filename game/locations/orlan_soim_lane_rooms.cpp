// Soim lane with the armour and weapon stores, and the Orlan stables.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

// Street and shop rows come in pairs: the lane row offers the exit "store" and the shop row
// answers with "outside". Where registered is given, it matches exits by position, so in the
// stables yard "north" stays "north" and "stables" stands against "south"; both lists need the
// same length and order. The yard's description ends in a space instead of a newline because the
// day or night text carries on the same line, while the barn's ends its line first. Yard and barn
// both use {9, 20}, so change the two together to keep their texts in step.
constexpr std::array<RoomRow, 6> rows{{
    {.key = "town of orlan - soim lane east",
     .zone = "town of orlan",
     .title = "Town of Orlan - Soim Lane East",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, west, store",
     .description = "A quiet residential lane of cottages and gardens, where birdsong mingles with the hum of\n"
                    "the town. Between two houses stands a small store with a sign showing armour.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - inside armour store",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Armour Store",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description = "A small, well-stocked shop smelling of polished metal and leather, with racks of helmets,\n"
                    "breastplates and gauntlets and a grizzled veteran behind the counter.\n",
     .hints_always = "{e:You can }{y:buy items}{e: or }{y:sell <armor>}{e: here.\n}",
     .special = armour_assistant_here,
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - soim lane west",
     .zone = "town of orlan",
     .title = "Town of Orlan - Soim Lane West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, west, store",
     .description = "A quiet residential lane of cottages and gardens. Between two houses stands a small store\n"
                    "whose sign invites you to look at its wares.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - inside weapon store",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Weapon Store",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description = "A small, well-stocked shop where the shopkeeper, a grizzled veteran, greets you. It smells\n"
                    "of polished wood and metal, and racks of weapons line the walls.\n",
     .hints_always = "{e:You can }{y:buy items}{e: or }{y:sell <weapon>}{e: here.\n}",
     .special = weapons_assistant_here,
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - stables",
     .zone = "town of orlan",
     .title = "Town of Orlan - Stables",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, stables",
     .registered = "north, south",
     .description = "A busy yard of neighing horses and clattering hooves, full of stablehands and traders and\n"
                    "smelling of hay, leather and sea salt. The entrance to the barn lies before you, and the\n"
                    "streets of the town beyond. ",
     .day = {9, 20},
     .day_text = "Stablehands lead mounts in and out among the arriving traders.\n",
     .night_text = "The yard lies quiet under the lantern light, its gates barred\n"
                   "and the animals at rest.\n"},
    {.key = "town of orlan - inside stables",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Stables",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description = "A warm wooden barn smelling of hay, manure and sea salt. Restless horses and ponies with\n"
                    "brine- flecked coats stand in their stalls among straw, ropes, nets and tack, lanterns\n"
                    "sway overhead and the noise of the docks comes through the walls.\n",
     .day = {9, 20},
     .day_text = "Grooms muck out the stalls and saddle animals for the work at the docks.\n",
     .night_text = "The barn is still but for the odd snort and the shifting of straw.\n"},
}};

// Must stay below the table it is built from. The unnamed namespace gives rows and region internal
// linkage, which lets the other room files use the same two names without a clash at link time.
// Nothing else in this file refers to region, so its construction is the one use of the table
// here, and removing it as an unused variable would leave these six rooms unread.
const RoomRegion region{rows};

}  // namespace
