// The coloured display names, built once at start and never changed.
#include "world/display_names.h"

// Defines the shared coloured names, which are made during static initialisation, so initialisers
// in other files should not count on them being ready. A namespace-level const is private to its
// file by default; the extern declarations in the included header are what let other files link to
// these.
const ColouredText space_rat_display_name = dye_light_green("space rat");
const ColouredText forest_rat_display_name = dye_light_green("forest rat");
const ColouredText feral_rat_display_name = dye_light_green("feral rat");
// Alone among the creatures here, the boss rat uses the plain green dye.
const ColouredText boss_rat_display_name = dye_green("boss rat");
const ColouredText space_goblin_display_name = dye_light_green("space goblin");
const ColouredText forest_goblin_display_name = dye_light_green("forest goblin");
const ColouredText goblin_archer_display_name = dye_light_green("goblin archer");
const ColouredText undead_goblin_display_name = dye_light_green("undead goblin");
const ColouredText space_ork_display_name = dye_light_green("space ork");
const ColouredText ork_thug_display_name = dye_light_green("ork thug");
const ColouredText ork_scout_display_name = dye_light_green("ork scout");
const ColouredText black_ork_display_name = dye_light_green("black ork");
const ColouredText btc_troll_display_name = dye_light_green("btc troll");
const ColouredText glow_orb_display_name = dye_yellow("glow orb");
