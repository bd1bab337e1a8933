// The rogues guild hideout beneath the river warehouse: hallway, common, training and jobs rooms, lab and guildmaster.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

constexpr std::array<RoomRow, 8> rows{{
    {.key = "town of orlan - rogues guild hideout",
     .zone = "town of orlan - inside warehouse",
     .title = "Town of Orlan - Rogues Guild Hideout",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "door, downstairs",
     .registered = "south, north",
     .description = "A clandestine, torch-lit room hidden from the townsfolk, smelling of smoke, aged wood,\n"
                    "leather and metal. A sturdy table with chairs is strewn with maps, ledgers and trinkets,\n"
                    "and a staircase leads down deeper into the hideout.\n"},
    {.key = "town of orlan - rogues guild hallway",
     .zone = "town of orlan - inside rogues guild",
     .title = "Town of Orlan - Rogues Guild Hallway",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "training room, common room, jobs room, guildmaster quarters, upstairs",
     .registered = "southeast, southwest, northeast, northwest, south",
     .description = "A dim corridor lined with sturdy wooden doors. To the left lies the training room and to\n"
                    "the right the common room; further down are the jobs room and the guildmaster's quarters.\n"
                    "A staircase leads back up to the hideout.\n",
     .state = guild_quarters_off,
     .save_allowed = 1},
    {.key = "town of orlan - rogues guild common room",
     .zone = "town of orlan - inside rogues guild",
     .title = "Town of Orlan - Rogues Guild Common Room",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "hallway",
     .registered = "northwest",
     .description = "A torch-lit room with comfortable chairs and tables, a small bar serving drinks and a\n"
                    "crackling fireplace. Members of the guild swap stories of their exploits.\n",
     .hints_always =
         "{e:Note: This is a safe area where you can rest and }{y:save}{e: your progress.\n}{e:Its rough, but you can }{y:sleep}{e: here.\n}",
     .state = guild_quarters_on,
     .save_allowed = 2},
    {.key = "town of orlan - rogues guild training room",
     .zone = "town of orlan - inside rogues guild",
     .title = "Town of Orlan - Rogues Guild Training Room",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "hallway, door",
     .registered = "northeast, west",
     .description = "Training dummies and targets for stealth, agility and combat fill the room, and members of\n"
                    "the guild practise their skills. A blackened door on the far wall leads to the guild's\n"
                    "alchemy lab. An {a:alchemist} assistant stands outside the door.\n",
     .hints_always = "{e:Try the command }{y:talk to alchemist}{e: to interact with the assistant.\n}",
     .state = alchemy_next_door,
     .special = alchemist_here},
    {.key = "town of orlan - rogues guild alchemy lab",
     .zone = "town of orlan - inside rogues guild",
     .title = "Town of Orlan - Rogues Guild Alchemy Lab",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "training room",
     .registered = "east",
     .description = "The lab smells of herbs and chemicals, and smoke curls from a small brazier. Shelves are\n"
                    "stocked with ingredients, potions and alchemical tools, a table is covered with\n"
                    "concoctions, and members measure and mix with care.\n",
     .hints_always = "{e:Try the command }{y:use oven}{e:, or }{y:use mortar}{e:, or }{y:use cauldron}{e:.\n}",
     .state = alchemy_station_18},
    {.key = "town of orlan - rogues guild jobs room",
     .zone = "town of orlan - inside rogues guild",
     .title = "Town of Orlan - Rogues Guild Jobs Room",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "hallway",
     .registered = "southwest",
     .description = "A large bulletin board covered with job postings and contracts fills one wall, and members\n"
                    "of the guild review them and make their plans.\n"},
    {.key = "town of orlan - rogues guild guildmaster room",
     .zone = "town of orlan - inside rogues guild",
     .title = "Town of Orlan - Rogues Guild Guildmaster Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway, meeting room",
     .registered = "southeast, west",
     .description = "The guildmaster's quarters. A large desk covered with documents, maps and trinkets stands\n"
                    "here with a chair behind it, and a polished, carved chest sits in a corner. A door behind\n"
                    "the desk leads to a private meeting room. ",
     .special = guildmaster_by_the_hour,
     .day = {9, 21},
     .day_text =
         "{lb:Galak} the guildmaster \nis sitting at his desk, reviewing documents and planning the guild's next moves.\n",
     .night_text = "The guildmaster is \nnot here, he must be resting.\n"},
    {.key = "town of orlan - guildmaster meeting room",
     .zone = "town of orlan - inside rogues guild",
     .title = "Town of Orlan - Guildmaster Meeting Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "guildmaster room",
     .registered = "east",
     .description = "A private room with a large table and comfortable chairs, where members discuss important\n"
                    "matters under the guildmaster's guidance.\n"},
}};

// Nothing else here names this object, so its constructor does the work, when the program sets up
// its globals. The rows are constexpr with static storage: they are complete before that and last
// as long as the program, which the row pointers handed out by find_room can rely on. The keys are
// matched as exact text by the hooks' tables and by the tests, so a renamed room must be renamed
// there too. A new row raises the test's total of 155 rooms, and the reachability test expects an
// exit row that leads to it.
const RoomRegion region{rows};

}  // namespace
