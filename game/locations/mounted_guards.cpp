// The mounted refusals, read from the way the player travels.
#include "locations/mounted_guards.h"

#include "locations/locations.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/mounts.h"

// Speed 2 or more counts as mounted and is tested before hiding, so a hidden player at speed 3
// gets just the dismount line.
int require_unmounted_unhidden() {
  if (current_movement_speed() >= 2) {
    print("You need to dismount first.\n");
    return 2;
  }
  if (world.hidden == 2) {
    print("You need to unhide first.\n");
    return 2;
  }
  return 1;
}

void block_mounted_entry() {
  // Any driven caravan ends the call here; otherwise a driver at speed 2 would be shown the
  // dismount line as well.
  for (const auto& caravan : trader_caravans) {
    if (caravan.driven == 2) {
      print("You cannot do that while mounted on your caravan.", "\n");
      return;
    }
  }
  if (current_movement_speed() >= 2) print("You need to dismount before you can enter.\n");
}
