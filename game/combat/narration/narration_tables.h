// Every narration table, each defined in its family's and attack's own file, and the list of them all.
#pragma once

#include <span>

#include "combat/narration/narration_table.h"

// The later families' tables.
extern const NarrationTable cultist_melee;
extern const NarrationTable cultist_blaster;
extern const NarrationTable cultist_arrow;
extern const NarrationTable cultist_quarrel;
extern const NarrationTable cultist_fire;
extern const NarrationTable cultist_wind;
extern const NarrationTable cultist_holy;
extern const NarrationTable cultist_shadow;
extern const NarrationTable mbeast_melee;
extern const NarrationTable mbeast_blaster;
extern const NarrationTable mbeast_arrow;
extern const NarrationTable mbeast_quarrel;
extern const NarrationTable mbeast_fire;
extern const NarrationTable mbeast_wind;
extern const NarrationTable mbeast_holy;
extern const NarrationTable mbeast_shadow;
extern const NarrationTable demon_melee;
extern const NarrationTable demon_blaster;
extern const NarrationTable demon_arrow;
extern const NarrationTable demon_quarrel;
extern const NarrationTable demon_fire;
extern const NarrationTable demon_wind;
extern const NarrationTable demon_holy;
extern const NarrationTable demon_shadow;
extern const NarrationTable humanoid_melee;
extern const NarrationTable humanoid_blaster;
extern const NarrationTable humanoid_arrow;
extern const NarrationTable humanoid_quarrel;
extern const NarrationTable humanoid_fire;
extern const NarrationTable humanoid_wind;
extern const NarrationTable humanoid_holy;
extern const NarrationTable humanoid_shadow;
extern const NarrationTable manimal_melee;
extern const NarrationTable manimal_blaster;
extern const NarrationTable manimal_arrow;
extern const NarrationTable manimal_quarrel;
extern const NarrationTable manimal_fire;
extern const NarrationTable manimal_wind;
extern const NarrationTable manimal_holy;
extern const NarrationTable manimal_shadow;

std::span<const NarrationTable* const> narration_tables();
