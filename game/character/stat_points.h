// Spending stat points: the creation allocation screen, the in-game screen, the character sheet and the vitals they set.
#pragma once

#include <string>

void creation_summary();
void char_command();
void stat_points_screen();
void race_age_bonus_lines();
void creation_pause();

void raise_strength();
void raise_charisma();
void lower_strength();

// Bonuses, maxima from the attributes and the level, and full health, stamina and mana. The title
// menu's hidden start word runs it too, so a character made of the base values starts alive.
void recompute_vitals();
// The same bonuses and maxima; current health, stamina and mana are left as they are.
void recompute_vital_maxima();

// The answer to a creation or stat screen question: a purple prompt, then the typed line.
std::string read_creation_answer();
