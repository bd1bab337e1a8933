// The traders guild of Orlan, the southern arc of Ophia street and the bank with its vault.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

// Named exits pair by position with the directions in registered, and the directions mirror each
// other across a door. The welcome room's third exit, "polished door", stands against "north", and
// the contracts room answers with "south"; its fourth, "door", is "west", answered by "east" from
// the storage room. Upstairs, the lounge holds guild_quarters_on and its single exit leads to the
// hallway, which holds guild_quarters_off, so keep that pair together when moving exits. The
// office text places the guildmaster there by day and away by night, so check
// guildmaster_by_the_hour whenever {9, 20} changes.
constexpr std::array<RoomRow, 12> rows{{
    {.key = "town of orlan - traders guild welcome room",
     .zone = "town of orlan - inside traders guild",
     .title = "Town of Orlan - Traders Guild Welcome Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, upstairs, polished door, door",
     .registered = "outside, northeast, north, west",
     .description = "A spacious chamber smelling of polished wood and freshly inked ledgers, lit by candles and\n"
                    "a large chandelier. In one corner a clerk attends to visitors at a sturdy desk, and\n"
                    "comfortable chairs invite talk of trade. A grand staircase leads to the upper floors, and\n"
                    "two side doors lead off, one polished and ornate, the other plain.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - traders guild contracts room",
     .zone = "town of orlan - inside traders guild",
     .title = "Town of Orlan - Traders Guild Contracts Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "welcome room",
     .registered = "south",
     .description = "A quiet, orderly chamber of parchment and ink, lit by candles and a large window. Members\n"
                    "review and sign contracts at the desks, and shelves hold the ledgers of past agreements.\n"
                    "A {lb:clerk} is present to assist with your needs.\n",
     .hints_always = "{e:Try }{y:talk to clerk}{e:.\n}",
     .special = trader_clerk_here,
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - traders guild storage room",
     .zone = "town of orlan - inside traders guild",
     .title = "Town of Orlan - Traders Guild Storage Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "welcome room",
     .registered = "east",
     .description = "A spacious chamber smelling of crates, packed goods, leather and cloth, dimly lit by a few\n"
                    "candles. Its shelves are stocked with trade supplies; it is quiet and practical, unlike\n"
                    "the lively welcome room.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - traders guild upstairs hallway",
     .zone = "town of orlan - inside traders guild",
     .title = "Town of Orlan - Traders Guild Upstairs Hallway",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs, merchant room, lounge, guildmaster office",
     .registered = "southwest, north, northwest, northeast",
     .description = "A long, narrow corridor lined with doors to the guild's rooms. Framed maps and charts of\n"
                    "trade routes and market trends hang on the walls, and the air is quiet and focused.\n",
     .state = guild_quarters_off,
     .fixtures = {leave_hiding_in_crowd},
     .save_allowed = 1},
    {.key = "town of orlan - traders guild merchant room",
     .zone = "town of orlan - inside traders guild",
     .title = "Town of Orlan - Traders Guild Merchant Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "south",
     .description = "A spacious chamber lit by candles and a large window. Members do business and negotiate\n"
                    "deals at the desks, and shelves hold samples of goods for trade.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - traders guild lounge",
     .zone = "town of orlan - inside traders guild",
     .title = "Town of Orlan - Traders Guild Lounge",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "southeast",
     .description = "A cosy room smelling of leather and aged wood, lit by a roaring fireplace. Chairs and\n"
                    "sofas stand round low tables, and shelves hold books and trinkets from distant lands.\n"
                    "Parts of the lounge are curtained off, with beds behind them for members who need rest\n"
                    "after their travels.\n",
     .hints_always = "{e:You can }{y:save}{e: or }{y:sleep}{e: here.\n}",
     .state = guild_quarters_on,
     .fixtures = {leave_hiding_in_crowd},
     .save_allowed = 2},
    {.key = "town of orlan - traders guild guildmaster office",
     .zone = "town of orlan - inside traders guild",
     .title = "Town of Orlan - Traders Guild Guildmaster Office",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "southwest",
     .description = "A spacious, well-appointed office with a large window, a polished wooden floor and stone\n"
                    "walls. A grand oak desk is cluttered with ledgers, quills and trade documents, a tall\n"
                    "bookshelf holds commercial tomes, and a chair waits for visitors. ",
     .special = guildmaster_by_the_hour,
     .day = {9, 20},
     .day_text = "The guildmaster {lb:Erin} is\n"
                 "here, reviewing documents, meeting guild members and deciding the affairs of the guild.\n",
     .night_text = "The office is quiet at\n"
                   "this hour, the guildmaster is likely away for the day. Lantern light flickers on the\n"
                   "walls.\n"},
    {.key = "town of orlan - ophia street southeast",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street Southeast",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, northwest, southwest",
     .description = "A busy street leading towards the heart of the town, full of townsfolk, shops and stalls,\n"
                    "with gulls calling from the docks. The town lord's residence, a large castle, stands to\n"
                    "the northwest, and the street goes on to the northeast and the southwest.\n"},
    {.key = "town of orlan - ophia street south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast, south",
     .description = "The same busy street, with the lord's castle rising above the buildings to the north. The\n"
                    "street goes on to the northeast.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - ophia street southwest",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street Southwest",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast, southeast, southwest, bank",
     .description = "The street circles the castle here, which stands large and imposing to the northeast. The\n"
                    "town bank stands on this stretch of the street.\n"},
    {.key = "town of orlan - bank interior",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bank Interior",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, vault room",
     .registered = "outside, northeast",
     .description = "A grand chamber smelling of polished wood and freshly minted coins, lit by candles and a\n"
                    "large chandelier above its marble walls and floor. Tellers work at sturdy desks, and at\n"
                    "the back a secure vault lies behind a heavy iron door.\n"
                    "A {lb:bank clerk} is here to help you with your banking.\n",
     .hints_always = "{e:Try }{y:talk to bank clerk}{e:.\n}",
     .special = bank_clerk_here,
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - bank vault",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bank Vault",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "bank interior",
     .registered = "southwest",
     .description = "A secure, fortified chamber lit by dim candles, with shelves of safety deposit boxes and\n"
                    "secure containers. It is quiet here, unlike the bank's main hall.\n"
                    "A well-made reinforced {b:vault} stands here and, beside it, a {b:vault notice}.\n",
     .fixtures = {leave_hiding_in_crowd}},
}};

// Built from the whole table in one go, so a room added above needs no further line here, only a
// larger array size than 12. C++ does not fix the order in which objects in different source files
// are constructed, so this region must not count on the sewers or Soim lane being there first. Its
// own rows are no concern in that respect: they hold constants and function addresses settled at
// compile or link time, before any constructor runs.
const RoomRegion region{rows};

}  // namespace
