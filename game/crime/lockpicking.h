// The lockpick in hand and the shared steps of every pick, and the room traps' disarming.
#pragma once

// 2 when a lockpick is held by name or a summoned shadow has charges left, else 1.
int lockpick_available();
// The held lockpick's quality, wearing it; without one, a shadow charge is taken and 0 returned.
int lockpick_tier_bonus();
// After a pick: a worn-out lockpick snaps; the shadow's last charge ends it.
void shadow_helper();
void lockpick_snaps();
// Picks the lock of `chest1`, setting off its trap first.
void pick_chest_lock();
// "disarm trap": the room's found trap, if any.
void disarm_room_trap();
