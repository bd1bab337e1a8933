// The named room functions of the Thornwick region: each runs its room's row.
#include "locations/thornwick_rooms.h"
#include "locations/room_model.h"

#define BRV_DEFINE_ROOM(fn, key) \
  void fn() { run_room(key); }
BRV_THORNWICK_ROOMS(BRV_DEFINE_ROOM)
#undef BRV_DEFINE_ROOM
