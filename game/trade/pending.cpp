// Stand-ins for the trade, stables, housing and granted-services routines, until those subsystems are built.
#include "trade/housing_grants.h"
#include "world/trade_state.h"

void show_passenger_caravan() {}
