// Reading a question's answer as the main loop reads a command: trimmed at both ends and lower-cased.
#pragma once

#include <string>

// Reads one line and returns it; an end of input unwinds to the game's top level.
std::string read_command_answer();
