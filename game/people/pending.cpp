// Routines of the townsfolk and quests subsystem that other subsystems call before it is built.
#include "people/people.h"
#include "people/speech.h"
#include "platform/console.h"
#include "world/globals.h"
#include "world/state.h"

void set_quest_item_look() {}
void ambient_townsfolk_trigger() {}

// Reads the answer without the prompt and echo the dialogue will add.
void player_said() { world.player_said_text = platform::console().read_line(); }

BRV_STATE(PeopleState, people_state)
