// The alchemist of Tenate with its workshop, the church and its rooms, Amber Lane and the castle approach.
#include <array>

#include "locations/room_model.h"
#include "locations/tenate_hooks.h"

namespace {

// Describes the alchemist's shop, the church, Amber Lane and the castle approach as constant data,
// which the region object at the end takes whole. The church interior has its own zone, while the
// rooms around it share the town's. Where registered is given, it pairs by position with exits:
// the hallway's "door, office, prayer room" stands beside "southwest, east, north", so office is
// east, and the office answers with west. Edit both lists together. Street rooms pair inside 1
// with flags "ynyn-", enclosed ones 2 with "ynnn-". Designated fields must follow RoomRow's
// declaration order, and a row beyond the eleventh needs a larger array size.
constexpr std::array<RoomRow, 11> rows{{
    {.key = "town of tenate - opulent court",
     .zone = "town of tenate",
     .title = "Town of Tenate - Opulent Court",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, southwest, alchemist shop",
     .description =
         "You stand outside a quaint alchemist shop of stone and timber whose sign shows a mortar\n"
         "and pestle. Colourful bottles and jars fill its large windows, and the scent of herbs and\n"
         "potions hangs in the air.\n",
     .day = {9, 20},
     .day_text = "The shop is open, and the alchemist is ready to help.\n",
     .night_text = "The shop is closed, the lights dimmed and the door locked; the alchemist has gone home.\n"},
    {.key = "town of tenate - inside alchemist shop",
     .zone = "town of tenate",
     .title = "Town of Tenate - Inside Alchemist Shop",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, workshop",
     .description =
         "A cosy shop of shelves laden with bottles and jars. The shopkeeper, an elderly human,\n"
         "works at a large workbench in the middle of the room among tools, ingredients and\n"
         "half-finished potions.\n",
     .hints_always = "{y:talk to alchemist}{e: to interact with the assistant.}\n",
     .state = alchemist_shop_state,
     .special = tenate_alchemist_here,
     .day = {9, 20},
     .day_text = "The shop is busy with customers, and an {a:alchemist} assistant stands outside the door.\n",
     .night_text = "The shop is quiet, and the alchemist is tidying up.\n"},
    {.key = "town of tenate - alchemist shop workshop",
     .zone = "town of tenate",
     .title = "Town of Tenate - Alchemist Workshop",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door",
     .description = "Shelves of ingredients, bubbling cauldrons and alchemical tools fill the workshop.\n",
     .hints_always = "{e:Try the command }{y:use oven}{e:, or }{y:use mortar}{e:, or }{y:use cauldron}{e:.}\n",
     .state = alchemist_workshop_state,
     .day = {9, 20},
     .day_text = "The alchemist is measuring and mixing potions and remedies.\n",
     .night_text = "It is quiet, the tools put away and the workbench clean.\n"},
    {.key = "town of tenate - church",
     .zone = "town of tenate",
     .title = "Town of Tenate - Church",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, southeast, church",
     .description =
         "You stand before the grand entrance of the holy church of Tenate, a carved stone building\n"
         "with stained-glass windows, a place of worship and community.\n",
     .day = {9, 20},
     .day_text = "Congregants gather for services and prayers.\n",
     .night_text = "The church is closed, its doors locked, and the congregation has gone home.\n",
     .holy_place = 1},
    {.key = "town of tenate - inside church",
     .zone = "town of tenate - inside church",
     .title = "Town of Tenate - Inside Church",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "out, door",
     .registered = "out, northeast",
     .description =
         "Candlelight falls on religious artwork and stained glass. Rows of wooden pews face a grand\n"
         "altar, where a {lb:priest} stands ready to lead the services.\n",
     .day = {9, 20},
     .day_text = "Congregants gather for worship.\n",
     .night_text = "It is quiet, and the priest is tidying up.\n",
     .holy_place = 2},
    {.key = "town of tenate - church hallway",
     .zone = "town of tenate - inside church",
     .title = "Town of Tenate - Church Hallway",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door, office, prayer room",
     .registered = "southwest, east, north",
     .description =
         "A quiet hallway of wooden doors: to the south a door to the prayer room, to the north a\n"
         "door to the guildmaster's office.\n",
     .holy_place = 1},
    {.key = "town of tenate - church cleric guildmaster office",
     .zone = "town of tenate - inside church",
     .title = "Town of Tenate - Cleric Guildmaster Office",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "west",
     .description =
         "A modest office of religious artifacts, books and relics around a large wooden desk; the\n"
         "air smells of incense and old parchment.\n",
     .special = guild_office_hint,
     .fixtures = {guild_office_hour},
     .holy_place = 2},
    {.key = "town of tenate - church prayer room",
     .zone = "town of tenate - inside church",
     .title = "Town of Tenate - Church Prayer Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "south",
     .description =
         "Pews face a small altar lit by candles and stained-glass light, and prayers are whispered\n"
         "here.\n",
     .day = {9, 20},
     .day_text = "Congregants visit now and then.\n",
     .night_text = "It is quiet, but open to those seeking solitude.\n",
     .holy_place = 2},
    {.key = "town of tenate - amber lane",
     .zone = "town of tenate",
     .title = "Town of Tenate - Amber Lane",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southeast, northwest",
     .description =
         "A charming residential lane around a quaint fountain, with modest stone houses, colourful\n"
         "shutters and flower boxes; the smell of bread and wood smoke hangs in the air.\n",
     .day = {9, 20},
     .day_text = "Residents stroll by, gardeners tend their boxes and children play.\n",
     .night_text = "The lane is quiet and shadowed, lit by lanterns on the walls.\n",
     .fixtures = {amber_lane_rogue_notice}},
    {.key = "town of tenate - outside castle",
     .zone = "town of tenate",
     .title = "Town of Tenate - Outside Castle",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southeast, southwest, castle",
     .registered = "southeast, southwest, north",
     .description =
         "You stand before the gates of the lord's castle, which dominates the northern skyline of\n"
         "the town. Walls with battlements and turrets surround an iron-reinforced wooden gate,\n"
         "guards watch from the walls, and the sounds of the courtyards carry from within.\n",
     .day = {9, 20},
     .day_text = "Guards patrol, servants go about their work and residents come to visit the castle.\n",
     .night_text = "All is quiet and shadowed.\n"},
    {.key = "town of tenate - castle forecourt",
     .zone = "town of tenate",
     .title = "Town of Tenate - Castle Forecourt",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "south, castle interior",
     .registered = "south, north",
     .description =
         "A courtyard of large worn stone slabs inside high walls hung with banners of the lord's\n"
         "crest, watched by guards on the walls.\n",
     .day = {9, 20},
     .day_text = "Guards, servants and visitors cross the courtyard.\n",
     .night_text = "All is quiet and shadowed.\n"},
}};

// Built once at namespace scope, before any code here could call on it; nothing below refers to it
// by name, so its effect comes from its construction. The table has to stand above it, and being
// constexpr it is complete before any dynamic initialisation runs, with static storage that lasts
// for the whole program. The order in which this object and namespace-scope objects of other
// source files are constructed is not fixed by the language, so nothing should depend on these
// rooms coming before or after another region's.
const RoomRegion region{rows};

}  // namespace
