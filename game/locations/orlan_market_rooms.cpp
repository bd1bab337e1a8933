// Orlan's market quarter: Market street and its shops, Mermaid avenue with its tavern, Halo avenue and Halo bend.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

// Builds a compile-time table of fifteen street and interior rooms and passes the whole table to a
// RoomRegion object at the end. Each row is plain data: text, flags and exit names, plus optional
// hooks that give a room behaviour beyond its wording. Control never runs through the rows from
// top to bottom here; the region object gets them all at once. Streets and the interiors opening
// off them are separate rows, tied together by their exit names and not by nesting.
constexpr std::array<RoomRow, 15> rows{{
    {.key = "town of orlan - market street",
     .zone = "town of orlan",
     .title = "Town of Orlan - Market Street",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, east, south",
     .description = "The busy commercial hub of the town, where merchants hawk their wares among shops and\n"
                    "stalls while gulls call from the docks. Ophia street south lies to the north, and the\n"
                    "street goes on east to more shops and markets.\n"},
    {.key = "town of orlan - market street south",
     .zone = "town of orlan",
     .title = "Town of Orlan - Market Street South",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, southwest, alchemist shop",
     .description = "The southern stretch of the commercial hub, full of merchants and shops, with gulls\n"
                    "overhead. Market street lies to the north, and the street goes on southwest towards Furby\n"
                    "junction. An alchemist shop here sells potions, elixirs and alchemical goods.\n"},
    {.key = "town of orlan - inside alchemist shop",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Alchemist Shop",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, workshop",
     .description = "A cosy shop smelling of herbs, potions and strange concoctions, lit by candles and a large\n"
                    "window. Shelves are lined with ingredients, potions and elixirs. In the back wall a door\n"
                    "leads to a small workshop where the alchemist works on new recipes.\n"
                    "An {a:alchemist} assistant stands \n"
                    "outside the door.\n",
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
     .description = "A small, cluttered chamber smelling of herbs, lit by candles and a large window.\n"
                    "Workbenches, shelves of ingredients and the tools of alchemy fill the room, and the\n"
                    "alchemist is often found here trying new recipes.\n",
     .hints_always = "{e:Try the command }{y:use oven}{e:, or }{y:use mortar}{e:, or }{y:use cauldron}{e:.\n}",
     .state = alchemy_station_12,
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - market street east",
     .zone = "town of orlan",
     .title = "Town of Orlan - Market Street East",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, east, store",
     .description = "The eastern stretch of the commercial hub. Market street lies to the west and the street\n"
                    "goes on east to more shops. There is a clothing store here.\n"},
    {.key = "town of orlan - inside clothes store",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Clothes Store",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description = "A cosy shop smelling of fresh fabric and polished wood, lit by candles and a large window.\n"
                    "Racks and shelves hold garments and accessories.\n",
     .special = clothes_assistant_here,
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - market street east end",
     .zone = "town of orlan",
     .title = "Town of Orlan - Market Street East End",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, northeast, southeast, jewellers",
     .description = "The eastern end of Market street. Market street east lies to the west, and the street goes\n"
                    "on to the northeast and the southeast. There is a jewellers shop here.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - inside jewellers shop",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Jewellers Shop",
     .inside = 2,
     .flags = "nnnn-",
     .exits = "outside",
     .description = "A cosy shop smelling of polished wood, with display cases of fine jewellery along the\n"
                    "walls.\n",
     .special = jewellery_assistant_here,
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - mermaid avenue",
     .zone = "town of orlan",
     .title = "Town of Orlan - Mermaid Avenue",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "northwest, southeast, tavern",
     .registered = "northwest, southeast, east",
     .description = "The entrance to the docks, the town's gateway to the sea. Seagulls and sailors fill the\n"
                    "air with their cries and calls, it smells of salt water and fresh fish, and ships lie\n"
                    "moored along the piers. Market street east end lies to the northwest and the harbour\n"
                    "beyond. A tavern called The Salty Mermaid stands here.\n",
     .fixtures = {street_alleyway_roll}},
    {.key = "town of orlan - salty mermaid tavern common room",
     .zone = "town of orlan",
     .title = "Town of Orlan - Salty Mermaid Tavern Common Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description = "A cosy, lively common room smelling of ale, salt water and hearty food, lit by candles and\n"
                    "a large fireplace. Sturdy tables and chairs serve travellers and sailors alike.\n",
     .fixtures = {mention_clock, leave_hiding_in_crowd}},
    {.key = "town of orlan - halo avenue west",
     .zone = "town of orlan",
     .title = "Town of Orlan - Halo Avenue West",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "southwest, east, salon",
     .description = "A busy street of merchants, shops and stalls, with gulls calling from the docks. Market\n"
                    "street east end lies to the southwest, and the street goes on to the east. A hair salon\n"
                    "here offers grooming.\n"},
    {.key = "town of orlan - inside hair salon",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Hair Salon",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description = "A cosy room smelling of fragrant oils and freshly cut hair, lit by candles and a large\n"
                    "mirror, with stylish chairs and grooming stations.\n"
                    "There is a {b:hair dresser notice\n}"
                    "on the wall. Perhaps you can {y:read notice} to see the services offered.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - halo avenue east",
     .zone = "town of orlan",
     .title = "Town of Orlan - Halo Avenue East",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "west, south, parlor",
     .description = "A busy street of merchants, shops and stalls. Halo avenue west lies to the west. A tattoo\n"
                    "parlor here offers body art.\n"},
    {.key = "town of orlan - inside tattoo parlor",
     .zone = "town of orlan",
     .title = "Town of Orlan - Inside Tattoo Parlor",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description = "A cosy room smelling of ink and antiseptic, lit by candles and a large mirror, with\n"
                    "comfortable chairs and tattooing stations.\n",
     .fixtures = {leave_hiding_in_crowd}},
    {.key = "town of orlan - halo bend",
     .zone = "town of orlan",
     .title = "Town of Orlan - Halo Bend",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, northeast",
     .description = "A busy junction of merchants, shops and stalls. Halo avenue east lies to the north, and\n"
                    "Church street to the northeast.\n",
     .fixtures = {street_alleyway_roll}},
}};

// Stays below the table because it names rows. The table is a constexpr object with static
// storage, so it is complete before any code runs at startup and lives until the program ends; a
// reference or view into it taken here does not dangle.
const RoomRegion region{rows};

}  // namespace
