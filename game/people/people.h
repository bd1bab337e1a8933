// What the rest of the game calls of the townsfolk, dialogue and quests subsystem.
#pragma once

#include "people/quest_start.h"

// Before the room listing: townsfolk and the woods' animals come and go.
void ambient_townsfolk_trigger();

// The station's strength blessing of the dimension research chamber: 0 not held, 1 held.
struct PeopleState {
  int research_chamber_blessing = 0;
  int house_for_sale_known = 2;  // 2: Elder Thane offers the house for sale
};
extern PeopleState people_state;

// The pets' looks: the animal's description when it is in the room, else "There is no small dog here." and its like.
void no_small_dog_here();
void no_kitten_here();
void no_rabbit_here();
void no_squirrel_here();
void no_chicken_here();
void no_owl_here();
