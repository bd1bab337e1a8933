// How far the value of each number line of the save file may run, over every line that holds the same variable.
#pragma once

#include "save/save_schema.h"

// The values a number line carries: its bound, within what each line of its variable holds once multiplied, so
// that a variable on lines of different factors stops at the narrowest. The writer holds the variable there and
// the loader refuses a line past it; a line that holds no number has no reach of its own.
Bound line_reach(const SaveLine& row);
