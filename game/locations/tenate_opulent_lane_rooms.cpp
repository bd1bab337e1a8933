// The west of Tenate: the west gate, the armour shop, the bank and its vault, and the lanes of the wealthy quarter.
#include <array>

#include "crime/crime.h"
#include "locations/room_model.h"
#include "locations/tenate_hooks.h"
#include "world/guards.h"

namespace {

// Describes the west of Tenate as rows of texts, exits and hours, with hooks for what changes with
// the player or the clock. The rows hold the addresses of the hooks, not their results, so one
// hook can serve several rooms: street_alleyway_roll stands on three lanes and
// leave_hiding_in_crowd at both the gate and the bank. Only the west gate sets a respawn index and
// a jurisdiction. It is also the only row here with its own mapper words, turning the printed
// "gate" into "west"; the other rows leave registered empty, and their printed exits are
// registered as they stand.
constexpr std::array<RoomRow, 11> rows{{
    {.key = "town of tenate - west gate",
     .zone = "town of tenate",
     .title = "Town of Tenate - West Gate",
     .inside = 1,
     .flags = "ynnn-",
     .respawn_index = 4,
     .jurisdiction = "town of tenate",
     .exits = "southeast, east, gate",
     .registered = "southeast, east, west",
     .description =
         "You stand just inside the western gate of Tenate. High stone walls with battlements rise\n"
         "around the massive iron-banded wooden gate, guards patrol the wall top, and the smell of a\n"
         "nearby bakery hangs in the air. The road runs west to fields and hills, while the streets\n"
         "of the town beckon.\n",
     .day = {9, 20},
     .day_text = "Travellers, merchants and townsfolk pass through the gate.\n",
     .night_text = "All is quiet, the gate is closed, and guards keep watch along the wall.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of tenate - armour shop",
     .zone = "town of tenate",
     .title = "Town of Tenate - Armour Shop",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south, southeast, southwest, armour shop",
     .description =
         "You stand outside a well-built armour shop with a polished wooden door and a sign showing\n"
         "a gleaming suit of armour, a hub for the adventurers of the town.\n",
     .state = armour_shop_street_state,
     .day = {9, 20},
     .day_text = "The shop is open, and the shopkeeper is ready to help.\n",
     .night_text = "The shop is closed, the lights dimmed and the door locked; the shopkeeper has gone home.\n"},
    {.key = "town of tenate - inside armour shop",
     .zone = "town of tenate",
     .title = "Town of Tenate - Inside Armour Shop",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "out, door",
     .description =
         "Racks of helmets, breastplates, gauntlets and greaves fill the shop, with shelves of\n"
         "maintenance and repair tools behind them. The shopkeeper, a burly dwarf, greets you from\n"
         "the counter.\n",
     .hints_always = "{e:Try }{y:buy item}{e: or }{y:sell <item>}{e:.}\n",
     .day = {9, 20},
     .day_text = "The shop is busy with adventurers and townsfolk.\n",
     .night_text = "The shop is quiet, and the shopkeeper is tidying up.\n",
     .fixtures = {armour_assistant_by_day}},
    {.key = "town of tenate - opulent lane cross",
     .zone = "town of tenate",
     .title = "Town of Tenate - Opulent Lane Cross",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, northwest, south, bank",
     .description =
         "Opulent Lane crosses here among mansions, lawns and gardens. The bank of Tenate stands on\n"
         "the corner above polished marble steps.\n",
     .day = {9, 20},
     .day_text = "Residents stroll by, gardeners tend the lawns and children play.\n",
     .night_text = "The lanes are quiet and shadowed, lit by lanterns on the walls.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of tenate - bank",
     .zone = "town of tenate",
     .title = "Town of Tenate - Bank",
     .inside = 2,
     .flags = "nnnn-",
     .exits = "outside, vault",
     .description =
         "Marble floors and columns gleam in the bank. Tellers work at a long counter, patrons wait\n"
         "in plush chairs, the bank manager watches from an office, and the vault lies behind a\n"
         "heavy steel door.\n",
     .special = bank_hint,
     .day = {9, 20},
     .day_text = "The bank is open for business, and a {lb:bank clerk} is here to help with your banking.\n",
     .night_text = "The bank is closed, the tellers are gone and the doors are locked.\n",
     .fixtures = {bank_clerk_by_hour, leave_hiding_in_crowd}},
    {.key = "town of tenate - bank vault",
     .zone = "town of tenate",
     .title = "Town of Tenate - Bank Vault",
     .inside = 2,
     .flags = "nnnn-",
     .exits = "out",
     .description = "A cool vault lined with steel shelves of coins, gems and documents, guarded from outside.\n",
     .day = {9, 20},
     .day_text = "It is well guarded at all times.\n",
     .night_text = "All is quiet, and a guard patrols outside.\n",
     .fixtures = {vault_line}},
    {.key = "town of tenate - opulent lane west",
     .zone = "town of tenate",
     .title = "Town of Tenate - Opulent Lane West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, southeast, west",
     .description = "Mansions and gardens line the lane, with all the quiet refinement of the wealthy quarter.\n",
     .day = {9, 20},
     .day_text = "Residents stroll by, gardeners tend the lawns and children play.\n",
     .night_text = "The lane is quiet and shadowed, lit by lanterns on the walls.\n"},
    {.key = "town of tenate - wuckert lane",
     .zone = "town of tenate",
     .title = "Town of Tenate - Wuckert Lane",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, west",
     .description =
         "A lane of the wealthy quarter, home of the Wuckert family mansion; the Wuckerts are known\n"
         "for their charity and their love of art and culture.\n",
     .day = {9, 20},
     .day_text = "Residents stroll by, gardeners tend the lawns and children play.\n",
     .night_text = "The lane is quiet and shadowed, lit by lanterns on the walls.\n"},
    {.key = "town of tenate - opulent lane south",
     .zone = "town of tenate",
     .title = "Town of Tenate - Opulent Lane South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, southeast",
     .description = "Opulent Lane runs on through the wealthy quarter between mansions and gardens.\n",
     .day = {9, 20},
     .day_text = "Residents stroll by, gardeners tend the lawns and children play.\n",
     .night_text = "The lane is quiet and shadowed, lit by lanterns on the walls.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of tenate - opulent plaza",
     .zone = "town of tenate",
     .title = "Town of Tenate - Opulent Plaza",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, northwest, southwest",
     .description =
         "A plaza opens around a tiered fountain in a carved basin, and streets radiate from it to\n"
         "the mansions of the quarter.\n",
     .day = {9, 20},
     .day_text = "Residents stroll by, gardeners tend the lawns and children play.\n",
     .night_text = "The plaza is quiet and shadowed, lit by lanterns on the walls.\n"},
    {.key = "town of tenate - opulent lane east",
     .zone = "town of tenate",
     .title = "Town of Tenate - Opulent Lane East",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, southwest, east",
     .description = "Opulent Lane continues through the wealthy quarter between mansions and gardens.\n",
     .day = {9, 20},
     .day_text =
         "Residents stroll by, gardeners tend the lawns and children play, and a large stone\n"
         "stairway leads northwest towards the lord's castle.\n",
     .night_text = "The lane is quiet and shadowed.\n",
     .fixtures = {residence_line, street_alleyway_roll}},
}};

// Passes the eleven rows on as one block when the program starts, and must stand below the table
// it reads. The keys matter more than the position of a row, since rooms are found by key: a
// changed key must change wherever ways, persons or tests name it, such as "town of tenate - bank"
// as the start of the way to the vault. The printed exits do not open a way by themselves. The
// ways live in separate exit tables, so a new exit needs a row there as well as a word here.
const RoomRegion region{rows};

}  // namespace
