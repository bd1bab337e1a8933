// The room functions of the start area, under their own names: each shows its row.
#pragma once

// Pairs each start-area function name with its room key in one list, which is expanded once into
// declarations and once into definitions that pass the key to run_room. A new entry thus yields
// both, and they cannot drift apart. Every entry but the last needs its trailing backslash, or the
// list ends early.
#define BRV_START_AREA_ROOMS(X) \
  X(room_the_void, "the void") \
  X(room_room3, "room3") \
  X(room_room4, "room4") \
  X(room_room5, "room5") \
  X(room_mystical_ferry, "mystical ferry") \
  X(room_mystical_ferry_return, "mystical ferry return") \
  X(room_the_new_dimension, "the new dimension") \
  X(room_airlock, "airlock") \
  X(room_docking_bay, "docking bay") \
  X(room_armoury, "armoury") \
  X(room_western_corridor, "western corridor") \
  X(room_middle_corridor, "middle corridor") \
  X(room_outside_lift_nexus_2nd_floor, "outside lift nexus 2nd floor") \
  X(room_habitat_area, "habitat area") \
  X(room_crew_members_room, "crew members room") \
  X(room_lift_nexus_3rd_floor, "lift nexus 3rd floor") \
  X(room_outside_lift_nexus_3rd_floor, "outside lift nexus 3rd floor") \
  X(room_intersection_of_time, "intersection of time") \
  X(room_temporal_control_room_entry, "temporal control room entry") \
  X(room_chronal_containment_entry, "chronal containment entry") \
  X(room_security_junction, "security junction")

// The key is accepted but not used, because the list passes two arguments to whatever macro it is
// given. The helper is undefined after use, while the list stays defined for the source file that
// builds the functions.
#define BRV_DECLARE_ROOM(fn, key) void fn();
BRV_START_AREA_ROOMS(BRV_DECLARE_ROOM)
#undef BRV_DECLARE_ROOM
