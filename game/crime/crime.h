// What the rest of the game calls of crime, stealth and theft.
#pragma once

// Each wanted level above 1 falls by this much, and rests at 1.
void lower_wanted_levels(int amount);
// The daily renewals of the rogues' work and of the found places, in the places the daily refresh runs them.
void advance_rogue_jobs_daily();
void expire_house_jobs_daily();
void reset_crime_finds_daily();
