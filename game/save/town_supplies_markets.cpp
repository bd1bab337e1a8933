// Lines 3526 to 3723: each contract town's supplies and delivered stocks, the Tenate full plate stocks, the route
// market factors by destination, the farmers' price modifiers, the console's barrel counters and the spares between.
#include <span>
#include <stdexcept>
#include <string>

#include "locations/locations_state.h"
#include "save/save_blocks.h"
#include "save/save_state.h"
#include "save/schema_rows.h"
#include "text/prompts.h"
#include "trade/contract_table.h"
#include "trade/shop_state.h"
#include "world/globals.h"
#include "world/trade_state.h"

namespace {

// Lays out the save lines of the trade state by walking two kinds of table, runs of town lines and
// a list of routes. Each entry becomes one row by choosing an accessor and the index to call it
// with, so the order of the entries fixes the order of the lines. The two runs draw on the same
// spare slots, so their counter is passed along by reference. Contracts are looked up by name or
// by their two towns while the rows are built, so the contract table must be ready before then.
constexpr FieldKind K30 = FieldKind::K30;

// One line of a town's run: a supply, the delivery tally of a contract (a town's stock of those goods), or a spare.
struct TownLine {
  // At most one of the two members is set in the tables below; with neither, the entry is a spare.
  Supply supply = Supply::none;
  std::string_view tally = {};
};
constexpr TownLine spare_line{};
// Orlan's second stock for its nails, which no delivery raises.
constexpr TownLine nail_input_line{Supply::none, "nail input"};
// This builder and the next each fill one member and leave the other empty, so an entry made with
// them can't name both a supply and a contract.
constexpr TownLine s(Supply supply) { return {supply, {}}; }
constexpr TownLine t(std::string_view contract) { return {Supply::none, contract}; }
using enum Supply;

// clang-format off
constexpr TownLine thornwick_lines[] = {
    s(thornwick_pine_logs), s(thornwick_oak_logs), s(thornwick_birch_logs), t("tenate1"), spare_line, t("dengin1"),
    t("esora1"), t("alysi1"), spare_line,
};
// Orlan, Yarom, Dengin, Esora, Alysi and Esu in turn, each town's supplies before its deliveries.
constexpr TownLine orlan_to_esu_lines[] = {
    s(orlan_iron_nails), s(orlan_steel_ingots), s(orlan_birch_firewood), t("thorn4"), t("tenate4"), t("yarom4"),
    t("dengin4"), nail_input_line, t("esora4"), t("alysi5"), t("esu5"),
    s(yarom_sheep_wool), s(yarom_assorted_vegetables), s(yarom_salted_meat), s(yarom_milk), s(yarom_salt),
    t("tenate2"), t("orlan3"), t("dengin3"), t("esora5"), t("alysi3"), t("esu3"),
    s(dengin_iron_ore), s(dengin_coal), t("thorn3"), t("tenate3"), t("orlan4"), t("yarom3"), t("esora3"), t("alysi4"),
    s(esora_mixed_herbs), s(esora_wheat), s(esora_assorted_vegetables), s(esora_raw_hide), s(esora_salted_meat),
    t("thorn5"), t("yarom5"), t("dengin5"), t("alysi6"), t("esu6"),
    s(alysi_flour), s(alysi_dairy_products), s(alysi_honey), s(alysi_assorted_seeds), s(alysi_assorted_fruits),
    t("tenate6"), t("orlan6"), t("yarom6"), t("dengin6"), t("esora6"), t("esu7"), t("thorn6"),
    s(esu_ale), s(esu_pine_planks), s(esu_oak_planks), s(esu_raw_hide), s(esu_iron_nails),
    t("yarom7"), spare_line, t("tenate7"), t("dengin7"), t("esora7"), t("alysi7"), t("orlan7"),
};
// clang-format on

// A route's market factor is its contract's, found by the route's towns; the five extras are market values of
// their own: Tenate's, Orlan's and Alysi's the demands their contracts raise, Thornwick's and Yarom's spares.
struct RouteLine {
  Town source;
  Town destination;
  Demand extra = Demand::none;
  // -1 means no spare, since 0 is a real slot: Thornwick's row uses 0 and Yarom's uses 1.
  int spare_extra = -1;
};
using enum Town;
// A town paired with itself carries an extra in each case, which keeps it from reaching
// contract_of_route. {yarom, thornwick} has no row here; yarom1's factor is written later, among
// the farmers' modifiers.
constexpr RouteLine route_lines[] = {
    {tenate, thornwick},
    {orlan, thornwick},
    {thornwick, thornwick, Demand::none, 0},
    {dengin, thornwick},
    {esora, thornwick},
    {alysi, thornwick},
    {esu, thornwick},
    {thornwick, tenate},
    {esu, tenate},
    {alysi, tenate},
    {esora, tenate},
    {tenate, tenate, Demand::tenate_salted_meat},
    {yarom, tenate},
    {orlan, tenate},
    {dengin, tenate},
    {tenate, orlan},
    {thornwick, orlan},
    {dengin, orlan},
    {orlan, orlan, Demand::orlan_steel},
    {esu, orlan},
    {yarom, orlan},
    {esora, orlan},
    {alysi, orlan},
    {thornwick, yarom},
    {tenate, yarom},
    {orlan, yarom},
    {dengin, yarom},
    {yarom, yarom, Demand::none, 1},
    {alysi, yarom},
    {esu, yarom},
    {thornwick, dengin},
    {tenate, dengin},
    {orlan, dengin},
    {yarom, dengin},
    {esora, dengin},
    {alysi, dengin},
    {tenate, esora},
    {thornwick, esora},
    {orlan, esora},
    {yarom, esora},
    {dengin, esora},
    {esu, esora},
    {thornwick, alysi},
    {tenate, alysi},
    {orlan, alysi},
    {yarom, alysi},
    {dengin, alysi},
    {esora, alysi},
    {esu, alysi},
    {alysi, alysi, Demand::esu_planks},
    {tenate, esu},
    {orlan, esu},
    {yarom, esu},
    {dengin, esu},
    {esora, esu},
    {alysi, esu},
};

// Scans the terms in table order and returns the first index whose two towns both match, so of two
// contracts sharing a route the later would not be found.
int contract_of_route(Town source, Town destination) {
  const auto terms = trade_contract_terms();
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (terms[i].origin == source && terms[i].destination == destination) return static_cast<int>(i);
  }
  // A route without a contract stops the building of the rows and names both towns; a result of -1
  // would instead reach factor_at as an index.
  throw std::logic_error("save schema: no contract from " + std::string(town_row(source).name) + " to " +
                         std::string(town_row(destination).name));
}

// Undoes the cast to int made where the row is added, since a row carries its index as a plain
// int. demand_at does the same for Demand.
int& supply_at(int at) { return supply(static_cast<Supply>(at)); }
int& tally_at(int at) { return trade_market.delivery_tallies[static_cast<std::size_t>(at)]; }
int& demand_at(int at) { return demand(static_cast<Demand>(at)); }
int& factor_at(int at) { return contract_live(at).market_factor; }
int& stock_spare(int at) { return save_spares.town_stock_spares[static_cast<std::size_t>(at)]; }

void town_lines(SchemaRows& r, std::span<const TownLine> lines, int& spare) {
  for (const TownLine& line : lines) {
    if (line.supply != Supply::none) {
      r.scaled(K30, supply_at, static_cast<int>(line.supply));
    } else if (line.tally == nail_input_line.tally) {
      // This marker is tested before the general tally case because "nail input" names no contract
      // and would otherwise go to trade_contract_at.
      r.scaled(K30, BRV_INT(orlan_nail_stock.orlan_nail_input_stock));
    } else if (!line.tally.empty()) {
      r.scaled(K30, tally_at, trade_contract_at(line.tally));
    } else {
      // Each spare entry takes the next slot: Thornwick's two use 0 and 1, and the one among Esu's
      // lines uses 2.
      r.scaled(K30, stock_spare, spare++);
    }
  }
}

}  // namespace

void town_supply_market_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 3526);
  int spare = 0;
  r.scaled(K30, BRV_INT(supply_drift.thornwick_supply_drift_pick));
  town_lines(r, thornwick_lines, spare);
  // Tenate is written out by hand because its full plate stocks, which a TownLine can't express,
  // sit between the supplies and the deliveries.
  r.scaled(K30, supply_at, static_cast<int>(tenate_assorted_bread))
      .scaled(K30, supply_at, static_cast<int>(tenate_cheese))
      .scaled(K30, supply_at, static_cast<int>(tenate_ale))
      .scaled(K30, supply_at, static_cast<int>(tenate_salted_meat))
      .scaled(K30, BRV_INT(shop_stock.full_plate_armour_stock))
      .scaled(K30, BRV_INT(shop_stock.full_plate_helm_stock))
      .scaled(K30, BRV_INT(shop_stock.full_plate_gauntlets_stock));
  for (std::string_view contract : {"yarom2", "dengin2", "orlan2", "esora2", "alysi2", "esu2"}) {
    r.scaled(K30, tally_at, trade_contract_at(contract));
  }
  town_lines(r, orlan_to_esu_lines, spare);
  // The length of this run comes from its array, so resizing the array moves the lines after it
  // and the closing 3724.
  for (int i = 0; i < static_cast<int>(save_spares.route_factor_spares.size()); ++i) {
    r.scaled(K30, BRV_INT_AT(save_spares.route_factor_spares[static_cast<std::size_t>(at)]), i);
  }
  r.scaled(K30, BRV_INT(save_spares.route_spare));
  // Each route takes one branch: {tenate, tenate} goes to the demand tenate_salted_meat, {yarom,
  // yarom} to extra slot 1, and {orlan, thornwick} to the factor of the contract between those
  // towns.
  for (const RouteLine& route : route_lines) {
    if (route.extra != Demand::none) {
      r.scaled(K30, demand_at, static_cast<int>(route.extra));
    } else if (route.spare_extra >= 0) {
      r.scaled(K30, BRV_INT_AT(save_spares.market_factor_extras[static_cast<std::size_t>(at)]), route.spare_extra);
    } else {
      r.scaled(K30, factor_at, contract_of_route(route.source, route.destination));
    }
  }
  // The farmers' price modifiers; Yarom's vegetables are the factor Yarom 1's reward reads.
  r.scaled(K30, BRV_INT(save_spares.route_factor_spare))
      .scaled(K30, demand_at, static_cast<int>(Demand::yarom_milk))
      .scaled(K30, factor_at, trade_contract_at("yarom1"))
      .scaled(K30, demand_at, static_cast<int>(Demand::yarom_sheep_wool))
      .scaled(K30, demand_at, static_cast<int>(Demand::esora_mixed_herbs))
      .scaled(K30, demand_at, static_cast<int>(Demand::esora_wheat))
      .scaled(K30, demand_at, static_cast<int>(Demand::esora_raw_hide))
      .scaled(K30, demand_at, static_cast<int>(Demand::esora_salted_meat))
      .scaled(K30, BRV_INT(save_spares.market_factor_reserve));
  for (int i = 0; i < static_cast<int>(save_spares.price_modifier_spares.size()); ++i) {
    r.scaled(K30, BRV_INT_AT(save_spares.price_modifier_spares[static_cast<std::size_t>(at)]), i);
  }
  r.scaled(K30, BRV_INT(world.unsigned_barrels_milk_to_sell))
      .scaled(K30, BRV_INT(save_spares.console_counter_spares[0]))
      .scaled(K30, BRV_INT(world.unsigned_barrels_wool_to_sell))
      .scaled(K30, BRV_INT(save_spares.console_counter_spares[1]))
      .scaled(K30, BRV_INT(world.unsigned_barrels_wheat_to_sell))
      .scaled(K30, BRV_INT(save_spares.console_counter_spares[2]))
      .scaled(K30, BRV_INT(save_spares.console_counter_spares[3]))
      .scaled(K30, BRV_INT(locations_state.thornwick_store_visit_mark))
      .scaled(K30, BRV_INT(text_state.injected_enter_alt));
  for (int i = 0; i < static_cast<int>(save_spares.trade_end_spares.size()); ++i) {
    r.scaled(K30, BRV_INT_AT(save_spares.trade_end_spares[static_cast<std::size_t>(at)]), i);
  }
  // One past the last line: 3724 - 3526 is 198 lines, spares included.
  r.at(3724);
}
