// Character creation: the fixed sequence of screens that makes the new game's character and ends in the airlock.
#pragma once

void character_creation();

void choose_first_name();
void choose_surname();
void choose_gender();
void choose_race();
void age_prompt();
void choose_age();
void choose_birth_day();
void choose_birth_month();
void choose_eye_colour();
void choose_hair_colour();
void choose_hair_style();
void choose_skin_tone();
void apply_race_modifiers();
void apply_age_modifiers();
void creation_finish();
