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
         "The busy commercial hub of the town, where merchants hawk their wares among shops and stalls while\n"
         "gulls call from the docks. Ophia street south lies to the north, and the street goes on east to more\n"
         "shops and markets.\n"},
    {.key = "town of orlan - market street south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Market Street South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, southwest, alchemist shop",
     .description =
         "The southern stretch of the commercial hub, full of merchants and shops, with gulls overhead. Market\n"
         "street lies to the north, and the street goes on southwest towards Furby junction. An alchemist shop\n"
         "here sells potions, elixirs and alchemical goods.\n"},
    {.key = "town of orlan - inside alchemist shop",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Alchemist Shop",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, workshop",
     .description =
         "A cosy shop smelling of herbs, potions and strange concoctions, lit by candles and a large window.\n"
         "Shelves are lined with ingredients, potions and elixirs. In the back wall a door leads to a small\n"
         "workshop where the alchemist works on new recipes.\n"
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
         "A small, cluttered chamber smelling of herbs, lit by candles and a large window. Workbenches,\n"
         "shelves of ingredients and the tools of alchemy fill the room, and the alchemist is often found here\n"
         "trying new recipes.\n",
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
         "The eastern stretch of the commercial hub. Market street lies to the west and the street goes on\n"
         "east to more shops. There is a clothing store here.\n"},
    {.key = "town of orlan - inside clothes store",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Clothes Store",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description =
         "A cosy shop smelling of fresh fabric and polished wood, lit by candles and a large window. Racks and\n"
         "shelves hold garments and accessories.\n",
     .special = clothes_assistant_here,
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - market street east end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Market Street East End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, northeast, southeast, jewellers",
     .description =
         "The eastern end of Market street. Market street east lies to the west, and the street goes on to the\n"
         "northeast and the southeast. There is a jewellers shop here.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - inside jewellers shop",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Jewellers Shop",
     .inside = 2,
     .flags = "nnnn-",
     .exits = "outside",
     .description =
         "A cosy shop smelling of polished wood, with display cases of fine jewellery along the walls.\n",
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
         "The entrance to the docks, the town's gateway to the sea. Seagulls and sailors fill the air with\n"
         "their cries and calls, it smells of salt water and fresh fish, and ships lie moored along the piers.\n"
         "Market street east end lies to the northwest and the harbour beyond. A tavern called The Salty\n"
         "Mermaid stands here.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - salty mermaid tavern common room",
     .zone = "town of orlan",
     .title = "Town of Orlan - Salty Mermaid Tavern Common Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description =
         "A cosy, lively common room smelling of ale, salt water and hearty food, lit by candles and a large\n"
         "fireplace. Sturdy tables and chairs serve travellers and sailors alike. ",
     .fixtures = {mention_clock, leave_hiding_in_crowd}},
    {.key = "town of orlan - halo avenue west",
     .zone = "town of orlan",
     .title = "Town of Orlan - Halo Avenue West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, east, salon",
     .description =
         "A busy street of merchants, shops and stalls, with gulls calling from the docks. Market street east\n"
         "end lies to the southwest, and the street goes on to the east. A hair salon here offers grooming.\n"},
    {.key = "town of orlan - inside hair salon",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Hair Salon",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description =
         "A cosy room smelling of fragrant oils and freshly cut hair, lit by candles and a large mirror, with\n"
         "stylish chairs and grooming stations.\n"
         "There is a {b:hair dresser notice\n}on the wall. Perhaps you can {y:read notice} to see the services offered.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - halo avenue east",
     .zone = "town of orlan",
     .title = "Town of Orlan - Halo Avenue East",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, south, parlor",
     .description =
         "A busy street of merchants, shops and stalls. Halo avenue west lies to the west. A tattoo parlor\n"
         "here offers body art.\n"},
    {.key = "town of orlan - inside tattoo parlor",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Tattoo Parlor",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description =
         "A cosy room smelling of ink and antiseptic, lit by candles and a large mirror, with comfortable\n"
         "chairs and tattooing stations.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - halo bend",
     .zone = "town of orlan",
     .title = "Town of Orlan - Halo Bend",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, northeast",
     .description =
         "A busy junction of merchants, shops and stalls. Halo avenue east lies to the north, and Church\n"
         "street to the northeast.\n",
     .fixtures = {street_alleyway_roll}},
}};

const RoomRegion region{rows};

}  // namespace
