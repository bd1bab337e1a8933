// Routines of the townsfolk and quests subsystem that other subsystems call before it is built.
#include "people/people.h"

void ambient_townsfolk_trigger() {}
