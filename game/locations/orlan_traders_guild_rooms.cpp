// The traders guild of Orlan, the southern arc of Ophia street and the bank with its vault.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

constexpr std::array<RoomRow, 12> rows{{
    {.key = "town of orlan - traders guild welcome room",
     .zone = "town of orlan - inside traders guild",
     .title = "Town of Orlan - Traders Guild Welcome Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, upstairs, polished door, door",
     .registered = "outside, northeast, north, west",
     .description =
         "A spacious chamber smelling of polished wood and freshly inked ledgers, lit by candles and a large chandelier.\n"
         "A sturdy desk in one corner where a clerk attends to visitors. Comfortable chairs for talk of trade. A grand\n"
         "staircase to the upper floors. Two side doors, one polished and ornate, the other plain.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - traders guild contracts room",
     .zone = "town of orlan - inside traders guild",
     .title = "Town of Orlan - Traders Guild Contracts Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "welcome room",
     .registered = "south",
     .description =
         "A quiet, orderly chamber of parchment and ink, lit by candles and a large window. Desks where members review\n"
         "and sign contracts. Shelves of ledgers of past agreements. "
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
     .description =
         "A spacious chamber smelling of crates, packed goods, leather and cloth, dimly lit by a few candles. Shelves\n"
         "stocked with trade supplies. Quiet and utilitarian, unlike the lively welcome room.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - traders guild upstairs hallway",
     .zone = "town of orlan - inside traders guild",
     .title = "Town of Orlan - Traders Guild Upstairs Hallway",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs, merchant room, lounge, guildmaster office",
     .registered = "southwest, north, northwest, northeast",
     .description =
         "A long, narrow corridor lined with doors to the guild's rooms. Framed maps and charts of trade routes and\n"
         "market trends on the walls. Quiet and focused.\n",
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
     .description =
         "A spacious chamber lit by candles and a large window. Desks where members do business and negotiate deals.\n"
         "Shelves of samples of goods for trade.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - traders guild lounge",
     .zone = "town of orlan - inside traders guild",
     .title = "Town of Orlan - Traders Guild Lounge",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "southeast",
     .description =
         "A cosy room smelling of leather and aged wood, lit by a roaring fireplace. Chairs and sofas round low tables.\n"
         "Shelves of books and trinkets from distant lands. Parts of the lounge are curtained off, with beds behind them\n"
         "for members who need rest after their travels.\n",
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
     .description =
         "A spacious, well-appointed office with a large window, a polished wooden floor and stone walls. A grand oak\n"
         "desk is cluttered with ledgers, quills and trade documents, a tall bookshelf holds commercial tomes, and a\n"
         "chair waits for visitors. ",
     .special = guildmaster_by_the_hour,
     .day = {9, 20},
     .day_text = "The guildmaster {lb:Erin} is here, reviewing documents, meeting guild members and deciding the affairs\nof the guild.\n",
     .night_text = "The office is quiet at this hour, the guildmaster is likely away for the day.\nLantern light flickers on the walls.\n"},
    {.key = "town of orlan - ophia street southeast",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street Southeast",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, northwest, southwest",
     .description =
         "A busy street towards the heart of town, townsfolk, gulls from the docks, shops and stalls. The town lord's\n"
         "residence, a large castle, to the northwest. The street goes on northeast and southwest.\n"},
    {.key = "town of orlan - ophia street south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast, south",
     .description =
         "The same busy street. The lord's castle rising above the buildings to the north. The street goes on northeast.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - ophia street southwest",
     .zone = "town of orlan",
     .title = "Town of Orlan - Ophia Street Southwest",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast, southeast, southwest, bank",
     .description =
         "The street that circles the castle. The castle, large and imposing, to the northeast. The town bank stands\n"
         "here.\n"},
    {.key = "town of orlan - bank interior",
     .zone = "town of orlan",
     .title = "Town of Orlan - Bank Interior",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, vault room",
     .registered = "outside, northeast",
     .description =
         "A grand chamber smelling of polished wood and freshly minted coins, lit by candles and a large chandelier over\n"
         "marble walls and floor. Tellers at sturdy desks. A secure vault with a heavy iron door at the back. "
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
     .description =
         "A secure, fortified chamber, dim candles, shelves of safety deposit boxes and secure containers, quiet unlike\n"
         "the bank's main hall. "
         "A well-made reinforced {b:vault} stands here and, beside it, a {b:vault notice}.\n",
     .fixtures = {leave_hiding_in_crowd}},
}};

const RoomRegion region{rows};

}  // namespace
