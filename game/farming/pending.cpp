// Stand-ins for the farm routines, until the farms are built.
#include "farming/farming.h"

void farm_daily_update() {}
