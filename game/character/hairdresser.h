// The hairdresser: a new hairstyle or beard, or a dye, for 100 satoshi each, in the chair of either salon.
#pragma once

void hairdresser_greeting();
void new_hairstyle_command();
void dye_hair_command();
void hairdresser_style();
// The dye of the colour chosen in the menu.
void hairdresser_dye(int colour_code);
void hairdresser_nick();
void apply_chosen_style();
void clean_shave();
// Whether the player stands in one of the two salons.
bool at_hairdresser();
