// The turn loop: the world checks of each turn, the prompt, the line read and normalised, and its dispatch.
#pragma once

#include <string>

enum class LoopExit { reload, quit };

// Runs turns until a hidden load word (reload) or "end" answered yes (quit).
LoopExit run_turn_loop();

// One turn from its checks to its dispatch; false while the loop goes on.
bool run_one_turn(LoopExit& exit);

// Trims white space at both ends and lower-cases ASCII capitals.
std::string normalise_command_line(std::string line);
