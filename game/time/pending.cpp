// Stand-ins for the clock routines until the clock is built.
#include "time/clock.h"

void advance_calendar() {}
