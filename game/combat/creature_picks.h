// Picking the creature a combat routine works on: the engaged one, or the one whose turn is under way.
#pragma once

// Sets `current_creature` to the first engaged instance in pool order, or none.
void pick_engaged_creature();
// Sets `current_creature` to the first instance whose turn state is 5, or none.
void pick_acting_creature();
