// Routines of the world records and the room listing that other subsystems call before they are built.
#include "world/world.h"

void burn_light_sources() {}
void finish_listing_line() {}
void mark_possible_followers() {}
