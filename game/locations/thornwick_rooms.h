// The Thornwick rooms that other code enters by a function of their own name.
#pragma once

#define BRV_THORNWICK_ROOMS(X) \
  X(room_village_square, "village square") \
  X(room_inn_front, "inn front") \
  X(room_cemetery, "cemetery")

#define BRV_DECLARE_ROOM(fn, key) void fn();
BRV_THORNWICK_ROOMS(BRV_DECLARE_ROOM)
#undef BRV_DECLARE_ROOM
