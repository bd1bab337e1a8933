// Passes the shell's title-menu choice and the sitting posture into the save file.
#include "save/save_links.h"
#include "shell/shell_state.h"

namespace {
const SaveLinkSetter set([] {
  save_links().new_game_chosen = [] { return &shell_state.new_game_chosen; };
  save_links().sitting = [] { return &shell_state.sitting; };
  save_links().death_count = [] { return &shell_state.death_count; };
});
}
