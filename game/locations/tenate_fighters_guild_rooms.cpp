// The fighters guild of Tenate: its forecourt, hall, barracks, captain's office and training area.
#include <array>

#include "locations/room_model.h"
#include "locations/tenate_hooks.h"
#include "world/guards.h"

namespace {

// Describes six rooms of the guild as constant data and hands the whole table to a RoomRegion.
// What a row cannot say in plain fields is given as a pointer to a step from tenate_hooks. Rooms
// with two texts carry a day window of 9 to 20 beside day_text and night_text, while the hall and
// barracks leave these out and get three texts from a fixture. The captain's office key must stay
// spelled as in the hooks' offices table, which is compared with world.location; a mismatch makes
// both office steps return without printing anything.
constexpr std::array<RoomRow, 6> rows{{
    {.key = "town of tenate - fighters guild forecourt",
     .zone = "town of tenate",
     .title = "Town of Tenate - Fighters Guild Forecourt",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, fighters guild",
     .description = "A wide paved forecourt stretches before the stone facade of the Fighters Guild. Broad\n"
                    "steps climb to massive iron-banded oak doors bearing the guild's sigil, two crossed\n"
                    "greatswords beneath a crowned helm. Braziers, weapon racks and a marked training circle\n"
                    "fill the court, and crimson and gold banners carry the guild's motto: 'Steel Forges\n"
                    "Honour'.\n",
     .day = {9, 20},
     .day_text = "Practice bouts ring out in the circle, recruits drill in lines, and would-be adventurers\n"
                 "eye the doors.\n",
     .night_text = "The braziers burn low, sentries in full plate stand at the doors, the training circle is\n"
                   "empty, and snores drift from the barracks wing.\n"},
    {.key = "town of tenate - fighters guild hall",
     .zone = "town of tenate - inside fighters guild",
     .title = "Fighters Guild Hall",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, upstairs, inner door",
     .registered = "south, north, east",
     .description = "The vast, austere entrance hall of the guild. A vaulted ceiling rests on carved pillars,\n"
                    "shields and crossed weapons cover the walls, and iron chandeliers hang above a great\n"
                    "hearth and long trestle tables. Notice boards list bounties, contracts and schedules,\n"
                    "fighters sit at the tables, and a stern quartermaster stands behind a heavy counter.\n",
     .fixtures = {fighters_hall_hour, leave_hiding_in_crowd}},
    {.key = "town of tenate - fighters guild hall upstairs hallway",
     .zone = "town of tenate - inside fighters guild",
     .title = "Fighters Guild Hall Upstairs Hallway",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs, barracks, door",
     .registered = "south, west, east",
     .description = "A long, dim corridor runs above the hall, reached by a narrow stone staircase. Heavy doors\n"
                    "line it between faded battle tapestries and torches; it leads to the barracks and the\n"
                    "members' quarters, and the guild captain's door bears a polished brass plaque with the\n"
                    "captain's name and rank.\n",
     .state = quarters_closed,
     .save_allowed = 1},
    {.key = "town of tenate - fighters guild barracks",
     .zone = "town of tenate - inside fighters guild",
     .title = "Fighters Guild Barracks",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway, door",
     .registered = "east, north",
     .description = "A long, high dormitory with rows of bunk beds, weapon racks and armour stands between them\n"
                    "and footlockers at their feet. A healer's corner waits by the wall, fighters rest, play\n"
                    "cards and tell tales, and night-shift members sleep at the far end.\n",
     .hints_always = "{e:Its a rough sleep, but you can }{y:sleep}{e: or }{y:save}{e: here.}\n",
     .state = quarters_open,
     .fixtures = {fighters_barracks_hour},
     .save_allowed = 2},
    {.key = "town of tenate - fighters guild captain's office",
     .zone = "town of tenate - inside fighters guild",
     .title = "Fighters Guild Captain's Office",
     .inside = 2,
     .flags = "nnnn-",
     .exits = "hallway",
     .registered = "west",
     .description = "A spacious office with a large oak desk covered in maps, ledgers and quills. Shelves of\n"
                    "tomes on strategy and the guild's history line the walls beside a wall of trophies, chairs\n"
                    "wait for visitors, and a decanter of whiskey stands on a side table.\n",
     .special = guild_office_hint,
     .fixtures = {guild_office_hour}},
    {.key = "town of tenate - fighters guild training area",
     .zone = "town of tenate - inside fighters guild",
     .title = "Fighters Guild Training Area",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "inner door",
     .registered = "west",
     .description = "An open-air training ground behind the guild house, enclosed by a spiked wall, with drill\n"
                    "circles, scarred wooden dummies, archery targets and racks of training gear.\n",
     .day = {9, 20},
     .day_text = "Fighters spar in the circles, archers loose at the targets and instructors shout their\n"
                 "orders.\n",
     .night_text = "The ground lies quiet under lanterns, and night watchmen walk the perimeter.\n"},
}};

// Built from the complete table, and nothing else here names it, so whatever these rooms gain from
// the region comes from its construction. The table is constexpr, so it is ready before any
// constructor runs, and it lasts for the whole program, so views into it stay valid. A new room
// needs the array size raised as well: a seventh row in an array of 6 does not compile, while a
// size of 7 with six rows leaves a last row without a key. Where a row has registered, it lists as
// many directions as exits has words, three and three in the hall.
const RoomRegion region{rows};

}  // namespace
