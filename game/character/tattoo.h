// The tattooist: one design at a time for 500 satoshi, removal for 200, and the description the design gives.
#pragma once

void tattooist_greeting();
void tattoo_catalogue();
void choose_tattoo_command();
void remove_tattoo();
void tattooing_procedure();
void tattoo_removal_procedure();
void apply_tattoo_bonus();
void remove_tattoo_bonus();
void tattoo_decode_load();
// Whether the player stands in one of the tattooists' rooms.
bool at_tattooist();
