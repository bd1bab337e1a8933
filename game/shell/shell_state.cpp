// The shell's state instance.
#include "shell/shell_state.h"

#include "platform/state.h"

BRV_STATE(ShellState, shell_state)
