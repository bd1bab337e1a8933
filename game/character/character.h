// What the rest of the game calls of character, classes and guilds: creation, base values, death and looks.
#pragma once

void character_creation();
void new_game_base_values();
void death_screen();
void appearance_decode_load();
void tattoo_decode_load();
