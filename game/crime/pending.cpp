// Routines of the crime and stealth subsystem that other subsystems call before it is built.
#include "crime/crime.h"

void sneak_move_check() {}
void enter_alleyway() {}
void enter_house() {}
void burglary_reset_all() {}
int climb_command() { return 1; }
int climb_allowed() { return 3; }
