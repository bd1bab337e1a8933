// The shell's own globals: postures, options and the turn loop's triggers that other subsystems set.
#pragma once

#include <cstdint>
#include <string>

struct ShellState {
  // Postures (1 no, 2 yes); moving refuses while sitting or kneeling (`world.kneeling`).
  int sitting = 1;
  int house_chair_owned = 1;

  int new_game_chosen = 1;  // 0 after "new game", 1 after "load game"

  // Turn-loop triggers: set elsewhere, consumed by the turn loop.

  // Counted by the respawn in the void.
  int death_count = 0;
  int mohrt_has_helped = 0;
  int quit_flag = 1;                     // 2 ends the game at the next quit test
  std::uint64_t fixed_save_number = 12;  // set again by every new game
};
extern ShellState shell_state;
