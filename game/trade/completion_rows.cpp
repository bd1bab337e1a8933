// The completion rows of all 56 contracts in board order.
#include "trade/completion_rows.h"

#include "trade/shop_state.h"

namespace {

// orlan1: the nails go into Thornwick's pine-log trade and the blacksmith's elven arrows.
void restock_from_nails() {
  // Serves as orlan1's every_run hook, which apply_market_effects calls after the market factors
  // have moved. The orlan1 tally is all zeros, so that routine returns straight after the hook:
  // nothing here waits for a threshold, and both goods get their chance to rise on each orlan1 run
  // that reaches the market step. The reference matters, because the increment below must land in
  // the stored supply and not in a local copy.
  int& pine = supply(Supply::thornwick_pine_logs);
  // The test comes before the increment, so this path stops at 50: a supply of 49 becomes 50, and
  // a supply of 50 stays there. A value already above 50 is left alone, unlike in the table's
  // productions, where cap_at pulls it down to the cap. The yarom1 row raises the same supply by 1
  // with its own cap of 50, so changing the limit here does not change it there.
  if (pine < 50) ++pine;
  // 60 is the level at which restocking stops, not a ceiling on the stock. From 0, successive runs
  // give 20, 40 and 60, and the next adds nothing. From 59 one run gives 79, the highest value
  // this addition can leave. Clamping to 60 instead would change what the shop can hold after a
  // run that starts between 41 and 59.
  if (shop_stock.elven_arrow_stock < 60) shop_stock.elven_arrow_stock += 20;
}

// orlan2: enough steel turns into one more of each Tenate full plate piece.
void forge_full_plate() {
  // Serves as orlan2's produce hook, so it runs when that row's tally reaches its threshold of 61.
  // The tally gains 8 a run: from 0 the eighth run makes it 64, 60 is taken off, and the 4 left
  // over counts towards the next batch. The pieces are held as pointers to members, so one loop
  // body treats the three stocks alike, and a further piece needs just another entry in this list.
  for (int ShopStock::*stock : {&ShopStock::full_plate_armour_stock, &ShopStock::full_plate_gauntlets_stock,
                                &ShopStock::full_plate_helm_stock}) {
    // The member pointer says which field to use, and shop_stock supplies the object it is read
    // from. Binding the result to a reference makes the increment and the cap on the next line
    // change the shop's own stock; a plain int would lose both at the end of the pass.
    int& value = shop_stock.*stock;
    // The stock is raised first and capped afterwards, so 4 becomes 5, while 5 becomes 6 for a
    // moment and is set back to 5. A stock that was already above the limit, say 9, is also
    // brought down to 5, which differs from the restocking hook above. A full stock still uses up
    // the tally, because apply_market_effects takes the loss off before it calls this hook.
    if (++value > 5) value = 5;
  }
}

// clang-format off
const std::array<CompletionRow, contract_count> rows{{
    {"thorn1", "thornwick herbs", "barrels of thornwick herbs", Office::room, -1, {"", 0, Demand::none, 0}, {0, 0, 0, 0}, {}},
    {"thorn2", "resin", "barrels of resin", Office::room, -1, {"", 0, Demand::none, 0}, {0, 0, 0, 0}, {}},
    {"thorn3", "duskfern", "barrels of duskfern", Office::clerk, -1, {"", 0, Demand::none, 0}, {4, 0, 11, 4}, {{{Supply::dengin_coal, 1, 80, false}}}},
    {"thorn4", "birch logs", "birch logs", Office::room, -1, {"", 0, Demand::none, 0}, {5, 0, 6, 5}, {{{Supply::orlan_birch_firewood, 3, 100, true}}}},
    {"thorn5", "thornwick herbs", "barrels of thornwick herbs", Office::clerk, -1, {"", 0, Demand::none, 0}, {3, 100, 11, 3}, {{{Supply::esora_mixed_herbs, 1, 30, false}}}},
    {"thorn6", "pine logs", "pine logs", Office::clerk, -1, {"", 0, Demand::none, 0}, {5, 0, 15, 5}, {{{Supply::alysi_assorted_fruits, 1, 40, false}}}},
    {"thorn7", "oak logs", "oak logs", Office::clerk, 0, {"", 0, Demand::none, 0}, {0, 0, 0, 0}, {}},
    {"tenate1", "assorted hunting equipment", "assorted hunting equipment", Office::room, -1, {"thorn1", 1, Demand::none, 0}, {5, 40, 0, 0}, {}},
    {"tenate2", "pine chairs", "pine chairs", Office::room, -1, {"esu2", 1, Demand::none, 0}, {3, 20, 0, 0}, {}},
    {"tenate3", "assorted bread", "barrels of assorted bread", Office::clerk, -1, {"alysi2", 1, Demand::none, 0}, {5, 0, 11, 5}, {{{Supply::dengin_iron_ore, 2, 60, true}, {Supply::dengin_coal, 1, 60, true}}}},
    {"tenate4", "ale", "barrels of ale", Office::room, -1, {"esora2", 1, Demand::none, 0}, {8, 0, 20, 5}, {{{Supply::orlan_iron_nails, 1, 20, false}}}},
    {"tenate5", "cheese", "barrels of cheese", Office::clerk, -1, {"yarom2", 1, Demand::none, 0}, {0, 0, 0, 0}, {}},
    {"tenate6", "ale", "barrels of ale", Office::clerk, -1, {"esora2", 1, Demand::none, 0}, {3, 0, 12, 3}, {{{Supply::alysi_flour, 2, 50, false}}}},
    {"tenate7", "salted meat", "barrels of salted meat", Office::clerk, -1, {"", 0, Demand::tenate_salted_meat, 1}, {3, 0, 20, 3}, {{{Supply::esu_pine_planks, 1, 50, true}, {Supply::esu_oak_planks, 1, 50, true}}}},
    {"orlan1", "iron nails", "barrels of iron nails", Office::room, -1, {"dengin4", 1, Demand::none, 0}, {0, 0, 0, 0}, {}, restock_from_nails},
    {"orlan2", "steel ingots", "barrels of steel ingots", Office::room, -3, {"dengin4", 2, Demand::orlan_steel, 2}, {8, 0, 61, 60}, {}, nullptr, forge_full_plate},
    {"orlan3", "farmer tools", "barrels of farmer tools", Office::room, -1, {"esu5", 1, Demand::none, 0}, {3, 0, 4, 3}, {{{Supply::yarom_sheep_wool, 1, 50, false}}}},
    {"orlan4", "birch firewood", "barrels of birch firewood", Office::clerk, -1, {"thorn4", 1, Demand::none, 0}, {4, 0, 10, 4}, {{{Supply::dengin_coal, 1, 40, false}}}},
    {"orlan5", "assorted seeds", "barrels of assorted seeds", Office::clerk, -1, {"", 0, Demand::none, 0}, {0, 0, 0, 0}, {}},
    {"orlan6", "steel tools", "barrels of steel tools", Office::clerk, -1, {"dengin4", 1, Demand::orlan_steel, 1}, {3, 0, 12, 3}, {{{Supply::alysi_honey, 2, 50, false}}}},
    {"orlan7", "iron nails", "barrels of iron nails", Office::clerk, -1, {"dengin4", 1, Demand::none, 0}, {2, 0, 20, 2}, {{{Supply::esu_ale, 1, 40, false}}}},
    {"yarom1", "salted meat", "barrels of salted meat", Office::room, 2, {"", 0, Demand::none, 0}, {4, 0, 20, 4}, {{{Supply::thornwick_oak_logs, 1, 50, false}, {Supply::thornwick_pine_logs, 1, 50, false}, {Supply::thornwick_birch_logs, 1, 50, false}}}},
    {"yarom2", "milk", "barrels of milk", Office::room, -1, {"", 0, Demand::yarom_milk, 1}, {5, 0, 15, 10}, {{{Supply::tenate_cheese, 2, 40, false}}}},
    {"yarom3", "assorted vegetables", "barrels of assorted vegetables", Office::clerk, -1, {"yarom1", 1, Demand::none, 0}, {3, 0, 11, 4}, {{{Supply::dengin_coal, 1, 80, false}, {Supply::dengin_iron_ore, 1, -1, false}}}},
    {"yarom4", "milk", "barrels of milk", Office::room, -1, {"", 0, Demand::yarom_milk, 1}, {3, 0, 16, 3}, {{{Supply::orlan_steel_ingots, 1, 40, false}}}},
    {"yarom5", "salt", "barrels of salt", Office::clerk, -1, {"dengin3", 1, Demand::none, 0}, {3, 0, 12, 3}, {{{Supply::esora_mixed_herbs, 1, 30, false}}}},
    {"yarom6", "sheep wool", "barrels of sheep wool", Office::clerk, -1, {"", 0, Demand::yarom_sheep_wool, 1}, {5, 0, 20, 6}, {{{Supply::alysi_flour, 2, 50, false}}}},
    {"yarom7", "sheep wool", "barrels of sheep wool", Office::clerk, -1, {"", 0, Demand::yarom_sheep_wool, 1}, {3, 0, 15, 4}, {{{Supply::esu_ale, 1, 40, false}}}},
    {"dengin1", "iron ore", "barrels of iron ore", Office::room, -1, {"", 0, Demand::none, 0}, {3, 30, 0, 0}, {}},
    {"dengin2", "coal", "barrels of coal", Office::room, -1, {"", 0, Demand::none, 0}, {6, 0, 20, 6}, {{{Supply::tenate_ale, 1, 20, false}}}},
    {"dengin3", "coal", "barrels of coal", Office::clerk, -1, {"", 0, Demand::none, 0}, {3, 0, 20, 3}, {{{Supply::yarom_salt, 1, 20, false}}}},
    {"dengin4", "iron ore", "barrels of iron ore", Office::room, -3, {"", 0, Demand::none, 0}, {8, 0, 0, 0}, {}},
    {"dengin5", "coal", "barrels of coal", Office::clerk, -1, {"", 0, Demand::none, 0}, {3, 0, 20, 3}, {{{Supply::esora_raw_hide, 1, 20, false}}}},
    {"dengin6", "coal", "barrels of coal", Office::clerk, -1, {"", 0, Demand::none, 0}, {5, 0, 20, 5}, {{{Supply::alysi_flour, 2, 50, false}}}},
    {"dengin7", "iron ore", "barrels of iron ore", Office::clerk, -1, {"", 0, Demand::none, 0}, {3, 0, 20, 3}, {{{Supply::esu_iron_nails, 1, 40, false}}}},
    {"esora1", "mixed herbs", "barrels of mixed herbs", Office::room, -1, {"", 0, Demand::esora_mixed_herbs, 1}, {3, 0, 20, 3}, {{{Supply::thornwick_birch_logs, 1, 30, false}}}},
    {"esora2", "wheat", "barrels of wheat", Office::room, -2, {"", 0, Demand::esora_wheat, 2}, {5, 0, 20, 5}, {{{Supply::tenate_ale, 2, 20, false}}}},
    {"esora3", "raw hide", "barrels of raw hide", Office::clerk, -1, {"", 0, Demand::esora_raw_hide, 1}, {3, 0, 20, 3}, {{{Supply::dengin_coal, 1, 20, false}}}},
    {"esora4", "salted meat", "barrels of salted meat", Office::room, -1, {"", 0, Demand::esora_salted_meat, 1}, {3, 0, 20, 3}, {{{Supply::orlan_steel_ingots, 1, 40, false}}}},
    {"esora5", "assorted vegetables", "barrels of assorted vegetables", Office::clerk, -1, {"esu6", 1, Demand::none, 0}, {3, 0, 20, 4}, {{{Supply::yarom_assorted_vegetables, 1, 50, false}}}},
    {"esora6", "wheat", "barrels of wheat", Office::clerk, -3, {"", 0, Demand::esora_wheat, 3}, {6, 0, 25, 6}, {{{Supply::alysi_flour, 6, 50, false}}}},
    {"esora7", "raw hide", "barrels of raw hide", Office::clerk, -1, {"", 0, Demand::esora_raw_hide, 1}, {3, 0, 20, 3}, {{{Supply::esu_raw_hide, 3, 20, false}}}},
    {"alysi1", "flour", "barrels of flour", Office::room, -1, {"esora6", 1, Demand::none, 0}, {4, 0, 0, 0}, {}},
    {"alysi2", "flour", "barrels of flour", Office::room, -2, {"esora6", 2, Demand::none, 0}, {6, 0, 20, 6}, {{{Supply::tenate_assorted_bread, 2, 40, false}}}},
    {"alysi3", "flour", "barrels of flour", Office::clerk, -1, {"esora6", 1, Demand::none, 0}, {3, 0, 0, 0}, {}},
    {"alysi4", "assorted dairy products", "barrels of assorted dairy products", Office::clerk, -1, {"", 0, Demand::none, 0}, {3, 0, 15, 3}, {{{Supply::dengin_iron_ore, 1, 30, false}}}},
    {"alysi5", "barrels of flour", "barrels of flour", Office::room, -1, {"esora6", 1, Demand::none, 0}, {3, 0, 20, 3}, {{{Supply::orlan_iron_nails, 1, 20, false}}}},
    {"alysi6", "assorted seeds", "barrels of assorted seeds", Office::clerk, -1, {"", 0, Demand::none, 0}, {3, 0, 0, 0}, {}},
    {"alysi7", "assorted fruits", "barrels of assorted fruits", Office::clerk, -1, {"esora6", 1, Demand::none, 0}, {5, 0, 25, 5}, {{{Supply::esu_pine_planks, 4, 50, false}}}},
    {"esu1", "ale", "barrels of ale", Office::room, -1, {"", 0, Demand::none, 0}, {0, 0, 0, 0}, {}},
    {"esu2", "pine planks", "pine planks", Office::room, -1, {"", 0, Demand::esu_planks, 1}, {20, 0, 20, 20}, {{{Supply::tenate_ale, 1, 20, false}}}},
    {"esu3", "oak planks", "oak planks", Office::clerk, -1, {"", 0, Demand::esu_planks, 1}, {10, 0, 30, 10}, {{{Supply::yarom_salt, 1, 50, false}}}},
    {"esu4", "raw hide", "barrels of raw hide", Office::clerk, -1, {"", 0, Demand::none, 0}, {3, 0, 20, 3}, {{{Supply::dengin_iron_ore, 1, 80, false}}}},
    {"esu5", "oak planks", "oak planks", Office::room, -1, {"", 0, Demand::esu_planks, 1}, {20, 0, 61, 30}, {{{Supply::orlan_iron_nails, 1, 100, false}, {Supply::orlan_steel_ingots, 1, -1, false}}}},
    {"esu6", "iron nails", "barrels of iron nails", Office::clerk, -1, {"dengin7", 1, Demand::none, 0}, {2, 0, 0, 0}, {}},
    {"esu7", "pine planks", "pine planks", Office::clerk, -1, {"orlan7", 1, Demand::none, 0}, {10, 0, 50, 20}, {{{Supply::alysi_flour, 3, 50, false}}}},
}};
// clang-format on

}  // namespace

// The lookup is purely by position and has no bounds check, so the index must lie within 0 to 55;
// run_completion turns away a negative index before it calls. Rows stand seven to a town in the
// order of the boards, which puts orlan2 at 2 * 7 + 1 = 15. The id inside a row is not compared
// with the contract asked for, so moving a row would pair one contract's goods and reward with
// another's office test, wording and market effects. The reference points into the constant table
// and stays valid for the whole run.
const CompletionRow& completion_row(int contract) { return rows[static_cast<std::size_t>(contract)]; }
