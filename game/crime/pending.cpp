// Stand-ins for the crime routines, until that subsystem is built.
#include "crime/crime.h"

void advance_rogue_jobs_daily() {}
void expire_house_jobs_daily() {}
void night_watchman_arrives() {}
void init_trade_contract_names() {}
void enter_alleyway() {}
void enter_house() {}
void street_alleyway_roll() {}
void burglary_reset_all() {}
void spawn_old_oak_chest() {}
int chest_trap_roll() { return 1; }
