// Routines of character, classes and guilds that other subsystems call before they are built.
#include "character/character.h"

void character_creation() {}
void new_game_base_values() {}
void death_screen() {}
void appearance_decode_load() {}
void tattoo_decode_load() {}
