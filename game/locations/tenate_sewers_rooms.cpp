// The sewers beneath Tenate, dark passages where rats and slimes come, and the barrels that hide a way on.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "world/listing.h"

namespace {

// Without light the first room still shows the ladder it was entered by.
constexpr std::string_view sewers_dark_text =
    "Pitch-black tunnels run beneath the town. You hear water dripping and feel slime and grime\n"
    "under your hands on the rough stone walls, and your boots splash through puddles you\n"
    "cannot see.\n"
    "In the darkness, you can barely make out your surroundings, relying on your other senses \n"
    "to guide you. The only thing you can make out is the ladder you came down that goes back {y:up}.\n";

// Designated initialisers must follow the member order of RoomRow, so a new field goes into its
// declared place, and a field left out takes its default. The first room is the one row with its
// own dark_text and no arrivals. Rat entries end in 0 and nullptr, while slime entries end in 6
// and a function: the barrel area pairs slimes with ready_feral_rat_here, the waste end with
// ready_slime_here. The barrel area also keeps two lists, exits with southwest and southeast and
// registered with northeast added, so check both strings when changing its connections.
constexpr std::array<RoomRow, 9> rows{{
    {.key = "town of tenate - sewers",
     .zone = "town of tenate - inside sewers",
     .title = "Town of Tenate - Sewers",
     .inside = 2,
     .flags = "nyyn-",
     .exits = "up, northeast, southeast",
     .description = "Damp, dimly lit tunnels run beneath the town. Water drips from the ceiling, moss and grime\n"
                    "cover the rough stone, and puddles gather on the floor: a hidden network for those who\n"
                    "know its paths. A ladder leads back up to the street.\n",
     .dark_text = sewers_dark_text,
     .dark_form = DarkForm::titled},
    {.key = "town of tenate - sewer passage rat droppings",
     .zone = "town of tenate - inside sewers",
     .title = "Town of Tenate - Sewer Passage Rat Droppings",
     .inside = 2,
     .flags = "nyyn-",
     .exits = "northwest, northeast",
     .arrivals = {{{SpawnFamily::rats, 5, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "The passage southeast of the sewers; its floor is scattered with rat droppings and\n"
                    "slippery underfoot.\n",
     .day = {9, 20},
     .day_text = "Shafts of light from the grates above dimly light the passage.\n",
     .night_text = "Only the faint glow of bioluminescent fungi lights the passage.\n",
     .dark_form = DarkForm::titled},
    {.key = "town of tenate - sewer passage rotten path",
     .zone = "town of tenate - inside sewers",
     .title = "Town of Tenate - Sewer Passage Rotten Path",
     .inside = 2,
     .flags = "nyyn-",
     .exits = "northwest, northeast, southeast, southwest",
     .arrivals = {{{SpawnFamily::rats, 6, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "The floor here is rotting wood and stone, and mould and decay cling to everything.\n",
     .day = {9, 20},
     .day_text = "Shafts of light from the grates above dimly light the passage.\n",
     .night_text = "Only the faint glow of bioluminescent fungi lights the passage.\n",
     .dark_form = DarkForm::titled},
    {.key = "town of tenate - sewer passage damp corner",
     .zone = "town of tenate - inside sewers",
     .title = "Town of Tenate - Sewer Passage Damp Corner",
     .inside = 2,
     .flags = "nyyn-",
     .exits = "northwest, northeast",
     .arrivals = {{{SpawnFamily::rats, 6, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "The humidity hangs heavy in this corner, the walls are slick with brown moisture and\n"
                    "puddles cover the floor.\n",
     .day = {9, 20},
     .day_text = "Shafts of light from the grates above dimly light the passage.\n",
     .night_text = "Only the faint glow of bioluminescent fungi lights the passage.\n",
     .dark_form = DarkForm::titled},
    {.key = "town of tenate - sewer passage dark bend",
     .zone = "town of tenate - inside sewers",
     .title = "Town of Tenate - Sewer Passage Dark Bend",
     .inside = 2,
     .flags = "nyyn-",
     .exits = "southwest, northwest, east",
     .arrivals = {{{SpawnFamily::rats, 6, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "The passage bends here between walls slimy with something brown, and puddles gather on the\n"
                    "floor.\n",
     .day = {9, 20},
     .day_text = "Shafts of light from the grates above dimly light the passage.\n",
     .night_text = "Only the faint glow of bioluminescent fungi lights the passage.\n",
     .dark_form = DarkForm::titled},
    {.key = "town of tenate - sewer passage tunnel end",
     .zone = "town of tenate - inside sewers",
     .title = "Town of Tenate - Sewer Passage Tunnel End",
     .inside = 2,
     .flags = "nyyn-",
     .exits = "west",
     .arrivals = {{{SpawnFamily::rats, 7, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "The tunnel east of the dark bend comes to an end here.\n",
     .day = {9, 20},
     .day_text = "Shafts of light from the grates above dimly light the passage.\n",
     .night_text = "Only the faint glow of bioluminescent fungi lights the passage.\n",
     .dark_form = DarkForm::titled},
    {.key = "town of tenate - sewer passage moist tunnel",
     .zone = "town of tenate - inside sewers",
     .title = "Town of Tenate - Sewer Passage Moist Tunnel",
     .inside = 2,
     .flags = "nyyn-",
     .exits = "north, southwest, southeast",
     .arrivals = {{{SpawnFamily::rats, 8, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "A humid tunnel northeast of the sewers, its air thick and moist.\n",
     .day = {9, 20},
     .day_text = "Shafts of light from the grates above dimly light the passage.\n",
     .night_text = "Only the faint glow of bioluminescent fungi lights the passage.\n",
     .dark_form = DarkForm::titled},
    {.key = "town of tenate - sewer passage barrel area",
     .zone = "town of tenate - inside sewers",
     .title = "Town of Tenate - Sewer Passage Barrel Area",
     .inside = 2,
     .flags = "nyyn-",
     .exits = "southwest, southeast",
     .registered = "southwest, southeast, northeast",
     .arrivals = {{{SpawnFamily::rats, 8, spawn_feral_rat, feral_rat_arrives, 0, nullptr},
                   {SpawnFamily::monsters, 8, spawn_slime, slime_arrives, 6, ready_feral_rat_here}}},
     .description = "Barrels are stacked against the damp walls here, some sealed and some partly open.\n",
     .dark_form = DarkForm::titled},
    {.key = "town of tenate - sewer passage waste end",
     .zone = "town of tenate - inside sewers",
     .title = "Town of Tenate - Sewer Passage Waste End",
     .inside = 2,
     .flags = "nyyn-",
     .exits = "south",
     .arrivals = {{{SpawnFamily::monsters, 6, spawn_slime, slime_arrives, 6, ready_slime_here}}},
     .description = "A dead end north of the moist tunnel, where a large grate set in the wall blocks any way\n"
                    "forward.\n",
     .dark_form = DarkForm::titled},
}};

// Nothing refers to region again, so its constructor is the one point where these rooms can reach
// the rest of the game; deleting this seemingly idle object would leave the table unused. The
// array is constexpr and therefore complete before any constructor runs at startup, which matters
// because the order in which globals of different source files are built is not fixed. It also has
// static storage, so a pointer or view into it stays valid until the program ends.
const RoomRegion region{rows};

}  // namespace
