// Routines of the world records and the room listing that other subsystems call before they are built.
#include "world/world.h"

void burn_light_sources() {}
