// Smiths junction, the Orlan blacksmith, Shield square and the fighters guild.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

constexpr std::array<RoomRow, 11> rows{{
    {.key = "town of orlan - smiths junction",
     .zone = "town of orlan",
     .title = "Town of Orlan - Smiths Junction",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, west, south",
     .description =
         "A busy crossing that serves craftsmen and warriors. The sound of hammered metal and clanging swords, gulls\n"
         "from the docks. Ophia street southwest to the northeast, the blacksmith's forge with its fiery glow to the\n"
         "west, the fighters guild to the south.\n"},
    {.key = "town of orlan - blacksmiths",
     .zone = "town of orlan",
     .title = "Town of Orlan - Blacksmiths",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "blacksmiths, east",
     .description =
         "Outside the blacksmith's forge, a sturdy building of stone and timber. The smell of burning coal and hot\n"
         "metal. Hammering from within. The large wooden doors stand open. A sign with a hammer and anvil hangs above\n"
         "the entrance. Smiths junction to the east.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - blacksmith interior",
     .zone = "town of orlan",
     .title = "Town of Orlan - Blacksmith Interior",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside",
     .description =
         "Inside the forge, lit by its fiery glow. Anvils and workbenches where the blacksmith shapes weapons, armour\n"
         "and tools. Shelves of materials. Warm and industrious. The forge's large wooden doors stand open.\n",
     .hints_always = "{e:You can only }{y:repair <item>}{e: here.\n}",
     .special = blacksmith_here},
    {.key = "town of orlan - shield square",
     .zone = "town of orlan",
     .title = "Town of Orlan - Shield Square",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, guild",
     .description =
         "An open plaza before the fighters guild. The sound of warriors training and sparring. A large statue at its\n"
         "centre of a warrior holding shield and sword aloft. Smiths junction to the north. The guild's large wooden\n"
         "doors before you.\n"},
    {.key = "town of orlan - fighters guild welcome room",
     .zone = "town of orlan - inside fighters guild",
     .title = "Town of Orlan - Fighters Guild Welcome Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, upstairs, training area",
     .registered = "outside, north, west",
     .description =
         "A spacious chamber smelling of leather and polished wood, lit by candles and a large chandelier. Training\n"
         "equipment throughout. A grand staircase to the upper floors. An archway at the back to further training areas.\n"
         "Focused and disciplined.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - fighters guild training area",
     .zone = "town of orlan - inside fighters guild",
     .title = "Town of Orlan - Fighters Guild Training Area",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "welcome room, equipment room, door",
     .registered = "east, northwest, southwest",
     .description =
         "A spacious chamber lit by candles and a large window. Training equipment. Shelves of weapons and armour used\n"
         "in training.\n",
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
     .description =
         "A spacious chamber lit by candles and a large window. Sturdy shelves of weapons and armour for the members'\n"
         "use. Organised and efficient.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - fighters guild bunks",
     .zone = "town of orlan - inside fighters guild",
     .title = "Town of Orlan - Fighters Guild Bunks",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "door",
     .registered = "northeast",
     .description =
         "A cosy chamber smelling of wood and fabric, lit by candles and a large window. Rows of sturdy beds where\n"
         "members rest after training and combat. Peaceful.\n",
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
     .description =
         "A long, narrow corridor lined with doors to the guild's rooms. Framed maps and charts of battle strategies and\n"
         "training regimens. Quiet and disciplined.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - fighters guild strategy room",
     .zone = "town of orlan - inside fighters guild",
     .title = "Town of Orlan - Fighters Guild Strategy Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "east",
     .description =
         "A spacious chamber with a large table covered in maps, charts and battle plans. Shelves of tomes on tactics\n"
         "and training.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - fighters guild guildmasters office",
     .zone = "town of orlan - inside fighters guild",
     .title = "Town of Orlan - Fighters Guild Guildmasters Office",
     .inside = 2,
     .flags = "nnnn-",
     .exits = "hallway",
     .registered = "west",
     .description =
         "A spacious, well-appointed office with a large window, a polished wooden floor and stone walls. A grand oak\n"
         "desk is cluttered with ledgers, quills and battle plans, a tall bookshelf holds tomes on combat, and a chair\n"
         "waits for visitors. ",
     .special = guildmaster_by_the_hour,
     .day = {9, 20},
     .day_text = "{a:Sandus}, the fighters guildmaster of Orlan, stands behind his grand oak desk leaning on both hands.\nHe glances at you and goes back to reading his reports.\n",
     .night_text = "The room is empty at this time.\nThe guildmaster may be back in the morning.\n",
     .fixtures = {leave_hiding_in_crowd}},
}};

const RoomRegion region{rows};

}  // namespace
