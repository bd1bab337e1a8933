// Orlan's market quarter: Market street and its shops, Mermaid avenue with its tavern, Halo avenue and Halo bend.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

constexpr std::array<RoomRow, 15> rows{{
    {.key = "town of orlan - market street",
     .zone = "town of orlan",
     .title = "Town of Orlan - Market Street",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, south",
     .description =
         "The busy commercial hub of the town. Merchants hawking their wares, gulls from the docks, shops and stalls.\n"
         "Ophia street south to the north. The street goes on east to more shops and markets.\n"},
    {.key = "town of orlan - market street south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Market Street South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, southwest, alchemist shop",
     .description =
         "The southern stretch of the commercial hub. Merchants, gulls, shops. Market street to the north. The street\n"
         "goes on southwest towards Furby junction. An alchemist shop here sells potions, elixirs and alchemical goods.\n"},
    {.key = "town of orlan - inside alchemist shop",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Alchemist Shop",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, workshop",
     .description =
         "A cosy shop smelling of herbs, potions and strange concoctions, lit by candles and a large window. Shelves of\n"
         "ingredients, potions and elixirs. At the back wall a door to a small workshop where the alchemist works on new\n"
         "recipes. "
         "An {a:alchemist} assistant stands \noutside the door.\n",
     .hints_always = "{y:talk to alchemist}{e: to interact with the assistant.\n}",
     .state = alchemy_next_door,
     .special = alchemist_here,
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - alchemist workshop",
     .zone = "town of orlan",
     .title = "Town of Orlan - Alchemist Workshop",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door",
     .description =
         "A small, cluttered chamber smelling of herbs, lit by candles and a large window. Workbenches, shelves of\n"
         "ingredients and the tools of alchemy. The alchemist is often found here trying new recipes.\n",
     .hints_always = "{e:Try the command }{y:use oven}{e:, or }{y:use mortar}{e:, or }{y:use cauldron}{e:.\n}",
     .state = alchemy_station_12,
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - market street east",
     .zone = "town of orlan",
     .title = "Town of Orlan - Market Street East",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east, store",
     .description =
         "The eastern stretch of the commercial hub. Market street to the west. The street goes on east to more shops. A\n"
         "clothing store here.\n"},
    {.key = "town of orlan - inside clothes store",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Clothes Store",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description =
         "A cosy shop smelling of fresh fabric and polished wood, lit by candles and a large window. Racks and shelves\n"
         "of garments and accessories.\n",
     .special = clothes_assistant_here,
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - market street east end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Market Street East End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, northeast, southeast, jewellers",
     .description =
         "The eastern end of Market street. Market street east to the west. The street goes on northeast and southeast.\n"
         "A jewellers shop here.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - inside jewellers shop",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Jewellers Shop",
     .inside = 2,
     .flags = "nnnn-",
     .exits = "outside",
     .description =
         "A cosy shop smelling of polished wood, display cases of fine jewellery along the walls.\n",
     .special = jewellery_assistant_here,
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - mermaid avenue",
     .zone = "town of orlan",
     .title = "Town of Orlan - Mermaid Avenue",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, southeast, tavern",
     .registered = "northwest, southeast, east",
     .description =
         "The entrance to the docks, the town's gateway to the sea. Seagulls and sailors, salt water and fresh fish.\n"
         "Ships moored along the piers. Market street east end to the northwest. The harbour beyond. A tavern called The\n"
         "Salty Mermaid is here.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - salty mermaid tavern common room",
     .zone = "town of orlan",
     .title = "Town of Orlan - Salty Mermaid Tavern Common Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description =
         "A cosy common room smelling of ale, salt water and hearty food, lit by candles and a large fireplace. Sturdy\n"
         "tables and chairs for travellers and sailors. Lively. ",
     .fixtures = {mention_clock, leave_hiding_in_crowd}},
    {.key = "town of orlan - halo avenue west",
     .zone = "town of orlan",
     .title = "Town of Orlan - Halo Avenue West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, east, salon",
     .description =
         "A busy street of merchants, shops and stalls, gulls from the docks. Market street east end to the southwest.\n"
         "The street goes on east. A hair salon here offers grooming.\n"},
    {.key = "town of orlan - inside hair salon",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Hair Salon",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description =
         "A cosy room smelling of fragrant oils and freshly cut hair, lit by candles and a large mirror. Stylish chairs\n"
         "and grooming stations. "
         "There is a {b:hair dresser notice\n}on the wall. Perhaps you can {y:read notice} to see the services offered.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - halo avenue east",
     .zone = "town of orlan",
     .title = "Town of Orlan - Halo Avenue East",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, south, parlor",
     .description =
         "A busy street of merchants, shops and stalls. Halo avenue west to the west. A tattoo parlor here offers body\n"
         "art.\n"},
    {.key = "town of orlan - inside tattoo parlor",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Tattoo Parlor",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description =
         "A cosy room smelling of ink and antiseptic, lit by candles and a large mirror. Comfortable chairs and\n"
         "tattooing stations.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - halo bend",
     .zone = "town of orlan",
     .title = "Town of Orlan - Halo Bend",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, northeast",
     .description =
         "A busy junction of merchants, shops and stalls. Halo avenue east to the north. Church street to the northeast.\n",
     .fixtures = {street_alleyway_roll}},
}};

const RoomRegion region{rows};

}  // namespace
