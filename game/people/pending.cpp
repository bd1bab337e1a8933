// Routines of the townsfolk and quests subsystem that other subsystems call before it is built.
#include "people/people.h"
#include "people/quest_start.h"

void set_quest_item_look() {}

void player_said() {}
