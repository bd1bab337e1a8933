// The title screen: the box, the version checks, the seed and base values, and the first choice.
#pragma once

// Returns once a choice has led on: a new game, the load page (left without a load, the title shows again),
// the hidden start word, or "3".
void title_menu();
// Shows the title menu again (the developer console's way back to it).
int show_title_menu();
