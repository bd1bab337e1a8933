// Stand-ins for the containers and storage routines, until that subsystem is built.
#include "items/items.h"

void count_down_storage_box_rent() {}
