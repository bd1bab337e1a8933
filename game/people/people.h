// What the rest of the game calls of the townsfolk, dialogue and quests subsystem.
#pragma once

#include "people/quest_start.h"

// Before the room listing: townsfolk and the woods' animals come and go.
void ambient_townsfolk_trigger();

// The station's strength blessing of the dimension research chamber: 0 not held, 1 held.
struct PeopleState {
  int research_chamber_blessing = 0;
};
extern PeopleState people_state;
