// What the rest of the game calls of combat.
#pragma once

// The poison turns still to come; 0 when not poisoned.
int player_poison_turns_left();
// All the remaining poison damage at once, after a sleep.
void poison_while_sleeping();
