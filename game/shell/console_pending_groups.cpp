// temporary
#include "shell/gm_console.h"
// Returns an empty span, so this group adds no words.
std::span<const ConsoleRow> item_console_rows() { return {}; }
