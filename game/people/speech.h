// The spoken line, read as typed into the world's `player_said_text`, and the free "say" command.
#pragma once

// Blue ">" prompt, one whole line as typed, the "You say: " echo and the rune circle's word; returns 0.
int player_said();

// "say": the spoken line and the few phrases that get an answer.
void say_command();
