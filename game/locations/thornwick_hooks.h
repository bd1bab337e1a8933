// The hooks of the Thornwick region's room rows: hour and state variants, persons and fixtures placed, hints.
#pragma once

#include <string>

// Thornwick village.
void village_square_state();
void village_square_text();
bool village_square_fixtures();
void inn_front_state();
void inn_front_text();
void thornwick_inn_state();
bool thornwick_inn_people();
void outside_blacksmith_text();
bool blacksmith_interior_people();
void alchemists_interior_state();
bool alchemists_interior_people();
void alchemists_workshop_state();
void outside_house_state();
std::string outside_house_title();
void outside_house_text();
void outside_general_store_text();
void general_store_text();
bool general_store_people();
void stables_text();
void outside_chapel_state();
void inside_chapel_state();
void inside_chapel_text();
bool inside_chapel_people();
void eastern_woods_edge_text();
void northern_woods_edge_text();
bool northern_woods_edge_hint();

// The woods, the rat den and the ruined tower.
void mossy_bluff_text();
void hidden_glade_text();
void goblin_ravine_readiness();
bool rat_boss_lair_boss();
void eastern_trail_start_text();
bool bridge_approach_scout();
void ruintower_room1_exits();
bool deep_cellar_vampire();
