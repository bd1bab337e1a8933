// Stand-ins for the trade, stables, housing and granted-services routines, until those subsystems are built.
#include "trade/housing_grants.h"
#include "world/trade_state.h"

// Gives these routines bodies that do nothing, so that their callers link and run: the void ones
// return at once and change no state, and the two with a result hand back an empty span and a null
// pointer whatever arguments or game state they meet.
void count_down_contract_days() {}
void raise_board_supply(std::string_view, std::string_view) {}
int* contract_market_factor(std::string_view) { return nullptr; }
void send_horse_to_respawn_stables() {}
void send_caravan_to_respawn_stables() {}
void send_wagon_to_respawn_stables() {}
void show_passenger_caravan() {}
std::span<const RogueJob> rogue_trade_jobs() { return {}; }
void rummage_saddlebag() {}
void contract_board_thornwick() {}
void contract_board_tenate() {}
void contract_board_orlan() {}
void contract_board_yarom() {}
void contract_board_dengin() {}
void contract_board_esora() {}
void contract_board_alysi() {}
void contract_board_esu() {}
void dismount_caravan() {}
void dismount_wagon() {}
void dismount_horse() {}
void look_in_caravan() {}
void read_stable_notice() {}
void read_stable_map() {}
void assign_unowned_horse() {}
