// The trade state other folders read and write, and the trade routines they call; the trade folder defines them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The guards of each post: grant the daily pass, or say that it is already held.
void thornwick_tower_guard();
void esu_gate_guard();
void tenate_gate_guard();
void orlan_gate_guard();

// The daily passes of the four guard posts: 1 none, 2 held until the day changes.
struct RoutePasses {
  int thornwick_route_pass = 1;
  int esu_route_pass = 1;
  int tenate_route_pass = 1;
  int orlan_route_pass = 1;
};
extern RoutePasses route_passes;
// Every horse left in a stables back to full stamina.
void refresh_stabled_horses();
// An inn room's price, already checked against the purse, taken as the price on offer and cleared.
void pay_and_clear_current_price(std::int64_t room_price);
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
// The shop's two furniture records back to their start values, at every pass of the outer loop.
void furniture_defaults();
// The first horse the player does not own given to him and named; nothing when he owns all three.
void assign_unowned_horse();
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
  // The extra fields the farmers guilds sell.
  int straw_scarecrow_farm_owned = 1;
  int stonehaven_farm_owned = 1;
  int willowshade_farm_owned = 1;
  int sunbeam_farm_owned = 1;
  int thornwick_house_owned = 1;
  int tenate_residence_owned = 1;
  int thornwick_house_bought = 1;  // set beside the ownership by Elder Thane's grant, kept by the save
  // The house's furniture: owned once paid for, placed once standing in the house.
  int bed_owned = 1;
  int bed_placed = 1;
  int rug_owned = 1;
  int rug_placed = 1;
  int pine_table_owned = 1;
  int pine_table_placed = 1;
};
extern PropertyOwnership property_ownership;

// From hour 7 to 13: the passenger caravan and its driver, placed in the current room.
void show_passenger_caravan();

// "rummage my saddlebag": the saddlebag of the player's horse standing here.
void rummage_saddlebag(std::string_view line);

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
// `workshop_rent_room` is the rentable room the player last entered; "rent workshop" is taken only there.
struct WorkshopRental {
  int workshop_rented_today = 1;
  std::string workshop_rent_room;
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

// Yarom's vegetable glut, one higher each time its vegetable supply passes 20.
struct VegetableMarkets {
  int yarom_vegetable_glut = 1;
};
extern VegetableMarkets vegetable_markets;

// The last daily pick (0 to 3) of the drift of the Thornwick log supplies.
struct SupplyDrift {
  int thornwick_supply_drift_pick = 1;
};
extern SupplyDrift supply_drift;

// Orlan's second stock that turning its iron ore into nails also takes; no delivery raises it.
struct OrlanNailStock {
  int orlan_nail_input_stock = 1;
};
extern OrlanNailStock orlan_nail_stock;

// The kills inside the Dengin mines that the mining notice and its quests count: one more than the kills, less the
// kills the bounties took.
struct DenginKills {
  int dengin_cave_trolls_killed = 1;
  int dengin_slimes_killed = 1;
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

// The house's weapon rack, armour stand and farmers rack: owned and placed 2 once standing in the house; occupied
// 2 while something lies on it, whose rack id is kept (0 before the first).
struct HouseRacks {
  int weapon_rack_owned = 1;
  int armour_stand_owned = 1;
  int weapon_rack_occupied = 1;
  int armour_stand_occupied = 1;
  int weapon_rack_placed = 1;
  int armour_stand_placed = 1;
  int farmers_rack_owned = 1;
  int farmers_rack_placed = 1;
  int farmers_rack_occupied = 1;
  int weapon_rack_item_id = 0;
  int armour_stand_item_id = 0;
  int farmers_rack_item_id = 0;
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

// The Thornwick storekeeper's herb contract: state 2 while signed, and the days until it is offered again. The
// alchemist's bundles it restocks are the shop's own stock.
struct HerbContract {
  int herb_contract_state = 1;
  int herb_contract_wait = 0;
};
extern HerbContract herb_contract;
// One day less until the storekeeper offers the herb contract again.
void count_down_herb_contract_wait();

// A rogue job of stealing a trade contract: accepted 1 no, 2 yes; found 1 not yet, 2 found and carried.
struct RogueJob {
  int accepted = 1;
  int found = 1;
  int days_left = 0;
};
// The ten jobs in their fixed order (Galak's salted meat, ale, birch logs, milk and iron ore contracts, then Tayla's
// milk, steel ingots, coal, wheat and flour contracts) and the bookkeeping of the house jobs around them.
struct RogueJobBook {
  std::array<RogueJob, 10> jobs{};
  int rogue_jobs_held = 0;
  int house_job_accepted = 1;  // 2 while a house job is held
  int house_job_cooldown = 0;  // days until a new job offer is rolled
  int rogue_reward = 0;
};
extern RogueJobBook rogue_job_book;
std::span<const RogueJob> rogue_trade_jobs();
// The turn-in of one job's papers at its guildmaster ("complete job"), with the market it moves; false, with the
// job and the markets as they were, when the purse cannot hold the pay.
bool rogue_contract_event(std::size_t job);
// The same run for a report that another rogue turned the contract in: it wakes a waiting prompt.
void report_rogue_contract(std::size_t job);

// Runs the menu of the shop in the current room, then its farewell.
void buy_items();
// Runs the shop menu of that id without a farewell: a dialogue's "Buy items." branch.
void open_shop_menu(std::string_view id);
