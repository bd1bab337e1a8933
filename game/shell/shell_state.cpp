// The shell's state instance.
#include "shell/shell_state.h"

#include "world/state.h"

BRV_STATE(ShellState, shell_state)
