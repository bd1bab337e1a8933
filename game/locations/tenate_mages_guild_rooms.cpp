// The mages guild tower of Tenate, from the street before it to the guildmaster's office on the fourth floor.
#include <array>

#include "locations/room_model.h"
#include "locations/tenate_hooks.h"

namespace {

// Describes the Tenate mages guild as data: a row holds one room's key, its texts and any hooks
// that add to them, and region takes the whole table. The exits field is only what the player
// reads; registered gives the mapper's words in the same order. So the reception's common room is
// east and its library west, and those two rooms lead back west and east. The hours in day include
// both ends: with {7, 22} the street shows the night text at 6 and still the day text at 22.
// Fields a row leaves out keep the defaults of RoomRow.
constexpr std::array<RoomRow, 12> rows{{
    {.key = "town of tenate - outside mages guild",
     .zone = "town of tenate",
     .title = "Town of Tenate - Outside Mages Guild",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "south, enter guild",
     .description = "You stand before the grand entrance of the Mages Guild, a four-storey stone tower with\n"
                    "carvings and large windows shimmering with an otherworldly light. The air hums with magic,\n"
                    "and from inside come incantations and the crackle of magical energy.\n",
     .day = {7, 22},
     .day_text = "The guild bustles with mages discussing spells and running experiments.\n",
     .night_text = "The guild is closed, its doors locked, and the mages have gone home.\n"},
    {.key = "town of tenate - mages guild reception",
     .zone = "town of tenate - inside mages guild",
     .title = "Town of Tenate - Mages Guild Reception",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, common room, library, upstairs",
     .registered = "outside, east, west, north",
     .description = "A spacious reception with shelves of tomes and artifacts. A guild attendant greets\n"
                    "visitors at a wooden desk by the entrance, and stained-glass light falls on the floor.\n"
                    "Doors lead to the library and the common room, and a staircase climbs to the upper floors.\n"},
    {.key = "town of tenate - mages guild library",
     .zone = "town of tenate - inside mages guild",
     .title = "Town of Tenate - Mages Guild Library",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "reception",
     .registered = "east",
     .description = "Towering bookshelves hold works on spellcasting, alchemy, magical creatures and ancient\n"
                    "lore. Reading tables and chairs stand between them in a quiet place of study.\n"},
    {.key = "town of tenate - mages guild common room",
     .zone = "town of tenate - inside mages guild",
     .title = "Town of Tenate - Mages Guild Common Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "reception",
     .registered = "west",
     .description = "Comfortable seating, herbal tea and candles fill the common room. Tapestries of magical\n"
                    "scenes hang on the walls, a large fireplace crackles, and board games and magical puzzles\n"
                    "lie on the tables.\n"},
    {.key = "town of tenate - mages guild upstairs hallway",
     .zone = "town of tenate - inside mages guild",
     .title = "Town of Tenate - Mages Guild Upstairs Hallway",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs, spellcasting room, dormitories, upstairs",
     .registered = "south, east, west, north",
     .description = "A narrow hallway hung with framed magical diagrams and arcane symbols. Doors lead to\n"
                    "specialised rooms, and a staircase climbs further up to advanced study and the\n"
                    "guildmaster's office.\n"},
    {.key = "town of tenate - mages guild spellcasting room",
     .zone = "town of tenate - inside mages guild",
     .title = "Town of Tenate - Mages Guild Spellcasting Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "west",
     .description = "A spacious chamber of spell components and enchanted artifacts set around a circle marked\n"
                    "with arcane symbols, used for spellcasting practice.\n"},
    {.key = "town of tenate - mages guild dormitories",
     .zone = "town of tenate - inside mages guild",
     .title = "Town of Tenate - Mages Guild Dormitories",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "east",
     .description = "Rows of neatly made beds fill the dormitories, scented with lavender and chamomile.\n"
                    "Tapestries of serene landscapes hang on the walls, lit by enchanted lanterns.\n",
     .hints_always = "{e:You can }{y:sleep}{e: here or }{y:save}{e:.}\n",
     .state = quarters_open,
     .save_allowed = 2},
    {.key = "town of tenate - mages guild third floor hallway",
     .zone = "town of tenate - inside mages guild",
     .title = "Town of Tenate - Mages Guild Third Floor Hallway",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs, advanced study room, artifact room, upstairs",
     .registered = "south, east, west, north",
     .description = "The same kind of hallway on the third floor, with doors to the rooms of advanced study and\n"
                    "a staircase up to the guildmaster's office.\n",
     .save_allowed = 1},
    {.key = "town of tenate - mages guild advanced study room",
     .zone = "town of tenate - inside mages guild",
     .title = "Town of Tenate - Mages Guild Advanced Study Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "west",
     .description = "Tables covered with books, scrolls and magical instruments stand ready for deep study and\n"
                    "research.\n"},
    {.key = "town of tenate - mages guild artifact room",
     .zone = "town of tenate - inside mages guild",
     .title = "Town of Tenate - Mages Guild Artifact Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "east",
     .description = "Display cases of rare artifacts stand behind magical wards. In the centre an enchanted\n"
                    "glass case holds a floating, rotating magical block etched with pulsing runes.\n"},
    {.key = "town of tenate - mages guild fourth floor hallway",
     .zone = "town of tenate - inside mages guild",
     .title = "Town of Tenate - Mages Guild Fourth Floor Hallway",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs, office",
     .registered = "downstairs, east",
     .description = "Portraits of past guildmasters and great magical events line the hallway, and a grand door\n"
                    "at the end opens to the guildmaster's office.\n"},
    {.key = "town of tenate - mages guild guildmaster office",
     .zone = "town of tenate - inside mages guild",
     .title = "Town of Tenate - Mages Guild Guildmaster Office",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "west",
     .description = "A well-appointed office with a desk of ledgers and magical artifacts and shelves of\n"
                    "advanced magical theory and arcane history.\n",
     .special = guild_office_hint,
     .fixtures = {guild_office_hour}},
}};

// Hands the table over at start-up. Nothing here names region again, so its effect comes from
// being constructed: dropping it as unused would leave these twelve rooms unknown to the rest of
// the game. The constexpr rows are ready before a constructor can read them, whatever order the
// files start up in. Both names sit in an unnamed namespace, so the other room files can use the
// same two without a clash. The array size goes with the list: a thirteenth row would not compile,
// while taking one out without lowering the 12 would leave a blank row at the end.
const RoomRegion region{rows};

}  // namespace
