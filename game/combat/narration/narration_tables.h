// Every narration table, each defined in its family's and attack's own file, and the list of them all.
#pragma once

#include <span>

#include "combat/narration/narration_table.h"

// Names the constant narration tables so that code elsewhere can print from one directly or walk
// the list through narration_tables(). A const at namespace scope has internal linkage in C++, so
// extern here is what lets the definitions be reached from other source files. A table's record
// says whose health picks the band, a family's current enemy or the player.
extern const NarrationTable corvin_slate_blaster;
extern const NarrationTable corvin_slate_fire_magic;
extern const NarrationTable corvin_slate_holy_magic;
// No arrow or quarrel table is declared for Corvin Slate; the route tests expect a melee text when
// a longbow is shot at him.
extern const NarrationTable corvin_slate_melee;
extern const NarrationTable corvin_slate_shadow_magic;
extern const NarrationTable corvin_slate_wind_magic;
extern const NarrationTable goblin_arrow;
extern const NarrationTable goblin_blaster;
extern const NarrationTable goblin_fire_magic;
extern const NarrationTable goblin_holy_magic;
extern const NarrationTable goblin_melee;
extern const NarrationTable goblin_quarrel;
extern const NarrationTable goblin_shadow_magic;
extern const NarrationTable goblin_wind_magic;
// The insubstantial set has no blaster table, and the route tests expect the corporeal blaster
// text for a spectre shot with a phase cannon.
extern const NarrationTable insubstantial_undead_arrow;
extern const NarrationTable insubstantial_undead_fire;
extern const NarrationTable insubstantial_undead_holy;
extern const NarrationTable insubstantial_undead_melee;
extern const NarrationTable insubstantial_undead_quarrel;
extern const NarrationTable insubstantial_undead_shadow;
extern const NarrationTable insubstantial_undead_wind;
extern const NarrationTable ork_arrow;
extern const NarrationTable ork_blaster;
extern const NarrationTable ork_fire_magic;
extern const NarrationTable ork_holy_magic;
extern const NarrationTable ork_melee;
extern const NarrationTable ork_quarrel;
extern const NarrationTable ork_shadow_magic;
extern const NarrationTable ork_wind_magic;
extern const NarrationTable player_acid;
extern const NarrationTable player_boulder;
extern const NarrationTable player_chaos;
extern const NarrationTable player_demon_spell;
extern const NarrationTable player_energy;
extern const NarrationTable player_melee;
extern const NarrationTable player_missile;
extern const NarrationTable player_necrotic;
extern const NarrationTable player_phase_pistol;
extern const NarrationTable rat_arrow;
extern const NarrationTable rat_blaster;
extern const NarrationTable rat_fire_magic;
extern const NarrationTable rat_holy_magic;
extern const NarrationTable rat_melee;
extern const NarrationTable rat_quarrel;
extern const NarrationTable rat_shadow_magic;
extern const NarrationTable rat_wind_magic;
extern const NarrationTable troll_arrow;
extern const NarrationTable troll_blaster;
extern const NarrationTable troll_fire_magic;
extern const NarrationTable troll_holy_magic;
extern const NarrationTable troll_melee;
extern const NarrationTable troll_quarrel;
extern const NarrationTable troll_shadow_magic;
extern const NarrationTable troll_wind_magic;
extern const NarrationTable undead_arrow;
extern const NarrationTable undead_blaster;
extern const NarrationTable undead_fire_magic;
extern const NarrationTable undead_holy_magic;
extern const NarrationTable undead_melee;
extern const NarrationTable undead_quarrel;
extern const NarrationTable undead_shadow_magic;
extern const NarrationTable undead_wind_magic;

// The tests that cover all tables loop over this list, so a new table must be in it to be checked.
// The span owns nothing, so the array behind it has to outlive its use.
std::span<const NarrationTable* const> narration_tables();
