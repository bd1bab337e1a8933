// The fighter's combat move history and the sword-dance patterns tested against it.
#pragma once

// Pushes `current_move` into the move history; nothing while the player is hidden.
void record_combat_move();
// Tests the sword-dance patterns against the last three moves; the first match fires.
void check_sword_dances();
