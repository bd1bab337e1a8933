// The named room functions of the start area: each runs its room's row.
#include "locations/start_area_rooms.h"
#include "locations/room_model.h"

#define BRV_DEFINE_ROOM(fn, key) \
  void fn() { run_room(key); }
BRV_START_AREA_ROOMS(BRV_DEFINE_ROOM)
#undef BRV_DEFINE_ROOM
