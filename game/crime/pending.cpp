// Stand-ins for the crime routines, until that subsystem is built.
#include "crime/crime.h"
#include "world/state.h"

void lower_wanted_levels(int) {}
void advance_rogue_jobs_daily() {}
void expire_house_jobs_daily() {}
void reset_crime_finds_daily() { crime_finds = CrimeFindsState{}; }
void night_watchman_arrives() {}
void swim_stamina_cost() {}
void swim_struggle() {}
void stalked_npc_name() {}
int guard_check() { return 1; }
void stop_stalk_command() {}
void end_stalk() {}
void init_trade_contract_names() {}
void sneak_move_check() {}
void enter_alleyway() {}
void enter_house() {}
void burglary_reset_all() {}
int climb_command() { return 1; }
int climb_allowed() { return 3; }
void swim_waterlogged_route() {}
void swim_command() {}

BRV_STATE(CrimeFindsState, crime_finds)
BRV_STATE(SwimState, swim_state)
BRV_STATE(SwimPondState, swim_pond)
