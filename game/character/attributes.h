// The start values of a new game; the attributes' bonus rule lives with the player record.
#pragma once

#include "world/attribute_bonus.h"

// Run once at the title menu, before the player chooses a new game or a load.
void new_game_base_values();
