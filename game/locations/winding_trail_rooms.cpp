// The winding trail from the shore below the Esora cliffs down into the ork wilds.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"
#include "world/listing.h"

namespace {

// Describes a single chain of seven rooms, in walking order, and passes it to a RoomRegion. Each
// room's way on is answered by the opposite direction in the next row: southeast from old cairn
// meets northwest in thicket pass, whose east meets west in rocky switchback. Only the northeast
// exit of the first row and the southwest exit of the last have no partner in the table. Spawns
// shift along the chain, with boars in the first five rows, ork thugs from the third on and ork
// scouts from the fifth on. A room inserted midway needs the exits of both neighbours rechecked.
constexpr std::array<RoomRow, 7> rows{{
    {.key = "ork wilds - winding trail: mire entrance",
     .zone = "ork wilds",
     .title = "Winding Trail - Mire Entrance",
     .flags = "ynyy-",
     .exits = "northeast, southwest",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_angry_boar, angry_boar_arrives, 0, nullptr}}},
     .description = "A muddy, half-hidden footpath curls into reeds and low brush. The soft ground smells of\n"
                    "wet earth, and a crooked stake with faded twine marks the first bend of a forgotten route.\n"
                    "Small footprints and drag marks cross the mud, mosquitoes whine and frogs sing. The reeds\n"
                    "thin one way, and the path fades into open fen the other.\n"},
    {.key = "ork wilds - winding trail: boulder bend",
     .zone = "ork wilds",
     .title = "Winding Trail - Boulder Bend",
     .flags = "ynyy-",
     .exits = "northeast, southeast",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_angry_boar, angry_boar_arrives, 0, nullptr},
                   {SpawnFamily::none, 0, nullptr, ork_thug_arrives, 0, nullptr}}},
     .description = "The trail squeezes between mossy boulders streaked with lichen, where small distant noises\n"
                    "echo. A shadowed hollow beside the largest stone smells of damp fur and old fire, and a\n"
                    "frayed rope is caught on a rock. The path bends sharply into a shaded hollow.\n"},
    {.key = "ork wilds - winding trail: old cairn",
     .zone = "ork wilds",
     .title = "Winding Trail - Old Cairn",
     .flags = "ynyy-",
     .exits = "northwest, southeast",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_angry_boar, angry_boar_arrives, 0, nullptr},
                   {SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 0, nullptr}}},
     .description = "A small pile of weathered stones marks the way, scratched by animals and grown with moss\n"
                    "and small mushrooms. Charcoal stains show where a fire ring was stamped out. The trail\n"
                    "drops into a shallow dell, and a faint sidetrack heads toward thicker woods.\n"},
    {.key = "ork wilds - winding trail: thicket pass",
     .zone = "ork wilds",
     .title = "Winding Trail - Thicket Pass",
     .flags = "ynyy-",
     .exits = "northwest, east",
     .arrivals = {{{SpawnFamily::beasts, 4, spawn_angry_boar, angry_boar_arrives, 0, nullptr},
                   {SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::none, 0, nullptr, ork_scout_arrives, 0, nullptr}}},
     .description = "The path threads through thorn and bramble that someone has hacked back. Freshly cut twigs\n"
                    "and smears of sap show where packs were forced through, and a crude snare loop lies half\n"
                    "hidden in the brambles among dew-beaded webs. The route rises toward a rocky switchback.\n"},
    {.key = "ork wilds - winding trail: rocky switchback",
     .zone = "ork wilds",
     .title = "Winding Trail - Rocky Switchback",
     .flags = "ynyy-",
     .exits = "west, southeast",
     .arrivals = {{{SpawnFamily::beasts, 5, spawn_angry_boar, angry_boar_arrives, 0, nullptr},
                   {SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::orks, 4, spawn_ork_scout, ork_scout_arrives, 0, nullptr}}},
     .description = "The trail switches back and forth over angled stone and loose scree, with ropes and carved\n"
                    "handholds to help. Shifting gravel warns of unstable footing. Below you glimpse a faintly\n"
                    "lit clearing, and the wind carries an occasional metallic clink. The path turns toward a\n"
                    "shallow hollow.\n"},
    {.key = "ork wilds - winding trail: shallow hollow",
     .zone = "ork wilds",
     .title = "Winding Trail - Shallow Hollow",
     .flags = "ynyy-",
     .exits = "northwest, southeast",
     .arrivals = {{{SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::orks, 5, spawn_ork_scout, ork_scout_arrives, 0, nullptr}}},
     .description = "A quiet hollow carpeted with ferns and small stones, with a faint smell of smoke. A ring\n"
                    "of stones and a scorched stick remain from a one-night camp, and the droppings and chewed\n"
                    "bones of foxes and badgers lie about. Low branches would hide a sentry well. A beaten\n"
                    "track leads on toward rock-strewn ground.\n"},
    {.key = "ork wilds - winding trail: approach entry",
     .zone = "ork wilds",
     .title = "Winding Trail - Approach Entry",
     .flags = "ynyy-",
     .exits = "northwest, southwest",
     .arrivals = {{{SpawnFamily::orks, 4, spawn_ork_thug, ork_thug_arrives, 0, nullptr},
                   {SpawnFamily::orks, 4, spawn_ork_scout, ork_scout_arrives, 0, nullptr}}},
     .description = "The last stretch of the hidden trail drops to lower ground at a boundary of charred\n"
                    "cairns. Broken twigs and a crude glyph on a stake show that ork territory is close. Scraps\n"
                    "of cloth and splintered arrow shafts lie along the edges, and the wind smells of smoke and\n"
                    "animal fat.\n"},
}};

// Two rows passed in here hold an arrival entry with SpawnFamily::none, a zero and a null spawn
// function, yet with an arrival hook: ork_thug_arrives at boulder bend and ork_scout_arrives at
// thicket pass. In both cases the next row is the first to name the matching spawn function, so
// the hook is listed one room before the spawn. Code that walks the arrivals therefore has to test
// the spawn pointer before calling it, and must not take a null one to mean that the entry is
// blank. The unnamed namespace gives rows and region internal linkage, so other room files can
// reuse both names.
const RoomRegion region{rows};

}  // namespace
