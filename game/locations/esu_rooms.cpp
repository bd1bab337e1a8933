// The Esu trading post: its walls, courtyard, inn, traders guild, smithy, store, stables and the cemetery outside.
#include <array>

#include "locations/fixtures.h"
#include "locations/road_hooks.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"

namespace {

// Each row describes one place of the post, and members a row leaves out keep their defaults.
// Where .registered is given it has as many entries as .exits but uses other words: the inn's
// first floor shows "stairs down, stairs up, door" and registers "southeast, north, east", so edit
// both lists together. Key and title are separate texts: "inside blacksmiths" goes with the title
// "Inside Blacksmith", so neither can be derived from the other. The east gate's description ends
// in a space instead of a line break because day_text or night_text carries on the same printed
// line.
constexpr std::array<RoomRow, 22> rows{{
    {.key = "esu trading post - esu cemetry",
     .zone = "esu trading post - outskirts",
     .title = "Esu Trading Post - Esu Cemetry",
     .inside = 1,
     .flags = "ynnn-",
     .exits = "southeast, mausoleum",
     .registered = "southeast, northwest",
     .description = "A quiet cemetery lies just outside the walls of Esu, its grass kept short and its\n"
                    "headstones upright and clean. Fresh flowers rest on a few of the graves. A dirt path winds\n"
                    "southeast towards the walls of the trading post, and a smaller path leads to a squat stone\n"
                    "mausoleum at the cemetery's edge.\n"},
    {.key = "esu trading post - inside mausoleum",
     .zone = "esu trading post - inside mausoleum",
     .title = "Esu Trading Post - Inside Mausoleum",
     .inside = 2,
     .flags = "yynn-",
     .exits = "outside",
     .description = "A dim stone chamber, cool and still. Faded carvings of robed figures run along the walls,\n"
                    "and a single narrow window high up lets in a thin shaft of grey light. In the centre of\n"
                    "the floor stands a heavy stone sarcophagus, its lid carved with the likeness of a sleeping\n"
                    "knight.\n",
     .describe = sarcophagus_line,
     .dark_form = DarkForm::no_light_test,
     .exits_for = mausoleum_exits},
    {.key = "esu trading post - northwest outside esu",
     .zone = "esu trading post - outskirts",
     .title = "Esu Trading Post - Northwest Outside Esu",
     .flags = "ynnn-",
     .exits = "northeast, southwest, northwest",
     .description = "Rugged land stretches out beyond the walls of Esu, rough with stones and tufts of hardy\n"
                    "grass. The ring of a hammer on an anvil carries over the wall from the blacksmith's forge.\n"
                    "Paths run east towards the north gate and southwest towards the west gate, and a\n"
                    "travellers' cart creaks along one of them.\n"},
    {.key = "esu trading post - southwest outside esu",
     .zone = "esu trading post - outskirts",
     .title = "Esu Trading Post - Southwest Outside Esu",
     .flags = "ynnn-",
     .exits = "southeast, northwest",
     .description = "Packed dirt and patchy grass run along the foot of the wall here. The ashes of old\n"
                    "campfires mark where travellers have spent the night before the gates opened. A trail\n"
                    "leads east to the south gate, and another northwest to the west gate.\n"},
    {.key = "esu trading post - western wall",
     .zone = "esu trading post",
     .title = "Esu Trading Post - Western Wall",
     .inside = 1,
     .flags = "ynnn-",
     .exits = "east, blacksmiths, gate",
     .registered = "east, blacksmiths, west",
     .arrivals = {{forced_out_step}},
     .description = "Just inside the west gate of Esu, the stone wall rises high behind you. A small\n"
                    "blacksmith's shop stands against the wall to the west, the glow of its forge showing\n"
                    "through the open door. In the middle of the post the great stone tower rises above every\n"
                    "roof. A few benches line the wall by the gate, and a sign points east to the courtyard.\n",
     .always = {Person::blacksmith},
     .save_allowed = 1},
    {.key = "esu trading post - inside blacksmiths",
     .zone = "esu trading post",
     .title = "Esu Trading Post - Inside Blacksmith",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door, outside",
     .registered = "east, outside",
     .description = "The forge room is hot and smoky, lit red by the coals. A burly {y:blacksmith} hammers at a\n"
                    "glowing blade, sending sparks across the stone floor. Tongs, hammers and half-finished\n"
                    "blades hang on the walls, and a sturdy wooden door at the back leads to a crafting room.\n",
     .hints_always = "{e:Try }{y:talk to blacksmith}{e: or }{y:buy items}{e:.}\n",
     .always = {Person::blacksmith}},
    {.key = "esu trading post - blacksmiths workshop",
     .zone = "esu trading post",
     .title = "Esu Trading Post - Blacksmiths Workshop",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door",
     .registered = "west",
     .description = "A quieter room behind the forge, smelling of oil and iron. Workbenches are crowded with\n"
                    "tools, bundles of leather and bars of metal, and a heavy anvil stands in the middle. A\n"
                    "door leads back to the forge room.\n"},
    {.key = "esu trading post - northern wall",
     .zone = "esu trading post",
     .title = "Esu Trading Post - Northern Wall",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "south, inn, gate",
     .registered = "south, inn, north",
     .arrivals = {{forced_out_step}},
     .description = "Just inside the north gate, a large three-storey inn stands against the wall, its painted\n"
                    "sign swinging and creaking in the wind. A few trees grow in front of it, shading a pair of\n"
                    "wooden tables. To the south the stone tower rises over the courtyard.\n",
     .save_allowed = 1},
    {.key = "esu trading post - inside inn",
     .zone = "esu trading post - inside inn",
     .title = "Esu Trading Post - Inside Inn",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, stairs up",
     .registered = "outside, northwest",
     .description = "A large common room full of oak tables and the smell of ale and roasting meat. A long bar\n"
                    "runs along the north end, where a middle-aged {y:barman} serves drinks. On the east side\n"
                    "wide stairs lead up beside a desk, and a {y:young woman} behind it keeps the guest book.\n",
     .hints_always = "{e:Try }{y:buy items}{e: or }{y:rent a room}{e:.}\n",
     .save_allowed = 2},
    {.key = "esu trading post - inn first floor",
     .zone = "esu trading post - inside inn",
     .title = "Esu Trading Post - Inn First Floor",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "stairs down, stairs up, door",
     .registered = "southeast, north, east",
     .description = "A hallway with a worn runner on the floor and plain doors to the guest rooms on either\n"
                    "side. Stairs lead down on the south side, and another flight climbs between the doors to\n"
                    "the floor above.\n"},
    {.key = "esu trading post - inn second floor",
     .zone = "esu trading post - inside inn",
     .title = "Esu Trading Post - Inn Second Floor",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "stairs down, door",
     .registered = "south, east",
     .description = "The hallway of the top floor is better kept than the one below. The bedroom doors are\n"
                    "sturdier, set further apart, and the floorboards are polished.\n",
     .fixtures = {mention_clock}},
    {.key = "esu trading post - inn poor room",
     .zone = "esu trading post - inside inn",
     .title = "Esu Trading Post - Inn Poor Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door",
     .registered = "west",
     .description = "A small, sparse bedroom with a narrow bed of straw and a thin blanket. A chipped jug\n"
                    "stands on the floor beneath a small window.\n"},
    {.key = "esu trading post - inn normal room",
     .zone = "esu trading post - inside inn",
     .title = "Esu Trading Post - Inn Normal Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door",
     .registered = "west",
     .description = "A spacious, comfortable bedroom with a soft bed, a washstand and a chest at its foot. Warm\n"
                    "rugs cover the floor and the window looks out over the courtyard.\n"},
    {.key = "esu trading post - southern wall",
     .zone = "esu trading post",
     .title = "Esu Trading Post - Southern Wall",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, store, traders, gate",
     .registered = "north, store, traders, south",
     .arrivals = {{forced_out_step}},
     .description = "Just inside the south gate, the three-storey traders guild stands tall against the\n"
                    "southern wall. A small one-storey general store leans on its side, its shutters propped\n"
                    "open. Guards watch the gate, and to the north the tower rises over the rooftops.\n"},
    {.key = "esu trading post - inside traders guild",
     .zone = "esu trading post - inside traders",
     .title = "Esu Trading Post - Traders Guild",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, stairs up, door",
     .registered = "outside, northeast, east",
     .description = "A busy hall with shelves of goods in crates and sacks. Clerks work behind a large counter,\n"
                    "weighing and writing. A wooden door leads outside, a brass-banded door leads deeper into\n"
                    "the guild, and a staircase climbs to the floor above.\n"},
    {.key = "esu trading post - traders guild storage room",
     .zone = "esu trading post - inside traders",
     .title = "Esu Trading Post - Traders Guild Storage Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door",
     .registered = "west",
     .description = "Boxes, barrels and sacks are stacked high on shelves and on the floor, each marked with a\n"
                    "trader's sign. The door you came in by is the only way out.\n"},
    {.key = "esu trading post - traders guild 1st floor",
     .zone = "esu trading post - inside traders",
     .title = "Esu Trading Post - Traders Guild First Floor",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "stairs down, door",
     .registered = "southwest, east",
     .description = "A hall of desks covered in ledgers and maps. Framed contracts hang on the walls beside the\n"
                    "names of the guild's best traders. A door leads to a private office, and the stairs lead\n"
                    "back down.\n"},
    {.key = "esu trading post - traders guild office",
     .zone = "esu trading post - inside traders",
     .title = "Esu Trading Post - Traders Guild Office",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door",
     .registered = "west",
     .description = "A large oak desk fills much of the office, and a bookshelf behind it is packed with trade\n"
                    "records. On the wall hangs a {b:map} of the region's trade routes. A senior office\n"
                    "{a:clerk} sits at the desk, handing out contracts to traders.\n",
     .hints_always = "{e:Try }{y:talk to clerk}{e:.}\n",
     .always = {Person::trader_clerk}},
    {.key = "esu trading post - inside general store",
     .zone = "esu trading post",
     .title = "Esu Trading Post - Inside General Store",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description = "A cosy, well-stocked shop with shelves of rope, lamps, sacks and tools. A friendly\n"
                    "{a:shopkeeper} waits behind the counter.\n",
     .hints_always = "{e:Try }{y:buy items}{e:.}\n",
     .always = {Person::general_store_assistant}},
    {.key = "esu trading post - east gate",
     .zone = "esu trading post",
     .title = "Esu Trading Post - East Gate",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, stables, gate",
     .registered = "west, stables, east",
     .description = "Large stables stand against the wall by the east gate, and the smell of hay and horses\n"
                    "fills the air. The gate itself is barred with thick steel beams and looks locked. To the\n"
                    "west the tower rises over the courtyard. ",
     .day = {7, 23},
     .day_text = "Beyond the gate you can hear the saws and shouts\n"
                 "of a lumber mill at work.\n",
     .night_text = "An owl calls from somewhere beyond the wall, and\n"
                   "the guards' lanterns glow by the closed gate.\n"},
    {.key = "esu trading post - inside stables",
     .zone = "esu trading post",
     .title = "Esu Trading Post - Inside Stables",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "outside",
     .description = "A long aisle runs between rows of stalls, where horses shift and snort. Stablehands carry\n"
                    "buckets and forks of hay, and a water trough stands by the door.\n",
     .fixtures = {mention_stable_map, mention_stable_notice}},
    {.key = "esu trading post - central courtyard",
     .zone = "esu trading post",
     .title = "Esu Trading Post - Central Courtyard",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, south, west",
     .description = "The heart of the trading post: a wide paved courtyard around the four-storey stone tower.\n"
                    "Paths lead to all four gates, and a small well stands near the tower's foot, its rope worn\n"
                    "smooth by many hands.\n"},
}};

// Handing the array over here is the only use this file makes of it, so a new room needs just a
// new row and a higher count than 22 in the array type. One row too many does not compile, but a
// removed row with the count unchanged leaves a blank row at the end. Initialisers must follow the
// member order of RoomRow, which is why .registered comes after .exits and .fixtures after the
// texts. Neighbouring string literals are joined with nothing between them, so each printed line
// needs its own \n and a missing comma between members is an error.
const RoomRegion region{rows};

}  // namespace
