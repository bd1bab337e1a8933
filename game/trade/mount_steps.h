// Getting on and off the mounts of one kind: every owned record standing here that is not yet in the new state.
#pragma once

#include <array>
#include <string_view>

#include "locations/locations.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

// `flag` is the record's driven or ridden field; `speed` the movement speed while on it.
template <class Record>
void shift_mounts(std::array<Record, 3>& records, int Record::*flag, bool mounting, int speed, std::string_view line,
                  int seconds_each = 0) {
  for (Record& r : records) {
    if (r.owned != 2 || r.location != world.location || (r.*flag == 2) == mounting) continue;
    print(line);
    calendar.clock_seconds += seconds_each;
    set_movement_speed(mounting ? speed : 1);
    r.*flag = mounting ? 2 : 1;
    player.mount_retreat_bonus = mounting ? r.retreat_bonus : 1;
  }
}
