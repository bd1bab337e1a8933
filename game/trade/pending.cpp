// Stand-ins for the trade, stables and granted-services routines, until those subsystems are built.
#include "trade/trade.h"
#include "world/state.h"

void request_thornwick_route_pass() {}
void request_esu_route_pass() {}
void request_tenate_route_pass() {}
void request_orlan_route_pass() {}
void refresh_stabled_horses() {}
void count_down_contract_days() {}
void end_workshop_rental() {}
void raise_board_supply(std::string_view, std::string_view) {}
int* contract_market_factor(std::string_view) { return nullptr; }
void restock_shops_daily() {}
void reset_shop_item_pointers() {}
void furniture_defaults() {}
void send_horse_to_respawn_stables() {}
void send_caravan_to_respawn_stables() {}
void send_wagon_to_respawn_stables() {}
void show_passenger_caravan() {}
void buy_items() {}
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

BRV_STATE(PropertyOwnership, property_ownership)
BRV_STATE(WorkshopRental, workshop_rental)
BRV_STATE(TownReputations, town_reputations)
