// What the rest of the game calls of time, fatigue and rest: the clock step and the per-turn and per-move upkeep.
#pragma once

#include "time/time_state.h"

void advance_clock();
void collapse_from_exhaustion();
void update_bleeding();
void guard_chatter();
void warn_no_stamina();
void expire_prayers();
void show_weather_of_day();
void restore_sky_text();
