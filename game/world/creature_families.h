// The family initialisers (which also reset a family mid-play), the villain's record and the start-up placements.
#pragma once

void init_rat_family();
void init_goblin_family();
void init_ork_family();
void init_troll_family();
void init_undead_family();
void init_cultist_family();
void init_mbeast_family();
void init_demon_family();
void init_humanoid_family();
void init_manimal_family();
void init_corvin_slate();

// The ten family initialisers in pool order, then the villain.
void init_all_creature_families();

// The villain and three btc trolls into the time-portal rooms, space ork 1e into the research chamber,
// the boss rat alive and waiting.
void place_special_creatures();
