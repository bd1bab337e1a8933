// The 56 delivery contracts: their fixed terms, the towns, goods and supplies they name, and their live values.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "world/trade_state.h"

// The eight contract towns in their listing order.
enum class Town : std::uint8_t { thornwick, tenate, orlan, yarom, dengin, esora, alysi, esu };
inline constexpr std::size_t town_count = 8;

struct TownRow {
  Town town;
  std::string_view name;  // "Thornwick", as boards and labels print it
  std::string_view word;  // "thornwick", as the daily drift names it
  int TownReputations::*reputation;
};
const TownRow& town_row(Town town);
std::span<const TownRow> town_rows();

// The caravan cargo counts in the order the cargo listing prints them.
enum class Cargo : std::uint8_t {
  oak_logs,
  pine_logs,
  birch_logs,
  oak_planks,
  pine_planks,
  iron_ore,
  coal,
  birch_firewood,
  iron_ingots,
  steel_ingots,
  steel_ingot_barrels,
  raw_hide,
  wheat,
  flour,
  assorted_meat,
  dairy_products,
  salted_fish,
  assorted_fruits,
  assorted_vegetables,
  assorted_seeds,
  assorted_bread,
  ale,
  salted_meat,
  salted_fish_2,
  mixed_herbs,
  cheese,
  farmer_tools,
  steel_tools,
  pine_chairs,
  sheep_wool,
  thornwick_herbs,
  duskfern,
  iron_nails,
  leather_strips,
  leather_hides,
  hunting_equipment,
  resin,
  salt,
  milk,
};
inline constexpr std::size_t cargo_kind_count = 39;
// The phrase the cargo listing prints after a count (" barrels of coal").
std::string_view cargo_phrase(Cargo kind);

// The towns' supply counters of goods; `none` marks a contract without a supply gate.
enum class Supply : std::uint8_t {
  thornwick_birch_logs,
  thornwick_pine_logs,
  thornwick_oak_logs,
  tenate_assorted_bread,
  tenate_salted_meat,
  tenate_cheese,
  tenate_ale,
  orlan_iron_nails,
  orlan_steel_ingots,
  orlan_birch_firewood,
  yarom_sheep_wool,
  yarom_assorted_vegetables,
  yarom_salted_meat,
  yarom_milk,
  yarom_salt,
  dengin_iron_ore,
  dengin_coal,
  esora_mixed_herbs,
  esora_wheat,
  esora_assorted_vegetables,
  esora_raw_hide,
  esora_salted_meat,
  alysi_flour,
  alysi_dairy_products,
  alysi_assorted_seeds,
  alysi_assorted_fruits,
  alysi_honey,
  esu_ale,
  esu_pine_planks,
  esu_oak_planks,
  esu_raw_hide,
  esu_iron_nails,
  none,
};
inline constexpr std::size_t supply_count = 32;

// The market values that belong to no contract.
enum class Demand : std::uint8_t {
  yarom_milk,
  yarom_sheep_wool,
  esu_planks,
  esora_wheat,
  esora_raw_hide,
  orlan_steel,
  esora_salted_meat,
  esora_mixed_herbs,
  tenate_salted_meat,
  none,
};
inline constexpr std::size_t demand_count = 9;

struct TradeContractTerms {
  std::string_view id;
  Town origin;
  int board_number;
  Town destination;
  std::string_view goods;
  int count;
  Cargo cargo_kind;
  int load_weight;
  int days_allowed;
  int offer;
  int base_reward;
  unsigned min_trader_rank;
  Supply supply_gate;
  int supply_needed;
  int supply_taken;
};
inline constexpr std::size_t contract_count = 56;

// The terms in board order: Thornwick 1..7, Tenate 1..7, ... Esu 1..7.
std::span<const TradeContractTerms> trade_contract_terms();
// Index of a contract by its id or by its board; -1 when there is none.
int contract_index(std::string_view id);
int contract_index(Town origin, int board_number);

enum class ContractState : int { abandoned = 0, open = 1, held = 2 };

struct TradeContract {
  int state = 1;
  int days_left = 0;
  int market_factor = 150;
};

template <std::size_t N>
constexpr std::array<int, N> filled_with(int value) {
  std::array<int, N> a{};
  a.fill(value);
  return a;
}

// The live values of trade: contracts, supplies, demands, delivery tallies and cargo counts.
struct TradeMarket {
  std::array<TradeContract, contract_count> contracts{};
  std::array<int, supply_count> supplies = filled_with<supply_count>(1);
  std::array<int, demand_count> demands = filled_with<demand_count>(150);
  std::array<int, contract_count> delivery_tallies = filled_with<contract_count>(1);  // esu4 counts into esora3's
  std::array<int, cargo_kind_count> cargo_counts{};
};
extern TradeMarket trade_market;

TradeContract& contract_live(int index);
int& supply(Supply s);
int& demand(Demand d);
int& cargo_count(Cargo kind);
// The tally a contract's completions count into.
int& delivery_tally(int index);

// An open contract is available to the player at its board: rank and supply both suffice.
bool contract_available(const TradeContractTerms& terms);
// "1 day", "5 days".
std::string days_words(int days);
