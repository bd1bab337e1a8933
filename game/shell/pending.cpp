// The slot pages, which come with the save files.
#include "shell/slot_pages.h"

void save_menu() {}
void load_menu() {}
