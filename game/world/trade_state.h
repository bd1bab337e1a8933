// The trade state other folders read and write, and the trade routines they call; the trade folder defines them.
#pragma once

#include <string_view>

// Grant the post's daily pass, or say that it is already held.
void request_thornwick_route_pass();
void request_esu_route_pass();
void request_tenate_route_pass();
void request_orlan_route_pass();
// Every horse left in a stables back to full stamina.
void refresh_stabled_horses();
// The daily renewals of trade, in the places the daily refresh runs them.
void count_down_contract_days();
// The workshop free again and the inn box and vault rents a day shorter.
void end_workshop_rental();
// One more of these goods on the town's board, up to 50.
void raise_board_supply(std::string_view town, std::string_view goods);
// The market factor of a contract named by board town and number ("tenate7"; "tenate7 extra" for the extra market
// value its completion raises), or null while contracts do not exist.
int* contract_market_factor(std::string_view contract);
// The shops' daily counters one higher, each up to its cap.
void restock_shops_daily();
// The seven current-item pointers a sale or purchase uses set to none.
void reset_shop_item_pointers();
void furniture_defaults();
// The player's horse, caravan and wagon taken to the stables of the respawn town.
void send_horse_to_respawn_stables();
void send_caravan_to_respawn_stables();
void send_wagon_to_respawn_stables();

// The places the player has bought: 1 not owned, 2 owned (the farmhouse comes with its village's first farm).
struct PropertyOwnership {
  int esora_farmhouse_owned = 1;
  int yarom_farmhouse_owned = 1;
  int esora_farm_stable_owned = 1;
  int yarom_farm_stable_owned = 1;
  int old_oak_farm_owned = 1;
  int seaview_farm_owned = 1;
  int thornwick_house_owned = 1;
  // The house's furniture: owned once paid for, placed once standing in the house.
  int bed_owned = 1;
  int bed_placed = 1;
};
extern PropertyOwnership property_ownership;

// From hour 7 to 13: the passenger caravan and its driver, placed in the current room.
void show_passenger_caravan();

// "rummage my saddlebag": the saddlebag of the player's horse standing here.
void rummage_saddlebag();

// Each town's contract board: its delivery contracts and the accepting of one.
void contract_board_thornwick();
void contract_board_tenate();
void contract_board_orlan();
void contract_board_yarom();
void contract_board_dengin();
void contract_board_esora();
void contract_board_alysi();
void contract_board_esu();

// The alchemist's workshop in Thornwick: 2 while it is rented for the day.
struct WorkshopRental {
  int workshop_rented_today = 1;
};
extern WorkshopRental workshop_rental;

// The player's standing in each town, kept within 0 to 200 by the contract boards.
struct TownReputations {
  int thornwick_reputation = 0;
  int esu_reputation = 0;
  int tenate_reputation = 0;
  int orlan_reputation = 0;
  int yarom_reputation = 0;
  int dengin_reputation = 0;
  int esora_reputation = 0;
  int alysi_reputation = 0;
};
extern TownReputations town_reputations;

// The kills inside the Dengin mines that the mining notice and its quests count.
struct DenginKills {
  int dengin_cave_trolls_killed = 0;
  int dengin_slimes_killed = 0;
};
extern DenginKills kill_counts;

// The inn's storage box and the two bank vaults: days of rent left (each payment adds 7); the house's storage
// chest: owned 2 once bought, placed 2 while it stands in the house.
struct StorageRentals {
  int storage_box_rent_days = 0;
  int orlan_vault_rent_days = 0;
  int tenate_vault_rent_days = 0;
  int storage_chest_owned = 1;
  int storage_chest_placed = 1;
};
extern StorageRentals storage_rentals;

// The house's weapon rack and armour stand: owned 2 once bought; occupied 2 while something lies on it.
struct HouseRacks {
  int weapon_rack_owned = 1;
  int armour_stand_owned = 1;
  int weapon_rack_occupied = 1;
  int armour_stand_occupied = 1;
};
extern HouseRacks house_racks;

// What a fight calls of riding and driving.
void dismount_caravan();
void dismount_wagon();
void dismount_horse();

// "look caravan", and the stables' notice and map.
void look_in_caravan();
void read_stable_notice();
void read_stable_map();
