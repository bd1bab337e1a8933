// Stand-ins for the trade, stables, housing and granted-services routines, until those subsystems are built.
#include "trade/housing_grants.h"
#include "world/trade_state.h"

void send_horse_to_respawn_stables() {}
void send_caravan_to_respawn_stables() {}
void send_wagon_to_respawn_stables() {}
void show_passenger_caravan() {}
std::span<const RogueJob> rogue_trade_jobs() { return {}; }
void rummage_saddlebag() {}
void dismount_caravan() {}
void dismount_wagon() {}
void dismount_horse() {}
void look_in_caravan() {}
void read_stable_notice() {}
void read_stable_map() {}
