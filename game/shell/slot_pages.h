// The save and load slot pages and the checks after a load.
#pragma once

void save_menu();
void load_menu();
