// Routines of the world records and the room listing that other subsystems call before they are built.
#include "world/world.h"

void evaluate_wielded_weapon() {}
void burn_light_sources() {}
void init_townsfolk_traits() {}
void finish_listing_line() {}
void mark_possible_followers() {}
