// The traders guild of Tenate: the street before it, its halls, offices, storage and merchant room.
#include <array>

#include "locations/room_model.h"
#include "locations/tenate_hooks.h"

namespace {

// Where a row has .registered, it pairs with .exits by position and has as many entries: in the
// upstairs hallway "office" is third and so is "east", and the guildmaster office answers with
// "hallway" and "west". Insert or drop an exit in both lists at the same place. The street row has
// no .registered and stays in the town's zone; the seven indoor rows share a zone spelled like the
// second row's key. The clerk appears in the office's description, in its hint and in .always, so
// moving him means changing all three. Hooks such as guild_office_hint must be constant
// expressions, because the table is constexpr.
constexpr std::array<RoomRow, 8> rows{{
    {.key = "town of tenate - traders guild",
     .zone = "town of tenate",
     .title = "Town of Tenate - Traders Guild",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, south, traders",
     .description = "You stand before the grand entrance of the Traders Guild, a carved stone building with\n"
                    "iron-reinforced wooden doors. Merchants from many regions gather here, and from inside\n"
                    "come the murmur of traders, the clink of coins and the rustle of documents.\n"},
    {.key = "town of tenate - inside traders guild",
     .zone = "town of tenate - inside traders guild",
     .title = "Town of Tenate - Inside Traders Guild",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "out, door",
     .registered = "out, northwest",
     .description = "A spacious hall with sturdy tables and shelves of ledgers, maps and goods, where merchants\n"
                    "do their business.\n",
     .day = {9, 20},
     .day_text = "Merchants discuss deals and exchange goods at the tables.\n",
     .night_text = "The hall is quiet, and lantern light plays on the walls.\n"},
    {.key = "town of tenate - traders guild hallway",
     .zone = "town of tenate - inside traders guild",
     .title = "Town of Tenate - Traders Guild Hallway",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "upstairs, door, storage area, office",
     .registered = "north, northwest, southwest, southeast",
     .description = "A narrow hallway hung with framed maps and trade documents. A staircase leads up to the\n"
                    "guildmaster's office, one door to the storage area and another to the contracts room.\n"},
    {.key = "town of tenate - traders guild office",
     .zone = "town of tenate - inside traders guild",
     .title = "Town of Tenate - Traders Guild Office",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "southeast",
     .description = "A compact office with a large oak desk covered in ledgers, quills and sealed scrolls, a\n"
                    "bookshelf of trade records and a {b:map} of the region marked with trade routes. A senior\n"
                    "office {a:clerk} sits behind the desk, talking with traders and handing out contracts.\n",
     .hints_always = "{e:Try }{y:talk to clerk}{e:.}\n",
     .always = {Person::trader_clerk}},
    {.key = "town of tenate - traders guild storage area",
     .zone = "town of tenate - inside traders guild",
     .title = "Town of Tenate - Traders Guild Storage Area",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "northeast",
     .description = "Shelves and crates of goods fill the storage area, where guild members organise the stock.\n",
     .day = {9, 20},
     .day_text = "Members are busy organising and preparing goods.\n",
     .night_text = "All is quiet in the lantern light.\n"},
    {.key = "town of tenate - traders guild upstairs hallway",
     .zone = "town of tenate - inside traders guild",
     .title = "Town of Tenate - Traders Guild Upstairs Hallway",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs, door, office",
     .registered = "south, northeast, east",
     .description = "The upper floor of the guild, hung with framed maps and documents. Doors lead to private\n"
                    "offices, and a grand door at the end opens to the guildmaster's office.\n"},
    {.key = "town of tenate - traders guild guildmaster office",
     .zone = "town of tenate - inside traders guild",
     .title = "Town of Tenate - Traders Guild Guildmaster Office",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "west",
     .description = "A spacious office with a large desk of ledgers and maps and shelves of books on trade and\n"
                    "markets; the room has an air of authority.\n",
     .special = guild_office_hint,
     .fixtures = {guild_office_hour}},
    {.key = "town of tenate - traders guild merchant room",
     .zone = "town of tenate - inside traders guild",
     .title = "Town of Tenate - Traders Guild Merchant Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "southwest",
     .description = "A small room where a seasoned {lb:merchant} has set up shop among shelves of rare\n"
                    "trinkets, fine jewellery and curious artifacts from distant lands.\n",
     .day = {9, 20},
     .day_text = "Customers browse the shelves and talk with the merchant.\n",
     .night_text = "All is quiet in the lantern light.\n"},
}};

// The region takes the whole table at once, so a new room needs only a row and a larger array
// size, with no change here. If its constructor does work at run time, the language sets no order
// between this object and the regions in other source files, so nothing here may count on the
// tavern or caravan rooms being set up first. No name in this file is visible outside it, so if it
// is linked from a static library, the linker may leave the whole file out unless told to keep it.
const RoomRegion region{rows};

}  // namespace
