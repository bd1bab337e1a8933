// The spoken-answer prompt: one whole line as typed into the world's `player_said_text`.
#pragma once

void player_said();
