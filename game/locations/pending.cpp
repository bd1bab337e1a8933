// Stand-ins for the respawn rooms until they are built.
#include "locations/locations.h"

void room_town_of_orlan_cemetery() {}
