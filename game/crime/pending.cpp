// Stand-ins for the crime routines, until that subsystem is built.
#include "crime/crime.h"
#include "world/state.h"

void advance_rogue_jobs_daily() {}
void expire_house_jobs_daily() {}
void night_watchman_arrives() {}
void swim_stamina_cost() {}
void swim_struggle() {}
void stalked_npc_name() {}
void stop_stalk_command() {}
void end_stalk() {}
void init_trade_contract_names() {}
void enter_alleyway() {}
void enter_house() {}
void burglary_reset_all() {}
int climb_command() { return 1; }
int climb_allowed() { return 3; }
void swim_waterlogged_route() {}

BRV_STATE(SwimState, swim_state)

