// Stand-ins for the crime routines, until that subsystem is built.
#include "crime/crime.h"

void lower_wanted_levels(int) {}
void advance_rogue_jobs_daily() {}
void expire_house_jobs_daily() {}
void reset_crime_finds_daily() {}
void sneak_move_check() {}
void enter_alleyway() {}
void enter_house() {}
void burglary_reset_all() {}
int climb_command() { return 1; }
int climb_allowed() { return 3; }
