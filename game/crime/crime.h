// What the rest of the game calls of the crime, stealth and theft subsystem.
#pragma once

// The sneak roll of a move while hidden; a failed roll sets `sneak_failed` to "yes" and ends the hiding.
void sneak_move_check();
// The town alleyway and house entrance words.
void enter_alleyway();
void enter_house();
void burglary_reset_all();
// The climbs of the rooms that have them; the caller ignores the result.
int climb_command();
// The climbing roll of the cliffs, crates and hills: 3 refused, 1 failed, 2 climbed.
int climb_allowed();
