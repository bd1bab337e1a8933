// The Esu catacombs under the mausoleum: seven dark rooms where the undead rise.
#include <array>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "locations/village_hooks.h"
#include "world/listing.h"

namespace {

// Each row holds what one room prints and which undead may be set against the player there. An
// arrivals entry gives a family, a number and up to three functions, and an entry with
// SpawnFamily::none has number 0 and a null first function but still carries the other two, as the
// archer does in the flooded passage and the sanctum. The last function may be null too, as for
// the mage in the flooded passage and the collapsed chamber. The sanctum lists the skeleton twice
// on purpose of having two separate entries, so merging them would change the table. Only the
// collapsed chamber adds an exits_for function.
constexpr std::array<RoomRow, 7> rows{{
    {.key = "esu catacombs - entrance",
     .zone = "esu - inside catacombs",
     .title = "Esu Catacombs - Entrance",
     .inside = 2,
     .flags = "yynn-",
     .exits = "stairs up, north",
     .arrivals = {{{SpawnFamily::undead, 4, spawn_skeleton, skeleton_arrives, 0, ready_skeleton_here}}},
     .description = "You stand at the foot of a narrow stone staircase that climbs back up to the mausoleum.\n"
                    "The air is cold and musty. A long, dusty corridor leads north into the dark, and somewhere\n"
                    "far off water drips.\n",
     .dark_form = DarkForm::blind},
    {.key = "esu catacombs - burial chambers",
     .zone = "esu - inside catacombs",
     .title = "Esu Catacombs - Burial Chambers",
     .inside = 2,
     .flags = "yyny-",
     .exits = "south, northeast",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_skeleton, skeleton_arrives, 0, ready_skeleton_here},
                   {SpawnFamily::undead, 4, spawn_skeleton_archer, skeleton_archer_arrives, 0,
                    ready_skeleton_archer_here}}},
     .description = "A wider chamber lined with burial alcoves cut into the rock. Most are empty, but a few\n"
                    "still hold skeletal forms wrapped in rotting shrouds. Names are carved into the pillars,\n"
                    "and a faint scratching sound comes from deeper in.\n",
     .dark_form = DarkForm::blind},
    {.key = "esu catacombs - ossuary",
     .zone = "esu - inside catacombs",
     .title = "Esu Catacombs - Ossuary",
     .inside = 2,
     .flags = "yyny-",
     .exits = "southwest, east",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_skeleton, skeleton_arrives, 0, ready_skeleton_here},
                   {SpawnFamily::undead, 4, spawn_skeleton_archer, skeleton_archer_arrives, 0,
                    ready_skeleton_archer_here}}},
     .description = "A circular chamber where bones have been stacked and set into the walls in careful\n"
                    "patterns of skulls and long bones. A stained stone altar stands in the centre, and it is\n"
                    "colder here than in the corridors.\n",
     .dark_form = DarkForm::blind},
    {.key = "esu catacombs - flooded passage",
     .zone = "esu - inside catacombs",
     .title = "Esu Catacombs - Flooded Passage",
     .inside = 2,
     .flags = "yyny-",
     .exits = "west, southeast",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_skeleton, skeleton_arrives, 0, ready_skeleton_here},
                   {SpawnFamily::none, 0, nullptr, skeleton_archer_arrives, 0, ready_skeleton_archer_here},
                   {SpawnFamily::undead, 5, spawn_skeleton_mage, skeleton_mage_arrives, 0, nullptr}}},
     .description = "A narrow passage where water stands ankle deep. Green slime coats the walls, and pale,\n"
                    "eyeless creatures skitter away from your steps. The floor slopes gently downward.\n",
     .dark_form = DarkForm::blind},
    {.key = "esu catacombs - collapsed chamber",
     .zone = "esu - inside catacombs",
     .title = "Esu Catacombs - Collapsed Chamber",
     .inside = 2,
     .flags = "yyny-",
     .exits = "northwest",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_skeleton, skeleton_arrives, 0, ready_skeleton_here},
                   {SpawnFamily::undead, 4, spawn_skeleton_mage, skeleton_mage_arrives, 0, nullptr}}},
     .description = "Once a grand burial chamber, half of this room lies buried under a collapsed ceiling.\n"
                    "Broken sarcophagi and scattered grave goods poke out of the rubble. There are small gaps\n"
                    "between the stones, but they look too narrow to pass.\n",
     .dark_form = DarkForm::blind,
     .exits_for = collapsed_chamber_exits},
    {.key = "esu catacombs - guardian chamber",
     .zone = "esu - inside catacombs",
     .title = "Esu Catacombs - Guardian Chamber",
     .inside = 2,
     .flags = "yyny-",
     .exits = "north, south",
     .arrivals = {{{SpawnFamily::undead, 3, spawn_skeleton, skeleton_arrives, 0, ready_skeleton_here},
                   {SpawnFamily::undead, 4, spawn_skeleton_archer, skeleton_archer_arrives, 0,
                    ready_skeleton_archer_here},
                   {SpawnFamily::undead, 4, spawn_skeleton_mage, skeleton_mage_arrives, 0, ready_skeleton_mage_here}}},
     .description = "An antechamber guarded by stone statues of armoured warriors, their swords resting point\n"
                    "down. Warding symbols are cut into the floor, and a rusted iron gate hangs broken from its\n"
                    "hinges. You feel as if you are being watched.\n",
     .dark_form = DarkForm::blind},
    {.key = "esu catacombs - forgotten sanctum",
     .zone = "esu - inside catacombs",
     .title = "Esu Catacombs - Forgotten Sanctum",
     .inside = 2,
     .flags = "yynn-",
     .exits = "north",
     .arrivals = {{{SpawnFamily::undead, 4, spawn_mummy, mummy_arrives, 0, ready_mummy_here},
                   {SpawnFamily::undead, 3, spawn_skeleton, skeleton_arrives, 0, ready_skeleton_here},
                   {SpawnFamily::undead, 3, spawn_skeleton, skeleton_arrives, 0, ready_skeleton_here},
                   {SpawnFamily::none, 0, nullptr, skeleton_archer_arrives, 0, ready_skeleton_archer_here},
                   {SpawnFamily::undead, 4, spawn_skeleton_mage, skeleton_mage_arrives, 0, ready_skeleton_mage_here}}},
     .description = "The deepest chamber, carefully crafted beneath a high dome. A sealed and ornate tomb rests\n"
                    "on a raised dais, ringed by brass candle holders. Strangely, the air here feels less\n"
                    "oppressive.\n",
     .dark_form = DarkForm::blind},
}};

// The table reaches the rest of the program only through this object, since nothing else here
// reads rows and the unnamed namespace hides both names from other files. That is also why other
// region files can use the names rows and region again without a clash. The rows are constexpr, so
// they are complete before any start-up constructor runs, and they last as long as the program.
// Because no other file can refer to anything in here, a linker may drop this file if it is packed
// into a static library, and the rooms would go with it.
const RoomRegion region{rows};

}  // namespace
