// The mages guild of Orlan, Ophia street north and east, Opulent avenue and Opulent square.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

// Describes ten rooms: the mages guild, the Ophia street stretch beside it, and Opulent avenue and
// square. The outside of the guild and Opulent square each have the exit word "guild", and the
// door list in orlan_exit_checks.cpp keeps a separate entry for each, told apart by the room key.
// The guildmaster's office is the only row with hours and texts for both parts of the day, and the
// only one to set fixtures_before_hours and to use leave_hiding_on_its_own_line; its description
// stops without a line break, so these settings should be changed together.
constexpr std::array<RoomRow, 10> rows{{
    {.key = "town of orlan - mages guild",
     .zone = "town of orlan",
     .title = "Town of Orlan - Mages Guild",
     .inside = 1,
     .flags = "ynnn-",
     .exits = "southeast, guild",
     .description = "You stand outside the grand stone tower of the mages guild, carved and spired, rising\n"
                    "above the buildings around it. Townsfolk pass by and gulls circle overhead. Ophia street\n"
                    "northwest lies to the southeast, and a large iron-banded wooden door is the entrance.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - mages guild common room",
     .zone = "town of orlan - inside mages guild",
     .title = "Town of Orlan - Mages Guild Common Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, downstairs, upstairs",
     .description = "A spacious chamber smelling of old parchment, lit by candles and a large crystal\n"
                    "chandelier. An oak desk is cluttered with scrolls, quills and artefacts, chairs stand\n"
                    "round a low table, and a tall bookshelf holds worn tomes. A grand staircase leads to the\n"
                    "upper floors.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - mages guild cellar",
     .zone = "town of orlan",
     .title = "Town of Orlan - Mages Guild Cellar",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "upstairs",
     .description = "A cool, dim cellar smelling of herbs. Shelves hold potions, elixirs and alchemical\n"
                    "supplies, and workbenches stand ready for experiments. It is quiet down here after the\n"
                    "common room above.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - mages guild library",
     .zone = "town of orlan - inside mages guild",
     .title = "Town of Orlan - Mages Guild Library",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs, upstairs",
     .description = "A vast, calm chamber of old books, lit by candles and a roaring fireplace. Tall\n"
                    "bookshelves line the walls around the study tables.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - mages guildmaster office",
     .zone = "town of orlan - inside mages guild",
     .title = "Town of Orlan - Mages Guildmaster Office",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs",
     .description = "A spacious office with a large window and a polished floor. A grand oak desk stands\n"
                    "cluttered with scrolls and artefacts beside a tall bookshelf, and a chair waits for\n"
                    "visitors. ",
     .special = guildmaster_by_the_hour,
     .day = {9, 20},
     .day_text = "The guildmaster {lb:Areia} is here, busy reviewing documents, meeting guild members\n"
                 "and deciding the affairs of the guild.\n",
     .night_text = "The office is quiet at this hour, the guildmaster is likely away for the day.\n"
                   "Lanterns cast flickering shadows across the walls.\n",
     .fixtures = {leave_hiding_on_its_own_line},
     .fixtures_before_hours = true},
    {.key = "town of orlan - ophia street north",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street North",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast, southeast, southwest",
     .description = "A busy street of shops and stalls that goes on to the northwest and the southeast. The\n"
                    "town wall lies to the north, and people head north towards the gate or south into the town\n"
                    "while gulls circle overhead.\n"},
    {.key = "town of orlan - ophia street northeast",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street Northeast",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, southwest, southeast",
     .description = "A busy street of shops and stalls. Ophia street north lies to the northwest, and the\n"
                    "street goes on southwest into the centre.\n"},
    {.key = "town of orlan - ophia street east",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street East",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast, southwest, east, south",
     .description = "A busy street of shops and stalls. Ophia street northeast lies to the northwest and the\n"
                    "street goes on to the northeast. The town's stables are here, with a signpost reading\n"
                    "'Stables' pointing south.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - opulent avenue",
     .zone = "town of orlan",
     .title = "Town of Orlan - Opulent Avenue",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, north",
     .description = "A grand and wealthy street lined with statues and trees. Traders and merchants, rich and\n"
                    "humble, walk to and from the Traders Guild. Ophia street east lies to the southwest, and\n"
                    "the grand entrance of the Traders Guild lies ahead.\n"},
    {.key = "town of orlan - opulent square",
     .zone = "town of orlan",
     .title = "Town of Orlan - Opulent Square",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "south, guild",
     .description = "A grand plaza with statues and sparkling fountains at the entrance of the Traders Guild,\n"
                    "with Opulent avenue behind you. The guild's large wooden doors stand before you.\n"},
}};

// The region receives the rows in the order written above. Within a row the fields are designated
// initialisers, which C++ accepts only in the order the struct declares them, so a new field has
// to be put in its place and not simply at the end: in the office, special, day and the two texts
// come before fixtures, and fixtures_before_hours after it. Fields left out take their defaults.
// Long texts are adjacent literals that the compiler joins with nothing between them, so a missing
// line break or space at the end of one piece runs two words together.
const RoomRegion region{rows};

}  // namespace
