// The character subsystem: attributes, experience, skills and the mind, creation, screens, looks, guild ranks and titles.
#pragma once

#include "character/appearance.h"
#include "character/attributes.h"
#include "character/character_state.h"
#include "character/creation.h"
#include "character/experience.h"
#include "character/guilds.h"
#include "character/hairdresser.h"
#include "character/mind.h"
#include "character/screens.h"
#include "character/skill_table.h"
#include "character/stat_points.h"
#include "character/tattoo.h"
#include "character/titles.h"
#include "character/training.h"
