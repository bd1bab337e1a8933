// What the rest of the game calls of townsfolk and dialogue.
#pragma once

// Prompts, reads the spoken line whole into the player's said text and echoes it.
void player_said();
