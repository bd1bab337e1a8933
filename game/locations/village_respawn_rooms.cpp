// The respawn rooms of Esu and the villages, run by their keys.
#include "locations/locations.h"
#include "locations/room_model.h"

void room_esu_trading_post_esu_cemetry() { run_room("esu trading post - esu cemetry"); }
