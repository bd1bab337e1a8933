// What the rest of the game reads and sets of the magic subsystem.
#pragma once

// Words of power: 1 unknown, 2 known.
struct MagicWordsState {
  int word_ignis_known = 1;
  int word_elent_known = 1;
};
extern MagicWordsState magic_words;
