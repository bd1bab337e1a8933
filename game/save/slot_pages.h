// The save and load slot pages and the checks after a load.
#pragma once

// Shows the save page and writes at most one slot.
void save_menu();
// Shows the load page and reads choices until a slot was loaded or the page was left; true when a slot was loaded.
bool load_menu();
// Reads load choices until a slot was loaded or "6"; true when a slot was loaded.
bool read_load_choice();
// After a slot was loaded: the announcement, the loading dots, a clear screen, the bonuses and the room.
int after_load();

// What the outer loop derives before play, run after a load from the command "load", which skips the outer loop;
// the shell sets it.
extern void (*derive_after_load_in_play)();
