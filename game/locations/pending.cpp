// Stand-ins for the respawn rooms until they are built.
#include "locations/locations.h"

void room_town_of_tenate_cemetery() {}
void room_town_of_orlan_cemetery() {}
void room_yarom_village_inside_sea_facing_chapel() {}
void room_dengin_village_cemetery() {}
void room_esora_village_cemetery() {}
void room_alysi_village_cemetery() {}
