// The contracts' live values and the daily steps over them: the countdown, the supply raises and the factor lookup.
#include <algorithm>
#include <array>

#include "platform/state.h"
#include "trade/contract_table.h"
#include "world/guild_state.h"

// Gives the rest of the game its way into the live trade values held in trade_market. The
// accessors return references into that one object, so callers change it in place and store
// nothing back. Availability reads those values against a contract's fixed terms, while the
// countdown and the supply raise move them within their own limits. Words are resolved here too: a
// town and goods pair finds a supply counter, and a contract name finds a market factor.
BRV_STATE(TradeMarket, trade_market)

namespace {

struct SupplyName {
  Supply supply;
  Town town;
  std::string_view goods;
};

constexpr std::array<SupplyName, supply_count> supply_names{{
    {Supply::thornwick_birch_logs, Town::thornwick, "birch logs"},
    {Supply::thornwick_pine_logs, Town::thornwick, "pine logs"},
    {Supply::thornwick_oak_logs, Town::thornwick, "oak logs"},
    {Supply::tenate_assorted_bread, Town::tenate, "assorted bread"},
    {Supply::tenate_salted_meat, Town::tenate, "salted meat"},
    {Supply::tenate_cheese, Town::tenate, "cheese"},
    {Supply::tenate_ale, Town::tenate, "ale"},
    {Supply::orlan_iron_nails, Town::orlan, "iron nails"},
    {Supply::orlan_steel_ingots, Town::orlan, "steel ingots"},
    {Supply::orlan_birch_firewood, Town::orlan, "birch firewood"},
    {Supply::yarom_sheep_wool, Town::yarom, "sheep wool"},
    {Supply::yarom_assorted_vegetables, Town::yarom, "assorted vegetables"},
    {Supply::yarom_salted_meat, Town::yarom, "salted meat"},
    {Supply::yarom_milk, Town::yarom, "milk"},
    {Supply::yarom_salt, Town::yarom, "salt"},
    {Supply::dengin_iron_ore, Town::dengin, "iron ore"},
    {Supply::dengin_coal, Town::dengin, "coal"},
    {Supply::esora_mixed_herbs, Town::esora, "mixed herbs"},
    {Supply::esora_wheat, Town::esora, "wheat"},
    {Supply::esora_assorted_vegetables, Town::esora, "assorted vegetables"},
    {Supply::esora_raw_hide, Town::esora, "raw hide"},
    {Supply::esora_salted_meat, Town::esora, "salted meat"},
    {Supply::alysi_flour, Town::alysi, "flour"},
    {Supply::alysi_dairy_products, Town::alysi, "dairy products"},
    {Supply::alysi_assorted_seeds, Town::alysi, "assorted seeds"},
    {Supply::alysi_assorted_fruits, Town::alysi, "assorted fruits"},
    {Supply::alysi_honey, Town::alysi, "honey"},
    {Supply::esu_ale, Town::esu, "ale"},
    {Supply::esu_pine_planks, Town::esu, "pine planks"},
    {Supply::esu_oak_planks, Town::esu, "oak planks"},
    {Supply::esu_raw_hide, Town::esu, "raw hide"},
    {Supply::esu_iron_nails, Town::esu, "iron nails"},
}};

// A forgotten row would be zero-filled and name supply 0, so with 31 rows the last one fails here
// as 0 against 31.
constexpr bool names_in_supply_order() {
  for (std::size_t i = 0; i < supply_names.size(); ++i)
    if (static_cast<std::size_t>(supply_names[i].supply) != i) return false;
  return true;
}
static_assert(names_in_supply_order());

// The two contracts whose completions read and lower another contract's factor.
struct SharedFactor {
  std::string_view contract;
  std::string_view factor_of;
};
constexpr std::array<SharedFactor, 2> shared_factors{{{"alysi6", "orlan5"}, {"esu4", "esora3"}}};

}  // namespace

// The index is not checked: a -1 from contract_index must be caught before the call.
TradeContract& contract_live(int index) { return trade_market.contracts[static_cast<std::size_t>(index)]; }
int& supply(Supply s) { return trade_market.supplies[static_cast<std::size_t>(s)]; }
int& demand(Demand d) { return trade_market.demands[static_cast<std::size_t>(d)]; }
int& cargo_count(Cargo kind) { return trade_market.cargo_counts[static_cast<std::size_t>(kind)]; }

int& delivery_tally(int index) {
  // Index 52 becomes 37, so both raw hide contracts to Dengin share one tally.
  if (index == contract_index("esu4")) index = contract_index("esora3");
  return trade_market.delivery_tallies[static_cast<std::size_t>(index)];
}

// Tests rank and supply only, not whether the contract is already held. Supplies start at 1 and
// the lowest gate asks for 3, so every gated contract starts out closed.
bool contract_available(const TradeContractTerms& terms) {
  if (guilds.trader_rank < terms.min_trader_rank) return false;
  return terms.supply_gate == Supply::none || supply(terms.supply_gate) >= terms.supply_needed;
}

void count_down_contract_days() {
  for (TradeContract& c : trade_market.contracts)
    if (c.days_left > 0) --c.days_left;
}

void raise_board_supply(std::string_view town, std::string_view goods) {
  for (const SupplyName& row : supply_names) {
    // Both words must match, since salted meat stands under Tenate, Yarom and Esora.
    if (town_row(row.town).word != town || row.goods != goods) continue;
    int& value = supply(row.supply);
    // A counter at 50 or above is left as it is.
    if (value < 50) ++value;
    return;
  }
}

// Returns a pointer into the live values, or null for an unknown name. "alysi6" gives orlan5's
// factor, and "tenate7 extra" gives a demand that belongs to no contract.
int* contract_market_factor(std::string_view contract) {
  if (contract == "tenate7 extra") return &demand(Demand::tenate_salted_meat);
  for (const SharedFactor& s : shared_factors)
    if (s.contract == contract) contract = s.factor_of;
  const int index = contract_index(contract);
  return index < 0 ? nullptr : &contract_live(index).market_factor;
}
