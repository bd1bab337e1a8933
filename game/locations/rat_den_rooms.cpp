// The rooms of the rat den under rat hollow, dark all the way to the boss rat's lair.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "locations/thornwick_hooks.h"

namespace {

// Describes the seven rooms of the den as data, from the hole under rat hollow to the boss. Their
// exits form a single path: north twice, west three times, then northwest into the lair. Six rooms
// carry arrivals that use the feral rat functions, while the lair has none and names
// rat_boss_lair_boss as its special instead. Every row sets dark_registers_exits. The entrance
// also has a registered list that differs from the exits it prints: "climb hole" is in the printed
// text, "south" in the registered one. Designated fields must keep the order in which RoomRow
// declares them.
constexpr std::array<RoomRow, 7> rows{{
    {.key = "rat den entrance",
     .zone = "rat den",
     .title = "Rat Den - Rat Den Entrance",
     .inside = 2,
     .flags = "yy---",
     .exits = "north, climb hole",
     .registered = "north, south",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "The hole from rat hollow drops into a cramped tunnel whose walls are scratched by claws.\n"
                    "Your light falls dimly on dangling roots, and something skitters away ahead. You could\n"
                    "climb back up the hole.\n",
     .dark_registers_exits = true},
    {.key = "rat den tunnel",
     .zone = "rat den",
     .title = "Rat Den - Rat Den Tunnel",
     .inside = 2,
     .flags = "yy---",
     .exits = "north, south",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "A narrow tunnel runs north. Claw marks cover the walls, tiny bones crunch under your feet,\n"
                    "and the musky scent of rats grows stronger. Squeaks echo from somewhere ahead.\n",
     .dark_registers_exits = true},
    {.key = "rat den bend",
     .zone = "rat den",
     .title = "Rat Den - Rat Den Bend",
     .flags = "yy---",
     .exits = "south, west",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "The tunnel bends sharply here. Piles of gnawed twigs and feathers line the walls, and\n"
                    "unseen eyes watch you while something chitters in the dark.\n",
     .dark_registers_exits = true},
    {.key = "rat den nest",
     .zone = "rat den",
     .title = "Rat Den - Rat Den Nest",
     .flags = "yy---",
     .exits = "east, west",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "The tunnel widens into a nest of matted fur and shredded leaves. Deep scratches left by\n"
                    "many rats cover the walls, and squeaks come from the west.\n",
     .dark_registers_exits = true},
    {.key = "rat den drop",
     .zone = "rat den",
     .title = "Rat Den - Rat Den Drop",
     .flags = "yy---",
     .exits = "east, west",
     .arrivals = {{{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr}}},
     .description = "The tunnel dips steeply to the west over slick mud. Claw scratches lead on towards\n"
                    "something big.\n",
     .dark_registers_exits = true},
    {.key = "rat den chamber",
     .zone = "rat den",
     .title = "Rat Den - Rat Den Chamber",
     .flags = "yy---",
     .exits = "east, northwest",
     .arrivals = {{{SpawnFamily::none, 0, spawn_feral_rat, nullptr, 0, nullptr},
                   {SpawnFamily::none, 0, nullptr, feral_rat_arrives, 0, nullptr}}},
     .description = "A wider chamber, fetid and littered with gnawed bones and torn cloth. The chittering here\n"
                    "is loud and very close.\n",
     .dark_registers_exits = true},
    {.key = "rat boss lair",
     .zone = "rat den",
     .title = "Rat Den - Rat Boss Lair",
     .flags = "yy---",
     .exits = "southeast",
     .description = "The tunnel ends in a foul cavern heaped with bones, rotting meat and filth. A deep,\n"
                    "guttural squeak rises from the shadows.\n",
     .strong_light_only = true,
     .special = rat_boss_lair_boss,
     .dark_registers_exits = true},
}};

// Nothing else in these lines uses the rows, so constructing this object is what hands them over;
// without it the den's rooms would be defined but never passed on. The table is constexpr and
// therefore ready before any constructor runs at start-up, and both objects last until the program
// ends, so the region can refer to the rows without outliving them. A new room needs only a row
// and a larger array size.
const RoomRegion region{rows};

}  // namespace
