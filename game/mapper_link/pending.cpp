// Stand-ins for the mapper-link routines that read the world records, until those records exist.
#include "mapper_link/mapper_link.h"

void update_mapper_room() {}
std::string time_band_text() { return ""; }
