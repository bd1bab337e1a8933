// What the rest of the game calls of the alchemy subsystems: the names of the herb forms.
#pragma once

#include "alchemy/reagent_qualities.h"

void init_reagent_names();
