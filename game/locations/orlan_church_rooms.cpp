// Church street, Beena lane, the church plaza, the church of Orlan with its catacombs, and the cemetery.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

// Sets out fourteen places, from the street through the plaza into the church and down to its
// catacombs, as constant rows for one RoomRegion. Most are plain text and exits, but some hang
// behaviour on the row through function pointers for describing, state, fixtures or a special. The
// seven open-air places have inside set to 1 and the seven within the church have 2. The rooms of
// the zone "town of orlan - inside church" all set holy_place, as does the plaza outside, while
// the streets and the cemetery leave it at its default.
constexpr std::array<RoomRow, 14> rows{{
    {.key = "town of orlan - church street south end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Church Street South End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, north, east",
     .description =
         "The quiet southern end of Church Street, among modest homes, cottages and gardens.\n"
         "Birdsong mingles with the hum of the town. Halo Bend lies to the southwest, and the street\n"
         "goes on to the north.\n"},
    {.key = "town of orlan - church street park",
     .zone = "town of orlan",
     .title = "Town of Orlan - Church Street Park",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west",
     .description =
         "A small green park of paths, benches, flowerbeds and a pond. At its edge stands a\n"
         "weathered, overgrown house that looks long abandoned.\n"},
    {.key = "town of orlan - church street south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Church Street South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "south, north, east",
     .description =
         "A residential street of homes and gardens. The south end of the street lies to the south\n"
         "and the street goes on to the north, while a quiet lane leads off to the east.\n"},
    {.key = "town of orlan - beena lane",
     .zone = "town of orlan",
     .title = "Town of Orlan - Beena Lane",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east",
     .description =
         "A quiet residential lane of cottages and gardens. Church Street lies to the west, and the\n"
         "lane goes on to the east.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - church street north",
     .zone = "town of orlan",
     .title = "Town of Orlan - Church Street North",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, west, south",
     .description =
         "A residential street of homes and gardens. Church Street South lies to the south, and the\n"
         "street goes on to the north.\n"},
    {.key = "town of orlan - church plaza",
     .zone = "town of orlan",
     .title = "Town of Orlan - Church Plaza",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "south, west, church",
     .description =
         "A cobbled open space with benches and flowerbeds before the grand church. Church Street\n"
         "North lies to the south, and a path leads west to the cemetery.\n",
     .save_allowed = 1,
     .holy_place = 1},
    {.key = "town of orlan - inside church",
     .zone = "town of orlan - inside church",
     .title = "Town of Orlan - Inside Church",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, iron door, oak door",
     .registered = "outside, northwest, northeast",
     .description =
         "A candle-lit hall filled with the scent of incense. Light falls through stained glass onto\n"
         "rows of pews and a raised altar. At the back an iron door leads off in the northwest and\n"
         "an oak door in the northeast.\n",
     .fixtures = {leave_hiding_in_crowd},
     .holy_place = 2},
    {.key = "town of orlan - church catacombs",
     .zone = "town of orlan - inside church",
     .title = "Town of Orlan - Church Catacombs",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "upstairs, passage",
     .registered = "southeast, north",
     .description =
         "A cool, dimly lit underground chamber of tombs and crypts carved with old inscriptions,\n"
         "where water drips from the ceiling. A staircase leads up to an iron door, and a passage\n"
         "leads off to a dark corridor.\n",
     .holy_place = 1},
    {.key = "town of orlan - catacombs dark corridor",
     .zone = "town of orlan - inside church",
     .title = "Town of Orlan - Catacombs Dark Corridor",
     .inside = 2,
     .flags = "yyyn-",
     .exits = "catacombs, door",
     .registered = "-",
     .no_exits_line = true,
     .describe = dark_corridor_view,
     .holy_place = 1,
     .dark_form = DarkForm::no_light_test},
    {.key = "town of orlan - church hallway",
     .zone = "town of orlan - inside church",
     .title = "Town of Orlan - Church Hallway",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "oak door, pine door, polished door, spiral stairs",
     .registered = "southwest, east, southeast, northwest",
     .description =
         "A candle-lit passage with a pine door on the left and a polished door on the right. An\n"
         "archway opens onto a spiral staircase that leads up to the bell tower.\n",
     .state = guild_quarters_off,
     .save_allowed = 1,
     .holy_place = 1},
    {.key = "town of orlan - church priest quarters",
     .zone = "town of orlan - inside church",
     .title = "Town of Orlan - Church Priest Quarters",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "west",
     .description =
         "The modest living quarters of the clergy, with beds, writing desks and a small altar.\n",
     .hints_always = "{e:You can }{y:save}{e: or }{y:sleep}{e: here.\n}",
     .state = guild_quarters_on,
     .fixtures = {leave_hiding_in_crowd},
     .save_allowed = 2,
     .holy_place = 2},
    {.key = "town of orlan - cleric guildmaster quarters",
     .zone = "town of orlan - inside church",
     .title = "Town of Orlan - Cleric Guildmaster Quarters",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .registered = "northwest",
     .description =
         "A spacious, well-appointed chamber with a large bed, a writing desk and a small altar.\n",
     .special = guildmaster_by_the_hour,
     .day = {9, 20},
     .day_text =
         "Clerics come here for guidance and the matters of the guild, and {lb:Lara} the guildmaster is\n"
         "present and available.\n",
     .night_text = "The office is quiet at this hour, the guildmaster is away on church duties or resting.\n",
     .fixtures = {leave_hiding_in_crowd},
     .holy_place = 2},
    {.key = "town of orlan - church bell tower",
     .zone = "town of orlan - inside church",
     .title = "Town of Orlan - Church Bell Tower",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "spiral stairs",
     .registered = "southeast",
     .description =
         "A high chamber that holds the great bell, with large windows looking out over the town,\n"
         "its streets and the harbour.\n",
     .holy_place = 1},
    {.key = "town of orlan - cemetery",
     .zone = "town of orlan",
     .title = "Town of Orlan - Cemetery",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east",
     .description =
         "Rows of weathered tombstones and monuments stand among the grass, and birdsong and the\n"
         "rustle of leaves are the only sounds. A path leads east back to the church plaza.\n",
     .describe = cemetery_night_rolls,
     .day = {6, 22},
     .day_text = "The sun lights the tombstones and monuments.\n",
     .night_text = "Moonlight and starlight give the graves an eerie glow and cast long shadows between them.\n"},
}};

// Takes the whole table at once, so a new room needs only a row and a larger array size, with no
// further call here. Its hooks are plain function addresses, which are constant expressions and so
// do not stop rows from being constexpr.
const RoomRegion region{rows};

}  // namespace
