// Routines of the townsfolk and quests subsystem that other subsystems call before it is built.
#include "people/people.h"

void set_quest_item_look() {}
void ambient_townsfolk_trigger() {}
void no_small_dog_here() {}
void no_kitten_here() {}
void no_rabbit_here() {}
void no_squirrel_here() {}
void no_chicken_here() {}
void no_owl_here() {}
