// The streets of Tenate: the south and east gates, the main street to the central square, the lanes between them.
#include <array>

#include "crime/crime.h"
#include "locations/fixtures.h"
#include "locations/room_model.h"
#include "locations/tenate_hooks.h"
#include "world/guards.h"
#include "world/trade_state.h"

namespace {

// Exits and registered can differ. At the south gate the word gate in exits stands where
// registered has south, and at the east gate where it has east; Troy Street East End lists
// northeast in exits but not in registered. Rows without registered give just the one list. Fox
// Lane Corner sets no_exits_line and names fox_lane_corner_exits as its last fixture, after the
// hatch notice and the alleyway roll, so treat flag, hook and position as one unit. The two gates
// alone carry a jurisdiction and respawn_index, Central Square alone has by_day, and Fear Corner
// alone sets save_allowed.
constexpr std::array<RoomRow, 21> rows{{
    {.key = "town of tenate - south gate",
     .zone = "town of tenate",
     .title = "Town of Tenate - South Gate",
     .inside = 1,
     .flags = "ynnn-",
     .respawn_index = 4,
     .jurisdiction = "town of tenate",
     .exits = "north, gate",
     .registered = "north, south",
     .description = "You stand in the wide stone passage beneath the southern gatehouse of Tenate. Thick\n"
                    "granite walls, worn smooth by centuries of weather and passing hands, rise on both sides,\n"
                    "and overhead hang the timbers, chains and counterweights of the great portcullis. Torches\n"
                    "burn in iron brackets, and {lb:guards} in mail and tabards stand with their spears among\n"
                    "merchants, travellers and carts. The commerce of the town lies just ahead to the north.\n",
     .day = {9, 20},
     .day_text = "Carts roll north into the town, and merchants call greetings to the guards as they pass.\n",
     .night_text = "The great portcullis is lowered, the torches burn low, and a handful of guards keep watch\n"
                   "in the empty tunnel.\n",
     .fixtures = {show_passenger_caravan, mention_caravan_sign, leave_hiding_in_crowd}},
    {.key = "town of tenate - south street",
     .zone = "town of tenate",
     .title = "Town of Tenate - South Street",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south, store",
     .description = "The main street of Tenate runs north between stone buildings hung with signs and banners.\n"
                    "Carts laden with ore, timber and barrels of ale rumble past, apprentices hurry on errands,\n"
                    "and guards patrol in pairs. A {b:signpost} points northwest, the word 'Inn' carved into it\n"
                    "and painted blue.\n",
     .day = {9, 20},
     .day_text = "Merchants call from their open doorways, and a clothes store stands prominently by the\n"
                 "street with its fabrics on racks outside.\n",
     .night_text = "The street lies quiet under the torchlight, the shops are shuttered, and only a few\n"
                   "couriers and guards pass by.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of tenate - lower market row",
     .zone = "town of tenate",
     .title = "Town of Tenate - Lower Market Row",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, west, south, store",
     .description = "The street widens here into a thoroughfare of open-fronted shops and stalls. Tanners,\n"
                    "dyers and potters work at their trades, porters push handcarts through the press, and\n"
                    "buildings of two and three storeys lean over the cobbles.\n",
     .day = {9, 20},
     .day_text = "Crowds throng the row, and the rhythm of hammers and looms carries over the voices.\n",
     .night_text = "The stalls are folded away and the shutters closed; lanterns glow in a few upper windows.\n"},
    {.key = "town of tenate - main bridge area",
     .zone = "town of tenate",
     .title = "Town of Tenate - Main Bridge Area",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, northeast, west, southeast, south",
     .description = "A wide stone bridge arches over the river that winds through the town. Low parapets line\n"
                    "its sides, boats drift on the water below, and from its crown you can see the gardens\n"
                    "along the banks.\n",
     .day = {9, 20},
     .day_text = "Merchants, carts and strolling townsfolk cross in both directions.\n",
     .night_text = "Lantern light shimmers on the river below, and an occasional night watchman crosses the\n"
                   "bridge.\n"},
    {.key = "town of tenate - craftsman lane",
     .zone = "town of tenate",
     .title = "Town of Tenate - Craftsman Lane",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, west, east, south, shop",
     .description = "A narrower lane of workshops winds away from the bridge. Armourers, jewellers setting gems\n"
                    "and coopers ply their trades side by side, and the smoke of the forges hangs over the hiss\n"
                    "of quenching steel.\n",
     .day = {9, 20},
     .day_text = "Hammers ring on anvils and bellows roar in every open doorway.\n",
     .night_text = "The lane is dark and silent, the forges banked and the doors bolted.\n"},
    {.key = "town of tenate - square approach",
     .zone = "town of tenate",
     .title = "Town of Tenate - Square Approach",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south, store",
     .description = "A broad street leads north to the central square between the offices of guilds and\n"
                    "merchants, with benches and planters along its sides. On the left stands a small pet store\n"
                    "under a sign reading 'The Happy Home Pet Shop.'\n",
     .day = {9, 20},
     .day_text = "Crowds stream past towards the square.\n",
     .night_text = "The shops are shuttered, a night watchman walks his round, and the fountains splash in the\n"
                   "distance.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of tenate - central square",
     .zone = "town of tenate",
     .title = "Town of Tenate - Central Square",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south, east, west",
     .description = "The flagstone square of Tenate is ringed by the guild hall, the armoury, the tanner's\n"
                    "exchange and the arched entrance of the market hall. A tall fountain carved with leaping\n"
                    "fish rises in its middle, and pack mules and merchant stalls crowd its edges.\n",
     .day = {9, 20},
     .day_text = "The square is full of people and of voices in many languages.\n",
     .night_text = "The square lies empty and shadowed, the stalls covered; torches burn around the fountain\n"
                   "and night watchmen pass.\n",
     .by_day = {Person::farmer_trader}},
    {.key = "town of tenate - troy street east end",
     .zone = "town of tenate",
     .title = "Town of Tenate - Troy Street East End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, west, east",
     .registered = "west, east",
     .description = "A small quiet square at the east end of Troy Street, with benches and planters set about\n"
                    "the cobbles. Across the way stands the small pet store with its sign 'The Happy Home Pet\n"
                    "Shop.'\n",
     .day = {9, 20},
     .day_text = "The little square is crowded and full of energy.\n",
     .night_text = "All is quiet, and a night watchman walks slowly past.\n"},
    {.key = "town of tenate - silver lane",
     .zone = "town of tenate",
     .title = "Town of Tenate - Silver Lane",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, west, east, south, jewellers",
     .description = "A narrow, elegant lane branches east from the North Ward. Its cobbles are polished smooth,\n"
                    "ivy climbs the walls beneath wrought-iron balconies, and silver lanterns hang by the gates\n"
                    "of private courtyards. Servants and affluent residents go about their business.\n",
     .day = {9, 20},
     .day_text = "Couples promenade along the lane, and snatches of refined conversation drift from the\n"
                 "courtyards.\n",
     .night_text = "A serene hush lies over the lane, the lanterns burn low, and a night watchman with bright\n"
                   "ginger hair strolls past.\n"},
    {.key = "town of tenate - silver lane east end",
     .zone = "town of tenate",
     .title = "Town of Tenate - Silver Lane East End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east, south, blacksmith",
     .description = "Silver Lane ends in a secluded courtyard with a carved fountain and benches under climbing\n"
                    "roses and jasmine. On one side stands the town's blacksmith, a large establishment with an\n"
                    "open front and the glow of its forge.\n",
     .day = {9, 20},
     .day_text = "Residents rest on the benches while servants hurry past with trays.\n",
     .night_text = "Moonlight silvers the courtyard, and only the trickle of the fountain breaks the quiet.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of tenate - east gate",
     .zone = "town of tenate",
     .title = "Town of Tenate - East Gate",
     .inside = 1,
     .flags = "ynnn-",
     .respawn_index = 4,
     .jurisdiction = "town of tenate",
     .exits = "northwest, west, gate, south",
     .registered = "northwest, west, east, south",
     .description = "You stand just inside the eastern gate of Tenate. High walls with battlements tower on\n"
                    "both sides, and the massive iron-banded gate stands open while guards patrol the wall top.\n"
                    "Outside lie fields and hills; inside, the streets of the town.\n",
     .day = {9, 20},
     .day_text = "Travellers, merchants and townsfolk pass through the gate in a steady stream.\n",
     .night_text = "All is quiet, the gate is closed, and guards keep watch along the wall.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of tenate - fox lane",
     .zone = "town of tenate",
     .title = "Town of Tenate - Fox Lane",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, south",
     .description = "A narrow lane winds through a quieter quarter of cottages and small shops. Herbs hang\n"
                    "drying in the doorways, cooking smoke curls from the chimneys, and the town walls rise\n"
                    "close on both sides.\n",
     .day = {9, 20},
     .day_text = "Residents go about their chores while children play in the lane.\n",
     .night_text = "The lane is quiet and shadowed, lit by the odd lantern.\n"},
    {.key = "town of tenate - fox lane corner",
     .zone = "town of tenate",
     .title = "Town of Tenate - Fox Lane Corner",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, west, tavern",
     .registered = "north, west, tavern",
     .description = "Fox Lane bends here between low walls and cottages. On the corner stands a tavern whose\n"
                    "swinging sign shows a fox with an elegantly curled tail.\n",
     .no_exits_line = true,
     .day = {9, 20},
     .day_text = "Residents go about their chores while children play in the lane.\n",
     .night_text = "The lane is quiet and shadowed, lit by the odd lantern.\n",
     .fixtures = {hatch_notice, street_alleyway_roll, fox_lane_corner_exits}},
    {.key = "town of tenate - fox lane west end",
     .zone = "town of tenate",
     .title = "Town of Tenate - Fox Lane West End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, east, southwest, shop",
     .description = "The west end of Fox Lane opens onto a small square of cottages and small shops.\n",
     .day = {9, 20},
     .day_text = "Residents go about their chores while children play in the square.\n",
     .night_text = "The square is quiet and shadowed, lit by the odd lantern.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of tenate - abandoned area",
     .zone = "town of tenate",
     .title = "Town of Tenate - Abandoned Area",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, northeast",
     .description = "An old abandoned house stands at the edge of the town. Ivy smothers its walls, its windows\n"
                    "are boarded up and its roof sags; a rusty gate hangs ajar on a yard of weeds.\n",
     .day = {9, 20},
     .day_text = "It stands in stark contrast to the lively town around it.\n",
     .night_text = "The house looms darkly against the night sky.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of tenate - lower market row west",
     .zone = "town of tenate",
     .title = "Town of Tenate - Lower Market Row West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, stables",
     .description = "The western part of Lower Market Row is lined with stalls, and the town stables stand\n"
                    "nearby.\n",
     .day = {9, 20},
     .day_text = "Merchants cry their wares and customers bargain at the stalls.\n",
     .night_text = "Most of the stalls are closed, and night watchmen walk the row.\n"},
    {.key = "town of tenate - craftsman lane north",
     .zone = "town of tenate",
     .title = "Town of Tenate - Craftsman Lane North",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, northwest, southeast",
     .description = "A quiet corner at the north end of Craftsman Lane. A sturdy iron grate is set in the\n"
                    "ground here, half covered by dirt and leaves: a discreet entrance to the sewers, well used\n"
                    "but well maintained.\n",
     .day = {9, 20},
     .day_text = "Daylight shows the grate and the worn stonework around it.\n",
     .night_text = "The corner is dimly lit and secluded.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of tenate - troy street",
     .zone = "town of tenate",
     .title = "Town of Tenate - Troy Street",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "east, west, south",
     .description = "A bustling street of shops, taverns and residences, hung with banners and painted signs.\n",
     .day = {9, 20},
     .day_text = "Merchants call out their wares while customers bargain.\n",
     .night_text = "The street is quieter now, most shops are closed, and night watchmen pass.\n"},
    {.key = "town of tenate - troy street west end",
     .zone = "town of tenate",
     .title = "Town of Tenate - Troy Street West End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northeast, east, west, southeast, south, tavern",
     .description = "Troy Street tapers here into a residential area of cottages. The Barking Dog Tavern stands\n"
                    "by the street under its swinging sign.\n",
     .day = {9, 20},
     .day_text = "Residents go about their chores while children play in the street.\n",
     .night_text = "The street is quiet and shadowed, lit by the odd lantern.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of tenate - fear lane",
     .zone = "town of tenate",
     .title = "Town of Tenate - Fear Lane",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, northwest, southeast",
     .description = "A narrow, shadowed lane threads through a quieter quarter of cottages, much like Fox Lane.\n",
     .day = {9, 20},
     .day_text = "Residents go about their chores while children play in the lane.\n",
     .night_text = "The lane is quiet and shadowed, lit by the odd lantern.\n"},
    {.key = "town of tenate - fear corner",
     .zone = "town of tenate",
     .title = "Town of Tenate - Fear Corner",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, east, inn",
     .description = "You stand outside a cozy inn of stone and timber with a thatched roof and glowing windows.\n"
                    "Its sign shows a tankard of ale, and laughter and music spill out into the street.\n",
     .day = {9, 20},
     .day_text = "The inn buzzes with food, drink and music.\n",
     .night_text = "Most patrons have retired, but the windows still glow warmly.\n",
     .fixtures = {street_alleyway_roll},
     .save_allowed = 1},
}};

// The names rows and region recur in the sewer, shop and street tables; the unnamed namespace
// gives each source file its own pair, so they do not collide at link time. Since no other file
// can name this object, a build that packs the code into a static library needs care: a linker may
// skip an archive member that nothing refers to, and then this constructor would not run and the
// streets would not be handed over.
const RoomRegion region{rows};

}  // namespace
