// Routines of crime, stealth and theft that other subsystems call before it is built.
#include "crime/crime.h"

void night_watchman_arrives() {}
void swim_stamina_cost() {}
void swim_struggle() {}
void stalked_npc_name() {}
int guard_check() { return 1; }
void stop_stalk_command() {}
void init_trade_contract_names() {}
