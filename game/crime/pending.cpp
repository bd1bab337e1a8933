// Stand-ins for the crime routines, until that subsystem is built.
#include "crime/crime.h"

void lower_wanted_levels(int) {}
void advance_rogue_jobs_daily() {}
void expire_house_jobs_daily() {}
void reset_crime_finds_daily() {}
