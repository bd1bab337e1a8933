// The sewers of Orlan: a dark maze of ten rooms under the streets, with rats and ael crocodiles.
#include <array>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

constexpr std::array<RoomRow, 10> rows{{
    {.key = "sewers of orlan - entrance",
     .zone = "sewers of orlan - inside sewers",
     .title = "Sewers of Orlan - Entrance",
     .inside = 2,
     .flags = "yyyn-",
     .exits = "up, northeast, southeast",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description =
         "A grim gateway to the labyrinth beneath the town, thick with the stench of waste and decay. Above\n"
         "you light shines through the iron bars of a grate, water drips and unseen creatures scurry in the\n"
         "dark. Tunnels lead northeast and southeast, and a ladder leads up to the street.\n",
     .dark_form = DarkForm::blind},
    {.key = "sewers of orlan - brown corner",
     .zone = "sewers of orlan - inside sewers",
     .title = "Sewers of Orlan - Brown Corner",
     .inside = 2,
     .flags = "yyyn-",
     .exits = "southwest, northeast, southeast",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}, {SpawnFamily::beasts, 4, spawn_ael_crocodile, ael_crocodile_arrives, 0, nullptr}}},
     .description =
         "A junction in waist-deep murky water, with debris floating by and something scurrying below the\n"
         "surface. The walls are coated in grime and moss and lit by glowing fungi. A tunnel leads back\n"
         "southwest to the entrance, and others lead northeast and southeast.\n",
     .dark_form = DarkForm::blind},
    {.key = "sewers of orlan - deadend",
     .zone = "sewers of orlan - inside sewers",
     .title = "Sewers of Orlan - Deadend",
     .inside = 2,
     .flags = "yyyn-",
     .exits = "southwest",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}, {SpawnFamily::beasts, 4, spawn_ael_crocodile, ael_crocodile_arrives, 0, nullptr}}},
     .description =
         "The tunnel ends here in the same waist-deep water, among moss and glowing fungi. The only way out is\n"
         "back southwest to the brown corner.\n",
     .dark_form = DarkForm::blind},
    {.key = "sewers of orlan - funky water",
     .zone = "sewers of orlan - inside sewers",
     .title = "Sewers of Orlan - Funky Water",
     .inside = 2,
     .flags = "yyyn-",
     .exits = "northwest, northeast",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}, {SpawnFamily::beasts, 4, spawn_ael_crocodile, ael_crocodile_arrives, 0, nullptr}}},
     .description =
         "A junction in waist-deep murky water, the walls thick with grime, moss and glowing fungi. The way\n"
         "back to the entrance lies to the northwest, and the tunnel goes deeper to the northeast.\n",
     .dark_form = DarkForm::blind},
    {.key = "sewers of orlan - even funkier water",
     .zone = "sewers of orlan - inside sewers",
     .title = "Sewers of Orlan - Even Funkier Water",
     .inside = 2,
     .flags = "yyyn-",
     .exits = "northwest, east, southwest, southeast",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}, {SpawnFamily::beasts, 4, spawn_ael_crocodile, ael_crocodile_arrives, 0, ready_ael_crocodile_here}}},
     .description =
         "A messier junction with a deeper stench, where something, alive or dead, floats just under the murky\n"
         "surface.\n",
     .dark_form = DarkForm::blind},
    {.key = "sewers of orlan - super funky water",
     .zone = "sewers of orlan - inside sewers",
     .title = "Sewers of Orlan - Super Funky Water",
     .inside = 2,
     .flags = "yyyn-",
     .exits = "northwest, east",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}, {SpawnFamily::beasts, 4, spawn_ael_crocodile, ael_crocodile_arrives, 0, ready_ael_crocodile_here}}},
     .description =
         "The same murky junction of grime and glowing fungi. The way back to even funkier water lies to the\n"
         "northwest, and tunnels lead off to the east.\n",
     .dark_form = DarkForm::blind},
    {.key = "sewers of orlan - mega funky water",
     .zone = "sewers of orlan - inside sewers",
     .title = "Sewers of Orlan - Mega Funky Water",
     .inside = 2,
     .flags = "yyyn-",
     .exits = "west, northeast",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}, {SpawnFamily::beasts, 4, spawn_ael_crocodile, ael_crocodile_arrives, 0, ready_ael_crocodile_here}}},
     .description =
         "The same murky water, grime and glowing fungi. Super funky water lies to the west, and a tunnel\n"
         "leads northeast to other parts of the sewers.\n",
     .dark_form = DarkForm::blind},
    {.key = "sewers of orlan - ultra funky water",
     .zone = "sewers of orlan - inside sewers",
     .title = "Sewers of Orlan - Ultra Funky Water",
     .inside = 2,
     .flags = "yyyn-",
     .exits = "southwest, west",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}, {SpawnFamily::beasts, 4, spawn_ael_crocodile, ael_crocodile_arrives, 0, ready_ael_crocodile_here}}},
     .description =
         "The same murky water, grime and glowing fungi, and something brown and lumpy floats by.\n",
     .dark_form = DarkForm::blind},
    {.key = "sewers of orlan - not so funky water",
     .zone = "sewers of orlan - inside sewers",
     .title = "Sewers of Orlan - Not So Funky Water",
     .inside = 2,
     .flags = "yyyn-",
     .exits = "west, east",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}, {SpawnFamily::beasts, 4, spawn_ael_crocodile, ael_crocodile_arrives, 0, ready_ael_crocodile_here}}},
     .description =
         "The same murky water, grime and glowing fungi. Tunnels lead west and east.\n",
     .dark_form = DarkForm::blind},
    {.key = "sewers of orlan - strange funky water",
     .zone = "sewers of orlan - inside sewers",
     .title = "Sewers of Orlan - Strange Funky Water",
     .inside = 2,
     .flags = "yyyn-",
     .exits = "west, east",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}, {SpawnFamily::beasts, 4, spawn_ael_crocodile, ael_crocodile_arrives, 0, ready_ael_crocodile_here}}},
     .description =
         "The same murky water, grime and glowing fungi. Tunnels lead west and east.\n",
     .dark_form = DarkForm::blind},
}};

const RoomRegion region{rows};

}  // namespace
