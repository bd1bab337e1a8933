// temporary
#include "shell/gm_console.h"
std::span<const ConsoleRow> player_console_rows() { return {}; }
std::span<const ConsoleRow> item_console_rows() { return {}; }
