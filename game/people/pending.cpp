// Routines and state of the townsfolk and quests subsystem that other subsystems call before it is built.
#include "people/people.h"
#include "world/state.h"

void set_quest_item_look() {}
void ambient_townsfolk_trigger() {}

BRV_STATE(PeopleState, people_state)
