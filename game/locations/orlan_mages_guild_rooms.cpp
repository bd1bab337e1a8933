// The mages guild of Orlan, Ophia street north and east, Opulent avenue and Opulent square.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

constexpr std::array<RoomRow, 10> rows{{
    {.key = "town of orlan - mages guild",
     .zone = "town of orlan",
     .title = "Town of Orlan - Mages Guild",
     .inside = 1,
     .flags = "ynnn-",
     .exits = "southeast, guild",
     .description =
         "Outside the guild's grand stone tower, carved and spired, rising above the buildings. Townsfolk and gulls.\n"
         "Ophia street northwest to the southeast. A large iron-banded wooden door is the entrance.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - mages guild common room",
     .zone = "town of orlan - inside mages guild",
     .title = "Town of Orlan - Mages Guild Common Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, downstairs, upstairs",
     .description =
         "A spacious chamber smelling of old parchment, lit by candles and a large crystal chandelier. An oak desk\n"
         "cluttered with scrolls, quills and artefacts. Chairs round a low table. A tall bookshelf of worn tomes. A\n"
         "grand staircase to the upper floors.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - mages guild cellar",
     .zone = "town of orlan",
     .title = "Town of Orlan - Mages Guild Cellar",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "upstairs",
     .description =
         "A cool, dim cellar smelling of herbs. Shelves of potions, elixirs and alchemical supplies. Workbenches for\n"
         "experiments. Quiet after the common room above.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - mages guild library",
     .zone = "town of orlan - inside mages guild",
     .title = "Town of Orlan - Mages Guild Library",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs, upstairs",
     .description =
         "A vast, calm chamber of old books, lit by candles and a roaring fireplace. Tall bookshelves. Study tables.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - mages guildmaster office",
     .zone = "town of orlan - inside mages guild",
     .title = "Town of Orlan - Mages Guildmaster Office",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs",
     .description =
         "A spacious office with a large window and a polished floor. A grand oak desk stands cluttered with scrolls and\n"
         "artefacts beside a tall bookshelf, and a chair waits for visitors. ",
     .special = guildmaster_by_the_hour,
     .day = {9, 20},
     .day_text = "The guildmaster {lb:Areia} is here, busy reviewing documents, meeting guild members and deciding the\naffairs of the guild.\n",
     .night_text = "The office is quiet at this hour, the guildmaster is likely away for the day.\nLanterns cast flickering shadows across the walls.\n",
     .fixtures = {leave_hiding_in_crowd},
     .fixtures_before_hours = true},
    {.key = "town of orlan - ophia street north",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street North",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast, southeast, southwest",
     .description =
         "A busy street of shops and stalls. The street goes on northwest and southeast. The town wall to the north,\n"
         "people heading north towards the gate or south into town. Gulls overhead.\n"},
    {.key = "town of orlan - ophia street northeast",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street Northeast",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, southwest, southeast",
     .description =
         "A busy street of shops and stalls. Ophia street north to the northwest. The street goes on southwest into the\n"
         "centre.\n"},
    {.key = "town of orlan - ophia street east",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street East",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast, southwest, east, south",
     .description =
         "A busy street of shops and stalls. Ophia street northeast to the northwest. The street goes on northeast. The\n"
         "town's stables are here, with a signpost reading 'Stables' pointing south.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - opulent avenue",
     .zone = "town of orlan",
     .title = "Town of Orlan - Opulent Avenue",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, north",
     .description =
         "A grand and wealthy street lined with statues and trees. Traders and merchants, rich and humble, walking to\n"
         "and from the Traders Guild. Ophia street east to the southwest. The grand entrance of the Traders Guild ahead.\n"},
    {.key = "town of orlan - opulent square",
     .zone = "town of orlan",
     .title = "Town of Orlan - Opulent Square",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "south, guild",
     .description =
         "A grand plaza with statues and sparkling fountains at the entrance of the Traders Guild. Opulent avenue\n"
         "behind. The guild's large wooden doors stand before you.\n"},
}};

const RoomRegion region{rows};

}  // namespace
