// Values the save file holds that the shell keeps, passed in by the shell so that saving does not include it.
#pragma once

#include "platform/links.h"

struct SaveLinks {
  int* (*new_game_chosen)() = nullptr;  // 0 after "new game", 1 after "load game"
  int* (*sitting)() = nullptr;          // 2 while the player sits
  int* (*death_count)() = nullptr;      // respawns from the void
};

// Filled at start-up (a function-local instance, so the order of start-up files does not matter).
SaveLinks& save_links();
// Appends the name of each link no owner has passed in; start-up stops on any.
void note_unset_save_links(UnsetLinks& unset);

// Sets links from the shell at start-up: `const SaveLinkSetter set([] { save_links().x = y; });`.
struct SaveLinkSetter {
  explicit SaveLinkSetter(void (*set)()) { set(); }
};
