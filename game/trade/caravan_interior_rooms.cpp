// The three passenger caravan interiors: rooms that only a ride shows, with one exit word that leads nowhere.
#include <array>

#include "locations/room_model.h"

namespace {

// Describes the inside of the three passenger caravans as constant room rows and hands them to a
// RoomRegion. The rows differ in key, zone, title and description, while flags, exit word and
// registered mark are the same in all three. Named initialisers must follow the order in which
// RoomRow declares its fields, so a new field has to go in its proper place. Adjacent string
// pieces join into one text, and the line breaks a player sees come only from the newline marks
// inside them.
constexpr std::array<RoomRow, 3> rows{{
    {.key = "inside the thornwick caravan",
     .zone = "thornwick caravan",
     .title = "Inside Thornwick Passenger Caravan",
     .flags = "nnnn-",
     .exits = "caravan door",
     .registered = "-",
     .description =
         "The roomy interior rocks gently as you sit down, relaxing, within the caravan. Lanterns swing from hooks,\n"
         "casting warm, dancing light over scarred wooden benches and faded wool cushions. Travelers' packs are\n"
         "wedged tight beneath seats or lashed to the walls. The air smells of leather, sweat, and road dust,\n"
         "mingled with the sharp tang of horses drifting in through the canvas flaps. Muffled voices of the driver\n"
         "and the steady clop of hooves as they ready themselves remind you that the journey is far from over.\n"},
    {.key = "inside the tenate caravan",
     .zone = "tenate caravan",
     .title = "Inside Tenate Passenger Caravan",
     .flags = "nnnn-",
     .exits = "caravan door",
     .registered = "-",
     .description =
         "The sturdy cedar-paneled interior glides along with barely a jolt. Polished iron lanterns sway gently,\n"
         "casting steady amber light across deep green cushioned benches and clean wool blankets folded neatly.\n"
         "Luggage rests in oiled canvas racks overhead. The air carries fresh pine resin, quality leather,\n"
         "and a hint of spiced tea from a small warming brazier. Through small glass windows the landscape flows\n"
         "by, accompanied by the calm cadence of the driver's voice and the crisp rhythm of well-shod horses.\n"},
    {.key = "inside the orlan caravan",
     .zone = "orlan caravan",
     .title = "Inside Orlan Passenger Caravan",
     .flags = "nnnn-",
     .exits = "caravan door",
     .registered = "-",
     .description =
         "The polished oak interior sways smoothly as the well-sprung caravan rolls onward. Brass lanterns hang \n"
         "steady,their glass chimneys gleaming, bathing plush velvet cushions and spotless benches in soft golden\n"
         "fine leather, light. Travelers' belongings are neatly stowed in lacquered compartments, and a faint \n"
         "scent of beeswax, and subtle lavender sachets lingers in the warm air. Through curtained windows, the\n"
         "countryside glides past while the muffled commands of the driver and the rhythmic trot of matched\n"
         " horses promise a swift, comfortable journey.\n"},
}};

// The rows are compile-time constants, so they are ready before this object is built at start-up.
// Nothing else here uses region by name, so its work lies in being constructed. If this code were
// linked from a static library, the linker could leave it out unless something referred to it.
const RoomRegion region{rows};

}  // namespace
