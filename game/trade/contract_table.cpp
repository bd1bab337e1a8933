// The delivery contracts' fixed terms in board order, with the towns, cargo phrases and their lookups.
#include "trade/contract_table.h"

#include <algorithm>

namespace {

// Stores the fixed data of the delivery trade and answers lookups into it. Towns, cargo phrases
// and contract terms are constant arrays whose positions carry meaning: a town or cargo kind is
// found by its enum value, and a contract's position is the index that the live values use too.
// Compile-time checks hold the contract rows to that layout, so the lookup by board can use plain
// arithmetic while the lookup by id searches. Reordering rows therefore changes what every index
// means, and the enums, the arrays and the count constants have to change together.
constexpr std::array<TownRow, town_count> towns{{
    {Town::thornwick, "Thornwick", "thornwick", &TownReputations::thornwick_reputation},
    {Town::tenate, "Tenate", "tenate", &TownReputations::tenate_reputation},
    {Town::orlan, "Orlan", "orlan", &TownReputations::orlan_reputation},
    {Town::yarom, "Yarom", "yarom", &TownReputations::yarom_reputation},
    {Town::dengin, "Dengin", "dengin", &TownReputations::dengin_reputation},
    {Town::esora, "Esora", "esora", &TownReputations::esora_reputation},
    {Town::alysi, "Alysi", "alysi", &TownReputations::alysi_reputation},
    {Town::esu, "Esu", "esu", &TownReputations::esu_reputation},
}};

// The position is the Cargo value, so a new kind needs its phrase at the same place as its
// enumerator. Each phrase starts with a space because it is printed straight after a number. Two
// kinds, salted_fish and salted_fish_2, share one wording but keep separate counts.
constexpr std::array<std::string_view, cargo_kind_count> cargo_phrases{
    " oak logs",
    " pine logs",
    " birch logs",
    " oak planks",
    " pine planks",
    " barrels of iron ore",
    " barrels of coal",
    " barrels of birch firewood",
    " iron ingots",
    " steel ingots",
    " barrels of steel ingots",
    " barrels of raw hide",
    " barrels of wheat",
    " barrels of flour",
    " barrels of assorted meat",
    " barrels of dairy products",
    " barrels of salted fish",
    " barrels of assorted fruits",
    " barrels of assorted vegetables",
    " barrels of assorted seeds",
    " barrels of assorted bread",
    " barrels of ale",
    " barrels of salted meat",
    " barrels of salted fish",
    " barrels of mixed herbs",
    " barrels of cheese",
    " barrels of farmer tools",
    " barrels of steel tools",
    " pine chairs",
    " barrels of sheep wool",
    " barrels of Thornwick herbs",
    " barrels of duskfern",
    " barrels of iron nails",
    " leather strips",
    " leather hides",
    " sets of hunting equipment",
    " barrels of resin",
    " barrels of salt",
    " barrels of milk",
};

// clang-format off
constexpr std::array<TradeContractTerms, contract_count> terms{{
    {"thorn1", Town::thornwick, 1, Town::tenate, "barrels of thornwick herbs", 5, Cargo::thornwick_herbs, 10, 5, 250, 350, 0, Supply::none, 0, 0},
    {"thorn2", Town::thornwick, 2, Town::yarom, "barrels of resin", 6, Cargo::resin, 12, 6, 600, 850, 9, Supply::none, 0, 0},
    {"thorn3", Town::thornwick, 3, Town::dengin, "barrels of duskfern", 4, Cargo::duskfern, 8, 6, 400, 600, 7, Supply::none, 0, 0},
    {"thorn4", Town::thornwick, 4, Town::orlan, "birch logs", 5, Cargo::birch_logs, 5, 4, 300, 400, 0, Supply::thornwick_birch_logs, 6, 5},
    {"thorn5", Town::thornwick, 5, Town::esora, "barrels of thornwick herbs", 3, Cargo::thornwick_herbs, 6, 6, 300, 400, 5, Supply::none, 0, 0},
    {"thorn6", Town::thornwick, 6, Town::alysi, "pine logs", 5, Cargo::pine_logs, 5, 6, 400, 550, 0, Supply::thornwick_pine_logs, 6, 5},
    {"thorn7", Town::thornwick, 7, Town::esu, "oak logs", 5, Cargo::oak_logs, 5, 3, 200, 300, 0, Supply::thornwick_oak_logs, 6, 0},
    {"tenate1", Town::tenate, 1, Town::thornwick, "assorted hunting equipment", 5, Cargo::hunting_equipment, 5, 4, 350, 500, 0, Supply::none, 0, 0},
    {"tenate2", Town::tenate, 2, Town::yarom, "pine chairs", 3, Cargo::pine_chairs, 3, 4, 300, 450, 0, Supply::none, 0, 0},
    {"tenate3", Town::tenate, 3, Town::dengin, "barrels of assorted bread", 5, Cargo::assorted_bread, 10, 4, 350, 550, 6, Supply::tenate_assorted_bread, 6, 5},
    {"tenate4", Town::tenate, 4, Town::orlan, "barrels of ale", 8, Cargo::ale, 16, 3, 600, 800, 12, Supply::tenate_ale, 9, 8},
    {"tenate5", Town::tenate, 5, Town::esora, "barrels of cheese", 2, Cargo::cheese, 4, 2, 250, 400, 9, Supply::tenate_cheese, 3, 2},
    {"tenate6", Town::tenate, 6, Town::alysi, "barrels of ale", 3, Cargo::ale, 6, 2, 350, 550, 3, Supply::tenate_ale, 4, 3},
    {"tenate7", Town::tenate, 7, Town::esu, "barrels of salted meat", 3, Cargo::salted_meat, 6, 2, 250, 350, 0, Supply::tenate_salted_meat, 4, 3},
    {"orlan1", Town::orlan, 1, Town::thornwick, "barrels of iron nails", 2, Cargo::iron_nails, 4, 4, 250, 400, 0, Supply::orlan_iron_nails, 3, 2},
    {"orlan2", Town::orlan, 2, Town::tenate, "barrels of steel ingots", 8, Cargo::steel_ingot_barrels, 16, 3, 650, 850, 13, Supply::orlan_steel_ingots, 9, 8},
    {"orlan3", Town::orlan, 3, Town::yarom, "barrels of farmer tools", 3, Cargo::farmer_tools, 6, 2, 250, 350, 0, Supply::none, 0, 0},
    {"orlan4", Town::orlan, 4, Town::dengin, "barrels of birch firewood", 4, Cargo::birch_firewood, 8, 2, 500, 700, 10, Supply::orlan_birch_firewood, 5, 4},
    {"orlan5", Town::orlan, 5, Town::esora, "barrels of assorted seeds", 3, Cargo::assorted_seeds, 6, 4, 400, 550, 0, Supply::none, 0, 0},
    {"orlan6", Town::orlan, 6, Town::alysi, "barrels of steel tools", 3, Cargo::steel_tools, 6, 4, 400, 500, 7, Supply::none, 0, 0},
    {"orlan7", Town::orlan, 7, Town::esu, "barrels of iron nails", 2, Cargo::iron_nails, 4, 2, 200, 350, 4, Supply::orlan_iron_nails, 3, 2},
    {"yarom1", Town::yarom, 1, Town::thornwick, "barrels of salted meat", 4, Cargo::salted_meat, 8, 5, 350, 500, 5, Supply::yarom_salted_meat, 5, 4},
    {"yarom2", Town::yarom, 2, Town::tenate, "barrels of milk", 5, Cargo::milk, 10, 4, 300, 400, 0, Supply::yarom_milk, 6, 5},
    {"yarom3", Town::yarom, 3, Town::dengin, "barrels of assorted vegetables", 3, Cargo::assorted_vegetables, 6, 2, 300, 400, 0, Supply::yarom_assorted_vegetables, 4, 3},
    {"yarom4", Town::yarom, 4, Town::orlan, "barrels of milk", 3, Cargo::milk, 6, 1, 250, 350, 0, Supply::yarom_milk, 4, 3},
    {"yarom5", Town::yarom, 5, Town::esora, "barrels of salt", 3, Cargo::salt, 6, 5, 400, 550, 3, Supply::yarom_salt, 4, 3},
    {"yarom6", Town::yarom, 6, Town::alysi, "barrels of sheep wool", 5, Cargo::sheep_wool, 10, 5, 450, 650, 9, Supply::yarom_sheep_wool, 6, 5},
    {"yarom7", Town::yarom, 7, Town::esu, "barrels of sheep wool", 3, Cargo::sheep_wool, 6, 3, 300, 400, 0, Supply::yarom_sheep_wool, 4, 3},
    {"dengin1", Town::dengin, 1, Town::thornwick, "barrels of iron ore", 3, Cargo::iron_ore, 6, 4, 350, 550, 6, Supply::dengin_iron_ore, 4, 3},
    {"dengin2", Town::dengin, 2, Town::tenate, "barrels of coal", 6, Cargo::coal, 12, 4, 300, 450, 0, Supply::dengin_coal, 7, 6},
    {"dengin3", Town::dengin, 3, Town::yarom, "barrels of coal", 3, Cargo::coal, 6, 2, 200, 300, 0, Supply::dengin_coal, 4, 3},
    {"dengin4", Town::dengin, 4, Town::orlan, "barrels of iron ore", 8, Cargo::iron_ore, 16, 1, 400, 500, 0, Supply::dengin_iron_ore, 9, 8},
    {"dengin5", Town::dengin, 5, Town::esora, "barrels of coal", 3, Cargo::coal, 6, 5, 350, 500, 3, Supply::dengin_coal, 4, 3},
    {"dengin6", Town::dengin, 6, Town::alysi, "barrels of coal", 5, Cargo::coal, 10, 4, 450, 650, 8, Supply::dengin_coal, 6, 5},
    {"dengin7", Town::dengin, 7, Town::esu, "barrels of iron ore", 3, Cargo::iron_ore, 6, 3, 300, 400, 0, Supply::dengin_iron_ore, 4, 3},
    {"esora1", Town::esora, 1, Town::thornwick, "barrels of mixed herbs", 3, Cargo::mixed_herbs, 6, 5, 350, 500, 6, Supply::esora_mixed_herbs, 4, 3},
    {"esora2", Town::esora, 2, Town::tenate, "barrels of wheat", 5, Cargo::wheat, 10, 4, 300, 400, 0, Supply::esora_wheat, 6, 5},
    {"esora3", Town::esora, 3, Town::dengin, "barrels of raw hide", 3, Cargo::raw_hide, 6, 3, 300, 400, 0, Supply::esora_raw_hide, 4, 3},
    {"esora4", Town::esora, 4, Town::orlan, "barrels of salted meat", 3, Cargo::salted_meat, 6, 2, 250, 350, 0, Supply::esora_salted_meat, 4, 3},
    {"esora5", Town::esora, 5, Town::yarom, "barrels of assorted vegetables", 3, Cargo::assorted_vegetables, 6, 5, 400, 550, 3, Supply::esora_assorted_vegetables, 4, 3},
    {"esora6", Town::esora, 6, Town::alysi, "barrels of wheat", 6, Cargo::wheat, 12, 5, 450, 650, 11, Supply::esora_wheat, 7, 6},
    {"esora7", Town::esora, 7, Town::esu, "barrels of raw hide", 3, Cargo::raw_hide, 6, 3, 300, 400, 0, Supply::esora_raw_hide, 4, 3},
    {"alysi1", Town::alysi, 1, Town::thornwick, "barrels of flour", 4, Cargo::flour, 8, 5, 350, 500, 0, Supply::alysi_flour, 5, 4},
    {"alysi2", Town::alysi, 2, Town::tenate, "barrels of flour", 6, Cargo::flour, 12, 2, 300, 400, 4, Supply::alysi_flour, 6, 6},
    {"alysi3", Town::alysi, 3, Town::yarom, "barrels of flour", 3, Cargo::flour, 6, 5, 450, 600, 14, Supply::alysi_flour, 4, 3},
    {"alysi4", Town::alysi, 4, Town::dengin, "barrels of assorted dairy products", 3, Cargo::dairy_products, 6, 5, 350, 470, 0, Supply::alysi_dairy_products, 4, 3},
    {"alysi5", Town::alysi, 5, Town::orlan, "barrels of flour", 3, Cargo::flour, 6, 4, 250, 350, 0, Supply::alysi_flour, 4, 3},
    {"alysi6", Town::alysi, 6, Town::esora, "barrels of assorted seeds", 3, Cargo::assorted_seeds, 6, 2, 400, 550, 11, Supply::alysi_assorted_seeds, 4, 3},
    {"alysi7", Town::alysi, 7, Town::esu, "barrels of assorted fruits", 5, Cargo::assorted_fruits, 10, 3, 300, 400, 0, Supply::alysi_assorted_fruits, 6, 5},
    {"esu1", Town::esu, 1, Town::thornwick, "barrels of ale", 4, Cargo::ale, 8, 2, 350, 450, 2, Supply::esu_ale, 5, 4},
    {"esu2", Town::esu, 2, Town::tenate, "pine planks", 20, Cargo::pine_planks, 10, 2, 300, 400, 0, Supply::esu_pine_planks, 21, 20},
    {"esu3", Town::esu, 3, Town::yarom, "oak planks", 10, Cargo::oak_planks, 5, 3, 450, 600, 10, Supply::esu_oak_planks, 11, 10},
    {"esu4", Town::esu, 4, Town::dengin, "barrels of raw hide", 3, Cargo::raw_hide, 6, 3, 400, 550, 6, Supply::esu_raw_hide, 4, 3},
    {"esu5", Town::esu, 5, Town::orlan, "oak planks", 20, Cargo::oak_planks, 10, 1, 250, 350, 0, Supply::esu_oak_planks, 21, 20},
    {"esu6", Town::esu, 6, Town::esora, "barrels of iron nails", 2, Cargo::iron_nails, 4, 5, 400, 550, 4, Supply::esu_iron_nails, 3, 2},
    {"esu7", Town::esu, 7, Town::alysi, "pine planks", 10, Cargo::pine_planks, 5, 5, 450, 650, 8, Supply::esu_pine_planks, 11, 10},
}};
// clang-format on

constexpr bool in_board_order() {
  // Walks the rows at compile time, so a misplaced or mistyped row stops the build instead of
  // sending a player to the wrong contract.
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const TradeContractTerms& t = terms[i];
    // Seven rows per town turn the position into town and board number: row 29 gives 29 / 7 = 4,
    // which is Dengin, and 29 % 7 + 1 = 2, so dengin2 must stand there. The id text itself is not
    // compared.
    if (static_cast<std::size_t>(t.origin) != i / 7 || t.board_number != static_cast<int>(i % 7) + 1) return false;
    // A contract has to lead to another town, since goods are loaded in the origin and handed over
    // in the destination.
    if (t.origin == t.destination) return false;
    // Without a gate there is no counter to test or lower, so both amounts must be zero. The
    // reverse is allowed: thorn7 has a gate that needs 6 oak logs and takes none of them.
    if (t.supply_gate == Supply::none && (t.supply_needed != 0 || t.supply_taken != 0)) return false;
  }
  return true;
}
// The lookup by board and the book's slices of seven rows both rest on this order.
static_assert(in_board_order(), "every town's seven contracts stand in board order and leave the town");
// Ties the count constant to the last enumerator, because the constant sizes both the phrases here
// and the live cargo counts. A kind added after milk has to move this check along with the
// constant.
static_assert(static_cast<std::size_t>(Cargo::milk) + 1 == cargo_kind_count);
// The marker stands one past the last real counter: counters use 0 to 31 and none is 32. It must
// be tested for before a supply is looked up, as contract_available does.
static_assert(static_cast<std::size_t>(Supply::none) == supply_count);
// The same rule for demands: 0 to 8 are real values and none is 9, outside the array.
static_assert(static_cast<std::size_t>(Demand::none) == demand_count);

}  // namespace

// Takes the row by position, so the town rows must stay in the order of the Town enum.
const TownRow& town_row(Town town) { return towns[static_cast<std::size_t>(town)]; }
// The span views a constant array that lives as long as the program, so callers may keep it. Its
// order is also the page order of the contracts book.
std::span<const TownRow> town_rows() { return towns; }

// The result carries its own leading space: a count of 5 and the coal phrase join to "5 barrels of
// coal".
std::string_view cargo_phrase(Cargo kind) { return cargo_phrases[static_cast<std::size_t>(kind)]; }

// The position within this span is the contract index, so a caller walking it can use the same
// number for contract_live and delivery_tally.
std::span<const TradeContractTerms> trade_contract_terms() { return terms; }

// Searches the ids from the front for an exact match, upper and lower case included, so "Thorn1"
// is not found. Callers that take an id from outside the table must handle the -1 before using it
// as an index.
int contract_index(std::string_view id) {
  const auto* it = std::find_if(terms.begin(), terms.end(), [&](const TradeContractTerms& t) { return t.id == id; });
  // The distance from the first row is the index: "tenate1" stands after seven Thornwick rows and
  // gives 7.
  return it == terms.end() ? -1 : static_cast<int>(it - terms.begin());
}

// Computes the index without a search. Esu is town 7, so its board number 7 gives 7 * 7 + 7 - 1 =
// 55, the last row.
int contract_index(Town origin, int board_number) {
  // Without this test a number past the board would run into the next town: Thornwick 8 would come
  // out as 7, which is tenate1.
  if (board_number < 1 || board_number > 7) return -1;
  return static_cast<int>(origin) * 7 + board_number - 1;
}

// Only exactly 1 takes the singular, so zero reads "0 days".
std::string days_words(int days) { return std::to_string(days) + (days == 1 ? " day" : " days"); }
