// Ready-made coloured names of a few creatures and the glow orb, for lines that print them between plain text.
#pragma once

#include "text/coloured_text.h"

extern const ColouredText space_rat_display_name;
extern const ColouredText forest_rat_display_name;
extern const ColouredText feral_rat_display_name;
extern const ColouredText boss_rat_display_name;
extern const ColouredText space_goblin_display_name;
extern const ColouredText forest_goblin_display_name;
extern const ColouredText goblin_archer_display_name;
extern const ColouredText undead_goblin_display_name;
extern const ColouredText space_ork_display_name;
extern const ColouredText ork_thug_display_name;
extern const ColouredText ork_scout_display_name;
extern const ColouredText black_ork_display_name;
extern const ColouredText btc_troll_display_name;
extern const ColouredText glow_orb_display_name;
