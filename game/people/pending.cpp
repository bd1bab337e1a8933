// Routines of the townsfolk and quests subsystem that other subsystems call before it is built.
#include "people/quest_start.h"

void set_quest_item_look() {}

#include "people/speech.h"
#include "platform/console.h"
#include "world/globals.h"

// Reads the answer without the prompt and echo the dialogue will add.
void player_said() { world.player_said_text = platform::console().read_line(); }
