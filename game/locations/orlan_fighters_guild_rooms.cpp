// Smiths junction, the Orlan blacksmith, Shield square and the fighters guild.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

// Describes eleven rooms from Smiths junction to the fighters guild, whose seven inner rooms share
// a zone and give a registered list matching exits entry by entry. Its directions mirror each
// other: the training area's "door" is southwest and the bunks' is northeast, so both ends must
// change together. The bunks name guild_quarters_on and the training area, their one neighbour,
// guild_quarters_off; another way out of the bunks would lead past that second hook. The office
// description ends in a space, not a line break, so day_text and night_text are worded to carry on
// its sentence line.
constexpr std::array<RoomRow, 11> rows{{
    {.key = "town of orlan - smiths junction",
     .zone = "town of orlan",
     .title = "Town of Orlan - Smiths Junction",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, west, south",
     .description = "A busy crossing that serves craftsmen and warriors alike, ringing with hammered metal and\n"
                    "clanging swords while gulls call from the docks. Ophia street southwest lies to the\n"
                    "northeast, the blacksmith's forge glows to the west, and the fighters guild lies to the\n"
                    "south.\n"},
    {.key = "town of orlan - blacksmiths",
     .zone = "town of orlan",
     .title = "Town of Orlan - Blacksmiths",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "blacksmiths, east",
     .description = "You stand outside the blacksmith's forge, a sturdy building of stone and timber. The smell\n"
                    "of burning coal and hot metal hangs in the air and hammering rings from within. The large\n"
                    "wooden doors stand open, and a sign with a hammer and anvil hangs above the entrance.\n"
                    "Smiths junction lies to the east.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - blacksmith interior",
     .zone = "town of orlan",
     .title = "Town of Orlan - Blacksmith Interior",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside",
     .description = "Inside the forge, lit by its fiery glow, anvils and workbenches stand where the blacksmith\n"
                    "shapes weapons, armour and tools, and shelves hold his materials. It is warm and busy, and\n"
                    "the forge's large wooden doors stand open.\n",
     .hints_always = "{e:You can only }{y:repair <item>}{e: here.\n}",
     .special = blacksmith_here},
    {.key = "town of orlan - shield square",
     .zone = "town of orlan",
     .title = "Town of Orlan - Shield Square",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, guild",
     .description = "An open plaza before the fighters guild, ringing with the sounds of warriors training and\n"
                    "sparring. At its centre stands a large statue of a warrior holding a shield and a sword\n"
                    "aloft. Smiths junction lies to the north, and the guild's large wooden doors stand before\n"
                    "you.\n"},
    {.key = "town of orlan - fighters guild welcome room",
     .zone = "town of orlan - inside fighters guild",
     .title = "Town of Orlan - Fighters Guild Welcome Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, upstairs, training area",
     .registered = "outside, north, west",
     .description = "A spacious chamber smelling of leather and polished wood, lit by candles and a large\n"
                    "chandelier, with training equipment all around. A grand staircase leads to the upper\n"
                    "floors and an archway at the back to further training areas. The air is focused and\n"
                    "disciplined.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - fighters guild training area",
     .zone = "town of orlan - inside fighters guild",
     .title = "Town of Orlan - Fighters Guild Training Area",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "welcome room, equipment room, door",
     .registered = "east, northwest, southwest",
     .description = "A spacious chamber lit by candles and a large window, full of training equipment, with\n"
                    "shelves of the weapons and armour used in training.\n",
     .state = guild_quarters_off,
     .fixtures = {leave_hiding_in_crowd},
     .save_allowed = 1},
    {.key = "town of orlan - fighters guild equipment room",
     .zone = "town of orlan - inside fighters guild",
     .title = "Town of Orlan - Fighters Guild Equipment Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "training area",
     .registered = "southeast",
     .description = "A spacious chamber lit by candles and a large window. Sturdy shelves hold weapons and\n"
                    "armour for the members' use, all organised and in good order.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - fighters guild bunks",
     .zone = "town of orlan - inside fighters guild",
     .title = "Town of Orlan - Fighters Guild Bunks",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "door",
     .registered = "northeast",
     .description = "A cosy chamber smelling of wood and fabric, lit by candles and a large window. Rows of\n"
                    "sturdy beds stand where members rest after training and combat, and it is peaceful here.\n",
     .hints_always = "{e:Its a rough sleep, but you can }{y:sleep}{e: or }{y:save}{e: here.\n}",
     .state = guild_quarters_on,
     .save_allowed = 2},
    {.key = "town of orlan - fighters guild upstairs hallway",
     .zone = "town of orlan - inside fighters guild",
     .title = "Town of Orlan - Fighters Guild Upstairs Hallway",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs, strategy room, guildmaster office",
     .registered = "south, west, east",
     .description = "A long, narrow corridor lined with doors to the guild's rooms. Framed maps and charts of\n"
                    "battle strategies and training regimens hang on the walls, and it is quiet and disciplined\n"
                    "here.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - fighters guild strategy room",
     .zone = "town of orlan - inside fighters guild",
     .title = "Town of Orlan - Fighters Guild Strategy Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "east",
     .description = "A spacious chamber with a large table covered in maps, charts and battle plans, and\n"
                    "shelves of tomes on tactics and training.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - fighters guild guildmasters office",
     .zone = "town of orlan - inside fighters guild",
     .title = "Town of Orlan - Fighters Guild Guildmasters Office",
     .inside = 2,
     .flags = "nnnn-",
     .exits = "hallway",
     .registered = "west",
     .description = "A spacious, well-appointed office with a large window, a polished wooden floor and stone\n"
                    "walls. A grand oak desk is cluttered with ledgers, quills and battle plans, a tall\n"
                    "bookshelf holds tomes on combat, and a chair waits for visitors. ",
     .special = guildmaster_by_the_hour,
     .day = {9, 20},
     .day_text = "{a:Sandus}, the fighters\n"
                 "guildmaster of Orlan, stands behind his grand oak desk leaning on both hands. He glances\n"
                 "at you and goes back to reading his reports.\n",
     .night_text = "The room is empty at this\n"
                   "time. The guildmaster may be back in the morning.\n",
     .fixtures = {leave_hiding_in_crowd}},
}};

// Hands all eleven rows over together, both the streets and the guild's inner rooms, so the zone
// text in a row and not the file decides which rooms belong together. The office's day pair of 9
// and 20 is narrower than the guild door's hours of 7 to 23 in orlan_exit_checks.cpp: at hour 8 or
// 22 the door admits players while the hour lies outside the pair, so night_text is needed and
// must read well for a visitor. Changing the door's hours does not move the pair, nor the other
// way round.
const RoomRegion region{rows};

}  // namespace
