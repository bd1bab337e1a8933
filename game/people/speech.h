// The spoken line, read as typed and handed back, and the free "say" command.
#pragma once

#include <string>

// Blue ">" prompt, one whole line as typed, the "You say: " echo and the rune circle's word; returns the line.
[[nodiscard]] std::string player_said();

// "say": the spoken line and the few phrases that get an answer.
void say_command();
