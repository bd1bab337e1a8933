// Start-up and the outer loop of the game.
#include "shell/game.h"

#include "platform/console.h"

int run_game() {
  try {
    platform::console().read_line();
  } catch (const platform::InputClosed&) {
  }
  return 0;
}
