// The sewers of Orlan: a dark maze of ten rooms under the streets, with rats and ael crocodiles.
#include <array>
#include <string_view>

#include "locations/orlan_room_hooks.h"
#include "locations/room_model.h"

namespace {

// Past the entrance the swamp's crocodiles come too; in the six rooms of the ring they act at once.
enum class Crocodiles { none, come, ready };

// One step shared by the ten sewer rooms: sewer() copies it into the first arrival slot of each
// row, so a change here reaches them all. The closing nullptr leaves the rats without a ready
// function, the field that crocodiles fill in the ring. It has to be constexpr because sewer()
// reads it while the table is built at compile time.
constexpr ArrivalStep feral_rats{SpawnFamily::rats, 3, spawn_feral_rat, feral_rat_arrives, 0, nullptr};

// Every sewer room is dark, indoors and restful, and breeds feral rats.
constexpr RoomRow sewer(std::string_view key, std::string_view title, std::string_view exits,
                        std::string_view description, Crocodiles crocodiles) {
  // Designated initialisers must follow the order in which RoomRow declares its members, and
  // members left out keep their defaults. Only the first arrival slot is filled here, so the
  // second stays at its default unless the step below writes it.
  RoomRow row{.key = key,
              .zone = "sewers of orlan - inside sewers",
              .title = title,
              .inside = 2,
              .flags = "yyyn-",
              .exits = exits,
              .arrivals = {{feral_rats}},
              .description = description,
              .dark_form = DarkForm::blind};
  // The crocodiles go into slot 1, so the rats in slot 0 stay. Brown corner passes come and gets
  // the step with nullptr at the end; even funkier water passes ready and gets the same step
  // ending in ready_ael_crocodile_here; the entrance passes none and skips the assignment.
  if (crocodiles != Crocodiles::none)
    row.arrivals[1] = {SpawnFamily::beasts,   4, spawn_ael_crocodile,
                       ael_crocodile_arrives, 0, crocodiles == Crocodiles::ready ? ready_ael_crocodile_here : nullptr};
  // The row goes back by value, but its texts are views, so the arguments must outlive the table;
  // string literals do.
  return row;
}

// The exits name directions without their destinations, and most descriptions repeat them in
// prose, so change both together. Ways run in opposite pairs: the entrance's northeast leads to
// brown corner, whose southwest leads back. A new room needs the array size raised from 10, or the
// build fails.
constexpr std::array<RoomRow, 10> rows{{
    sewer("sewers of orlan - entrance", "Sewers of Orlan - Entrance", "up, northeast, southeast",
          "A grim gateway to the labyrinth beneath the town, thick with the stench of waste and\n"
          "decay. Above you light shines through the iron bars of a grate, water drips and unseen\n"
          "creatures scurry in the dark. Tunnels lead northeast and southeast, and a ladder leads up\n"
          "to the street.\n",
          Crocodiles::none),
    sewer("sewers of orlan - brown corner", "Sewers of Orlan - Brown Corner", "southwest, northeast, southeast",
          "A junction in waist-deep murky water, with debris floating by and something scurrying\n"
          "below the surface. The walls are coated in grime and moss and lit by glowing fungi. A\n"
          "tunnel leads back southwest to the entrance, and others lead northeast and southeast.\n",
          Crocodiles::come),
    sewer("sewers of orlan - deadend", "Sewers of Orlan - Deadend", "southwest",
          "The tunnel ends here in the same waist-deep water, among moss and glowing fungi. The only\n"
          "way out is back southwest to the brown corner.\n",
          Crocodiles::come),
    sewer("sewers of orlan - funky water", "Sewers of Orlan - Funky Water", "northwest, northeast",
          "A junction in waist-deep murky water, the walls thick with grime, moss and glowing fungi.\n"
          "The way back to the entrance lies to the northwest, and the tunnel goes deeper to the\n"
          "northeast.\n",
          Crocodiles::come),
    sewer("sewers of orlan - even funkier water", "Sewers of Orlan - Even Funkier Water",
          "northwest, east, southwest, southeast",
          "A messier junction with a deeper stench, where something, alive or dead, floats just under\n"
          "the murky surface.\n",
          Crocodiles::ready),
    sewer("sewers of orlan - super funky water", "Sewers of Orlan - Super Funky Water", "northwest, east",
          "The same murky junction of grime and glowing fungi. The way back to even funkier water\n"
          "lies to the northwest, and tunnels lead off to the east.\n",
          Crocodiles::ready),
    sewer("sewers of orlan - mega funky water", "Sewers of Orlan - Mega Funky Water", "west, northeast",
          "The same murky water, grime and glowing fungi. Super funky water lies to the west, and a\n"
          "tunnel leads northeast to other parts of the sewers.\n",
          Crocodiles::ready),
    sewer("sewers of orlan - ultra funky water", "Sewers of Orlan - Ultra Funky Water", "southwest, west",
          "The same murky water, grime and glowing fungi, and something brown and lumpy floats by.\n",
          Crocodiles::ready),
    sewer("sewers of orlan - not so funky water", "Sewers of Orlan - Not So Funky Water", "west, east",
          "The same murky water, grime and glowing fungi. Tunnels lead west and east.\n", Crocodiles::ready),
    sewer("sewers of orlan - strange funky water", "Sewers of Orlan - Strange Funky Water", "west, east",
          "The same murky water, grime and glowing fungi. Tunnels lead west and east.\n", Crocodiles::ready),
}};

// Hands the finished table to the region. The rows are compile-time constants with static storage,
// so they are complete before this constructor runs and last as long as the program.
const RoomRegion region{rows};

}  // namespace
