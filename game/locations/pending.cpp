// Stand-ins for the caravan road rooms until they are built.
#include "locations/locations.h"

void reset_vast_meadow() {}
