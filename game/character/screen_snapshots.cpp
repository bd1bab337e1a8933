// The hooks through which the character screens hand on what they showed.
#include "character/screen_snapshots.h"

// Constant-initialised, so a registration from any file may fill it before main.
ScreenSnapshots screen_snapshots;

void take_snapshot(void (*ScreenSnapshots::*hook)()) {
  if (auto write = screen_snapshots.*hook) write();
}
