// The game's entry: start-up, the title menu and the outer loop, until the player quits or the input ends.
#pragma once

// Returns the process exit code; an end of input ends the game cleanly from any prompt.
int run_game();

// Asks until "yes" or "no"; true for "yes", and for Ctrl-D at a terminal.
bool end_game_question();
