// The start-up tables, filled in their fixed order at every start.
#include "world/reset.h"

void fill_start_up_tables() {}
