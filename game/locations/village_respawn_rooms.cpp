// The respawn rooms of Esu and the villages, run by their keys.
#include "locations/locations.h"
#include "locations/room_model.h"

void room_esu_trading_post_esu_cemetry() { run_room("esu trading post - esu cemetry"); }
void room_esora_village_cemetery() { run_room("esora village - cemetery"); }
void room_alysi_village_cemetery() { run_room("alysi village - cemetery"); }
void room_yarom_village_inside_sea_facing_chapel() { run_room("yarom village - inside sea facing chapel"); }
void room_dengin_village_cemetery() { run_room("dengin village - cemetery"); }
