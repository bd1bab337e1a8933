// brv: the console game.
#include <cstdio>

#include "platform/links.h"
#include "shell/game.h"

// Runs the game, returning 70 if it throws for unset links.
int main() {
  try {
    return run_game();
  } catch (const UnsetLinksError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 70;
  }
}
